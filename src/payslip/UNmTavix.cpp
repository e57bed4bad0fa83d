#include "payslip/UNmTavix.h"

#include "framework/AbrirConsulta.h"
#include "framework/SessionValues.h"
#include "payslip/CNmTavix.h"
#include "payslip/DNmTavix.h"
#include "rtl/Format.h"

namespace payslip {

extern const std::string_view kDefinicionUNmTavix;

std::string gStTabla;
std::string gStOrden;
std::string gStFormasPago;
std::string gStTiposNomina;
std::string gStSqlContratos;

namespace {
const ui::ClassRegistrar<TFrmNmTavix> kRegistrar("TFrmNmTavix");

TDtmNmTavix& datos() {
    if (!DtmNmTavix) throw rtl::Exception("El módulo de datos DtmNmTavix no existe");
    return *DtmNmTavix;
}
}  // namespace

TFrmNmTavix::TFrmNmTavix() {
    publish("FormCreate", &TFrmNmTavix::FormCreate);
    publish("cmbEmpresaChange", &TFrmNmTavix::cmbEmpresaChange);
    publish("DtsFrmDataChange", &TFrmNmTavix::DtsFrmDataChange);
    publish("PrepararPgina1Click", &TFrmNmTavix::PrepararPgina1Click);
    publish("LxCmbCdgBancoChange", &TFrmNmTavix::LxCmbCdgBancoChange);
}

std::vector<std::string_view> TFrmNmTavix::definitions() {
    auto list = framework::TfrmFormaReporte::definitions();
    list.push_back(kDefinicionUNmTavix);
    return list;
}

void TFrmNmTavix::loaded() {
    framework::TfrmFormaReporte::loaded();
    LxCmbCdgBanco = &get<suite::TLxCmbCodigo>("LxCmbCdgBanco");
    EdtBanco = &get<ui::TEdit>("EdtBanco");
    LblNroReg = &get<ui::TLabel>("LblNroReg");
    BtnParametros = &get<ui::TButton>("BtnParametros");
}

void TFrmNmTavix::FormCreate(ui::Component* Sender) {
    TDtmNmTavix& dtm = datos();
    gStTabla = "NM_PRENO";
    gStOrden = "ORDER BY A.COD_EMPL, A.NRO_CONT";
    gStFormasPago = "'A'";
    gStTiposNomina = "'N'";
    gDtFecIni = 0;
    gDtFecFin = 0;

    // Taken before the base start-up opens the employees, which appends the order clause.
    gStSqlContratos = dtm.QryNmContr->commandText();
    gStSqlIngresos = dtm.QryIngresos->commandText();

    DtsFrm->setDataSet(dtm.QryNmContr);
    DBQbe1->SetDataset(dtm.QryNmContr);

    framework::gStPrograma = "KNmTavix";
    framework::TfrmFormaReporte::FormCreate(Sender);

    BtnParametros->setEnabled(false);
}

void TFrmNmTavix::cmbEmpresaChange(ui::Component* Sender) {
    framework::TfrmFormaReporte::cmbEmpresaChange(Sender);

    TDtmNmTavix& dtm = datos();
    const rtl::Variant empresa(static_cast<std::int32_t>(ui::application().tag()));
    framework::AbrirConsulta(*dtm.QryNmParco, {empresa});
    framework::AbrirConsulta(*dtm.QryNmEntid, {empresa});
    framework::AbrirConsulta(*dtm.QryLicencia, {empresa});
    framework::AbrirConsulta(*dtm.QrySubsidio, {empresa});

    CargarBancos();

    dtm.QryGnEmpre->close();
    dtm.QryGnEmpre->params().paramByName("PSM_COD_EMPR").setAsSmallInt(ui::application().tag());
    dtm.QryGnEmpre->open();
}

void TFrmNmTavix::CargarBancos() {
    data::TClientDataSet& entidades = *datos().QryNmEntid;
    LxCmbCdgBanco->items().Clear();
    LxCmbCdgBanco->codigos().Clear();
    LxCmbCdgBanco->items().Add("TODAS");
    LxCmbCdgBanco->codigos().Add("0");
    entidades.first();
    while (!entidades.eof()) {
        LxCmbCdgBanco->items().Add(entidades.fieldByName("tip_enti").asString() + "-" +
                                   entidades.fieldByName("nom_enti").asString());
        LxCmbCdgBanco->codigos().Add(rtl::intToStr(entidades.fieldByName("cod_enti").asInteger()));
        entidades.next();
    }
    LxCmbCdgBanco->setItemIndex(0);
    EdtBanco->setText("0");
}

void TFrmNmTavix::LxCmbCdgBancoChange(ui::Component*) {
    const int indice = LxCmbCdgBanco->itemIndex();
    if (indice >= 0 && indice < LxCmbCdgBanco->codigos().Count())
        EdtBanco->setText(LxCmbCdgBanco->codigos()[indice]);
}

void TFrmNmTavix::DtsFrmDataChange(ui::Component*, data::TField*) {
    LblNroReg->setCaption("Número de Registros : " +
                          rtl::intToStr(datos().QryNmContr->recordCount()));
}

void TFrmNmTavix::PrepararPgina1Click(ui::Component*) {}

std::string TFrmNmTavix::CodiUsua() const { return framework::gStUsuario; }

void LiberarEstadoFormulario() {
    for (std::string* text : {&gStTabla, &gStOrden, &gStFormasPago, &gStTiposNomina, &gStSqlContratos})
        std::string().swap(*text);
}

}  // namespace payslip
