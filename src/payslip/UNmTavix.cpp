/*
 * Collects the parameters of the pay slip report, builds the employee and concept queries from
 * them and starts the preview. The radio groups and date edits store their choices in globals as
 * the user works, and the data module reads these when its datasets open. The selection button
 * validates and locks the parameters, then the set-up handler rebuilds both query texts from
 * copies saved at start-up. The parameters button unlocks everything and closes the employees, so
 * a new selection has to follow before the next report. The data module must exist before the form
 * is created.
 */
#include "payslip/UNmTavix.h"

#include <utility>

#include "framework/AbrirConsulta.h"
#include "framework/SessionValues.h"
#include "payslip/CNmTavix.h"
#include "payslip/DNmTavix.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace payslip {

extern const std::string_view kDefinicionUNmTavix;

// The table name and sort clause are also read by the data module: gStTabla picks its movement
// source and gStOrden is appended when the employees open.
std::string gStTabla;
std::string gStOrden;
std::string gStFormasPago;
std::string gStTiposNomina;
std::string gStSqlContratos;

namespace {
const ui::ClassRegistrar<TFrmNmTavix> kRegistrar("TFrmNmTavix");

// The one way to the data module in this unit. It turns a missing module into a message instead of
// a null access.
TDtmNmTavix& datos() {
    if (!DtmNmTavix) throw rtl::Exception("El módulo de datos DtmNmTavix no existe");
    return *DtmNmTavix;
}

constexpr rtl::Color kColorHabilitado = 0xFFFFFF;
constexpr rtl::Color kColorBloqueado = 0xE9E9E9;

// Appends one quoted code to a list of quoted codes joined by ", ".
void AgregarCodigo(const char* codigo, std::string& lista) {
    // The separator goes in front of every code but the first: adding N and then V to an empty
    // list gives 'N', 'V', ready to stand inside IN ( ).
    if (!lista.empty()) lista += ", ";
    lista += '\'';
    lista += codigo;
    lista += '\'';
}
void AgregarTipo(const char* codigo, std::string& lista) { AgregarCodigo(codigo, lista); }
void AgregarForma(const char* codigo, std::string& lista) { AgregarCodigo(codigo, lista); }

// The edit just left keeps the focus so that the user corrects it; a form that is not on
// screen cannot give it, and the message still has to reach the user.
void Enfocar(ui::TEdit& edit) {
    if (edit.CanFocus()) edit.SetFocus();
}

// Blanks alone count as empty, so the exit handlers do not report them as an invalid date.
bool vacio(const ui::TEdit& edit) { return rtl::trim(edit.text()).empty(); }
}  // namespace

// Each handler is registered under a text name. The compiler does not compare the two, so a
// renamed method needs its string checked as well.
TFrmNmTavix::TFrmNmTavix() {
    publish("FormCreate", &TFrmNmTavix::FormCreate);
    publish("cmbEmpresaChange", &TFrmNmTavix::cmbEmpresaChange);
    publish("DtsFrmDataChange", &TFrmNmTavix::DtsFrmDataChange);
    publish("PrepararPgina1Click", &TFrmNmTavix::PrepararPgina1Click);
    publish("BitBtnReporte", &TFrmNmTavix::BitBtnReporte);
    publish("LxCmbCdgBancoChange", &TFrmNmTavix::LxCmbCdgBancoChange);
    publish("KFInicialClick", &TFrmNmTavix::KFInicialClick);
    publish("KFFinalClick", &TFrmNmTavix::KFFinalClick);
    publish("EdtFecInicialExit", &TFrmNmTavix::EdtFecInicialExit);
    publish("EdtFecFinalExit", &TFrmNmTavix::EdtFecFinalExit);
    publish("RdGrpTablasClick", &TFrmNmTavix::RdGrpTablasClick);
    publish("RdGrpOrdenClick", &TFrmNmTavix::RdGrpOrdenClick);
    publish("DBQbe1Click", &TFrmNmTavix::DBQbe1Click);
    publish("BtnParametrosClick", &TFrmNmTavix::BtnParametrosClick);
    publish("DBQbe1SetupParametros", &TFrmNmTavix::DBQbe1SetupParametros);
}

// The base form's definitions come first and this form's own is added at the end, so the inherited
// part precedes what builds on it.
std::vector<std::string_view> TFrmNmTavix::definitions() {
    auto list = framework::TfrmFormaReporte::definitions();
    list.push_back(kDefinicionUNmTavix);
    return list;
}

// The base class loads first; after that the controls can be found by name. Until this has run the
// pointers are not set, and the handlers use them without a test.
void TFrmNmTavix::loaded() {
    framework::TfrmFormaReporte::loaded();
    LxCmbCdgBanco = &get<suite::TLxCmbCodigo>("LxCmbCdgBanco");
    EdtBanco = &get<ui::TEdit>("EdtBanco");
    LblNroReg = &get<ui::TLabel>("LblNroReg");
    BtnParametros = &get<ui::TButton>("BtnParametros");
    EdtFecInicial = &get<ui::TEdit>("EdtFecInicial");
    EdtFecFinal = &get<ui::TEdit>("EdtFecFinal");
    KFInicial = &get<suite::TLxFecha>("KFInicial");
    KFFinal = &get<suite::TLxFecha>("KFFinal");
    RdGrpTablas = &get<ui::TRadioGroup>("RdGrpTablas");
    RdGrpOrden = &get<ui::TRadioGroup>("RdGrpOrden");
    GrpBoxtip_nomi = &get<ui::TGroupBox>("GrpBoxtip_nomi");
    GrpBoxSalBase = &get<ui::TGroupBox>("GrpBoxSalBase");
    GrpBoxFormaPagoNomina = &get<ui::TGroupBox>("GrpBoxFormaPagoNomina");
    EdtMensaje = &get<ui::TEdit>("EdtMensaje");
    ChkBoxnom_norm = &get<ui::TCheckBox>("ChkBoxnom_norm");
    ChkBoxnom_adic = &get<ui::TCheckBox>("ChkBoxnom_adic");
    ChkBoxnom_extr = &get<ui::TCheckBox>("ChkBoxnom_extr");
    ChkBoxnom_vaca = &get<ui::TCheckBox>("ChkBoxnom_vaca");
    ChkBoxnom_cesa = &get<ui::TCheckBox>("ChkBoxnom_cesa");
    ChkBoxnom_prim = &get<ui::TCheckBox>("ChkBoxnom_prim");
    ChkBoxnom_defi = &get<ui::TCheckBox>("ChkBoxnom_defi");
    ChkBoxnom_prix = &get<ui::TCheckBox>("ChkBoxnom_prix");
    ChkBoxConFij1 = &get<ui::TCheckBox>("ChkBoxConFij1");
    ChkBoxConFij2 = &get<ui::TCheckBox>("ChkBoxConFij2");
    ChkBoxConFij3 = &get<ui::TCheckBox>("ChkBoxConFij3");
    ChcBoxConsignacion = &get<ui::TCheckBox>("ChcBoxConsignacion");
    ChcBoxCheque = &get<ui::TCheckBox>("ChcBoxCheque");
}

// Sets the globals before the base start-up, since that opens the employees and the data module
// then reads the sort clause and the period. The defaults for table, order and lists apply only
// until the user's choices replace them.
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
    // Saved for the same reason as the employee text: opening the query rewrites it with
    // upper-cased text and its own GROUP BY and ORDER BY, and each selection has to start from the
    // unchanged text.
    gStSqlIngresos = dtm.QryIngresos->commandText();

    DtsFrm->setDataSet(dtm.QryNmContr);
    DBQbe1->SetDataset(dtm.QryNmContr);

    framework::gStPrograma = "KNmTavix";
    framework::TfrmFormaReporte::FormCreate(Sender);

    // The parameters start out editable, so there is nothing to unlock yet; DBQbe1Click enables
    // the button.
    BtnParametros->setEnabled(false);
    VlAsignarRptPreview({&dtm});
}

void TFrmNmTavix::cmbEmpresaChange(ui::Component* Sender) {
    // The base handler goes first and the company is read from the tag afterwards, so the queries
    // below use whatever company it leaves there. They supply the concept codes, the entity list
    // and the company data that the slips need.
    framework::TfrmFormaReporte::cmbEmpresaChange(Sender);

    TDtmNmTavix& dtm = datos();
    const rtl::Variant empresa(static_cast<std::int32_t>(ui::application().tag()));
    framework::AbrirConsulta(*dtm.QryNmParco, {empresa});
    framework::AbrirConsulta(*dtm.QryNmEntid, {empresa});
    framework::AbrirConsulta(*dtm.QryLicencia, {empresa});
    framework::AbrirConsulta(*dtm.QrySubsidio, {empresa});

    CargarBancos();

    // Opened by hand, with the parameter set by name. Closing first makes the open fetch the row
    // of the new company.
    dtm.QryGnEmpre->close();
    dtm.QryGnEmpre->params().paramByName("PSM_COD_EMPR").setAsSmallInt(ui::application().tag());
    dtm.QryGnEmpre->open();
}

// Fills two parallel lists, names to show and codes to use, where the same index means the same
// entity. Anything added to one must be added to the other at the same point. QryNmEntid has to be
// open already, which cmbEmpresaChange sees to.
void TFrmNmTavix::CargarBancos() {
    data::TClientDataSet& entidades = *datos().QryNmEntid;
    LxCmbCdgBanco->items().Clear();
    LxCmbCdgBanco->codigos().Clear();
    // Index 0 stands for all entities, with code 0. An entity row with type BAN, name X and code 7
    // that comes first lands at index 1 as "BAN-X" and "7".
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
    // With nothing selected the index is negative, and the edit then keeps the code it had.
    if (indice >= 0 && indice < LxCmbCdgBanco->codigos().Count())
        EdtBanco->setText(LxCmbCdgBanco->codigos()[indice]);
}

void TFrmNmTavix::DtsFrmDataChange(ui::Component*, data::TField*) {
    LblNroReg->setCaption("Número de Registros : " +
                          rtl::intToStr(datos().QryNmContr->recordCount()));
}

void TFrmNmTavix::PrepararPgina1Click(ui::Component*) {}

// All four report commands show the preview; printing and export are done from there.
void TFrmNmTavix::BitBtnReporte(ui::Component*) {
    // Restores the default cursor when the method ends, also when an exception ends it.
    ui::DefaultCursorOnExit cursor;
    report::TfrxReport& reporte = *datos().frxTavix;
    // The slips that do not show all their rows are told once the pages are prepared, before
    // the preview opens; the base form's preview hook runs first.
    OlvidarFilasOcultas();
    // This has to be a copy, because OnPreview is overwritten below. The temporary handler refers
    // to the copy, and restaurar is declared after it and so destroyed first: the old handler is
    // back in place before the copy goes away, also when ShowReport throws.
    const ui::NotifyEvent gancho = reporte.OnPreview;
    struct Restaurar {
        report::TfrxReport& reporte;
        const ui::NotifyEvent& gancho;
        ~Restaurar() { reporte.OnPreview = gancho; }
    } restaurar{reporte, gancho};
    reporte.OnPreview = [&gancho](ui::Component* Sender) {
        if (gancho) gancho(Sender);
        AvisarFilasOcultas();
    };
    reporte.ShowReport(true);
}

void TFrmNmTavix::AvisarFilasOcultas() {
    const std::vector<std::string>& boletas = BoletasConFilasOcultas();
    // Says nothing when every slip fitted. The list covers only this run, since BitBtnReporte
    // empties it before the report starts.
    if (boletas.empty()) return;
    std::string texto =
        "Las siguientes boletas tienen más conceptos de los que caben en el formato; los que no "
        "se muestran sí están sumados en los totales y en el neto a pagar:";
    for (const std::string& boleta : boletas) texto += "\r" + boleta;
    ui::MessageDlg(texto, ui::mtInformation, ui::MsgDlgButtons{ui::mbOK}, 0);
}

void TFrmNmTavix::KFInicialClick(ui::Component*) {
    const std::string& texto = KFInicial->textoFecha();
    // The picker gives this word when it has no date to offer; the edit and the stored date then
    // stay as they are.
    if (texto == "Unknown") return;
    EdtFecInicial->setText(texto);
    // The exit handler is called by hand because setting the text does not mean leaving the edit.
    // A picked date thus passes the same checks and is stored like a typed one.
    EdtFecInicialExit(EdtFecInicial);
}

void TFrmNmTavix::KFFinalClick(ui::Component*) {
    const std::string& texto = KFFinal->textoFecha();
    if (texto == "Unknown") return;
    EdtFecFinal->setText(texto);
    EdtFecFinalExit(EdtFecFinal);
}

// The date just left is stored before the range check, so that a reversed range keeps it.
void TFrmNmTavix::EdtFecInicialExit(ui::Component*) {
    // An empty edit ends the check without touching the stored date. A text that is no date also
    // leaves it unchanged, since the exception comes before the assignment.
    if (vacio(*EdtFecInicial)) return;
    rtl::DateTime fecha = 0;
    if (!rtl::tryStrToDate(EdtFecInicial->text(), fecha)) {
        Enfocar(*EdtFecInicial);
        throw rtl::Exception("Tipo de fecha invalida");
    }
    gDtFecIni = fecha;
    if (vacio(*EdtFecFinal)) return;
    // Equal dates pass, so a period of one day is allowed. With an end of 1 March, a start of 15
    // March is refused with a message, yet gDtFecIni already holds 15 March.
    if (rtl::strToDate(EdtFecFinal->text()) < rtl::strToDate(EdtFecInicial->text())) {
        Enfocar(*EdtFecInicial);
        throw rtl::Exception("Fecha Inicial mayor a Fecha Final");
    }
}

void TFrmNmTavix::EdtFecFinalExit(ui::Component*) {
    if (vacio(*EdtFecFinal)) return;
    rtl::DateTime fecha = 0;
    if (!rtl::tryStrToDate(EdtFecFinal->text(), fecha)) {
        Enfocar(*EdtFecFinal);
        throw rtl::Exception("Tipo de fecha invalida");
    }
    // Mirrors the start date's handler: the end date is stored first and compared afterwards, and
    // the focus returns to this edit, the one just left.
    gDtFecFin = fecha;
    if (vacio(*EdtFecInicial)) return;
    if (rtl::strToDate(EdtFecFinal->text()) < rtl::strToDate(EdtFecInicial->text())) {
        Enfocar(*EdtFecFinal);
        throw rtl::Exception("Fecha Inicial mayor a Fecha Final");
    }
}

// Keeps gStTabla in step with the radio group. Other code tests the index directly and then uses
// this name, so the two must agree; with nothing chosen the last name stays.
void TFrmNmTavix::RdGrpTablasClick(ui::Component*) {
    switch (RdGrpTablas->itemIndex()) {
    case 0: gStTabla = "NM_PRENO"; break;
    case 1: gStTabla = "NM_ACUMU"; break;
    default: break;
    }
}

// The clause is only stored here. It takes effect at the next opening of the employees, when
// QryNmContrBeforeOpen appends it.
void TFrmNmTavix::RdGrpOrdenClick(ui::Component*) {
    switch (RdGrpOrden->itemIndex()) {
    case 0: gStOrden = "order by cod_empl,nro_cont"; break;
    case 1: gStOrden = "order by ape_empl,nom_empl"; break;
    case 2: gStOrden = "order by cod_ccos,cod_empl"; break;
    case 3: gStOrden = "order by rmt_nive,cod_empl"; break;
    default: break;
    }
}

// The order of the codes is the query's, not the order of the boxes on screen.
std::string TFrmNmTavix::ListaTiposNomina() const {
    const std::pair<const ui::TCheckBox*, const char*> tipos[] = {
        {ChkBoxnom_norm, "N"}, {ChkBoxnom_extr, "E"}, {ChkBoxnom_adic, "A"}, {ChkBoxnom_cesa, "C"},
        {ChkBoxnom_prim, "P"}, {ChkBoxnom_prix, "X"}, {ChkBoxnom_vaca, "V"}, {ChkBoxnom_defi, "D"}};
    std::string lista;
    for (const auto& [caja, codigo] : tipos)
        if (caja->checked()) AgregarTipo(codigo, lista);
    return lista;
}

// The result is empty when neither box is ticked, which ValidarParametros refuses. The data
// module's FOR_PAGO text handler knows the same two codes.
std::string TFrmNmTavix::ListaFormasPago() const {
    std::string lista;
    if (ChcBoxConsignacion->checked()) AgregarForma("G", lista);
    if (ChcBoxCheque->checked()) AgregarForma("C", lista);
    return lista;
}

// The dates are not converted here: the period is what the exit handlers last stored.
void TFrmNmTavix::ValidarParametros() {
    if (RdGrpOrden->itemIndex() < 0)
        throw rtl::Exception("No Existe Ordenamiento de Datos Seleccionado!!!");
    if (RdGrpTablas->itemIndex() < 0)
        throw rtl::Exception("No Existe Fuente de Datos Seleccionada!!!");
    if (EdtFecInicial->text().empty() || EdtFecFinal->text().empty())
        throw rtl::Exception("No existe Rango de Fechas Seleccionado Para el Reporte!!!");
    // The lists are written to the globals before they are tested, so a refused selection leaves
    // the failing one empty. They may not be empty later on, because an IN ( ) without values is
    // not valid SQL.
    gStFormasPago = ListaFormasPago();
    if (gStFormasPago.empty())
        throw rtl::Exception("No Existe Selección de Formas de Pago Para Reporte!!!");
    gStTiposNomina = ListaTiposNomina();
    if (gStTiposNomina.empty())
        throw rtl::Exception("No Existe Tipo de Nómina Seleccionada Para Reporte!!!");
}

// Locks or unlocks the parameters as a group. The lock keeps what is on screen equal to what the
// open query was built from.
void TFrmNmTavix::HabilitarParametros(bool habilitar) {
    ui::Control* const controles[] = {EdtFecInicial, EdtFecFinal,    KFInicial,  KFFinal,
                                      RdGrpTablas,   GrpBoxtip_nomi, GrpBoxSalBase, RdGrpOrden,
                                      GrpBoxFormaPagoNomina, EdtBanco, LxCmbCdgBanco, EdtMensaje};
    for (ui::Control* control : controles) control->setEnabled(habilitar);
    for (ui::TEdit* edit : {EdtFecInicial, EdtFecFinal, EdtBanco, EdtMensaje})
        edit->setColor(habilitar ? kColorHabilitado : kColorBloqueado);
    // Only unlocking goes on from here. It closes the employees, so no slip can come from
    // parameters being edited, and clears both lists, which ValidarParametros builds again at the
    // next selection.
    if (!habilitar) return;
    data::TClientDataSet& empleados = *datos().QryNmContr;
    if (empleados.active()) empleados.close();
    gStFormasPago.clear();
    gStTiposNomina.clear();
}

// An exception here stops the selection button before it sets up and opens the query.
void TFrmNmTavix::DBQbe1Click(ui::Component*) {
    // Validation comes first, so a refused selection leaves the parameters editable and the unlock
    // button as it was.
    ValidarParametros();
    HabilitarParametros(false);
    BtnParametros->setEnabled(true);
}

void TFrmNmTavix::BtnParametrosClick(ui::Component*) {
    HabilitarParametros(true);
    BtnParametros->setEnabled(false);
}

// Every value put into the text is a fixed code of the module or the integer company code;
// the period goes in as parameters.
void TFrmNmTavix::DBQbe1SetupParametros() {
    TDtmNmTavix& dtm = datos();
    data::SClientDataSet& empleados = *dtm.QryNmContr;
    // Both texts are rebuilt from the saved copies for every selection. This drops the conditions
    // of the previous one and the order clause appended when the employees were opened.
    empleados.close();
    if (RdGrpTablas->itemIndex() == 0)
        empleados.setCommandText(rtl::replaceAllIgnoreCase(gStSqlContratos, "NM_ACUMU", gStTabla));
    else
        empleados.setCommandText(gStSqlContratos);
    // The conditions are added at the end, so the saved text must end inside its WHERE part and
    // have no ORDER BY; the sort clause follows only at the open. With both payment boxes ticked
    // the line reads AND FOR_PAGO IN ('G', 'C').
    empleados.sql().add("AND FOR_PAGO IN (" + gStFormasPago + ")");
    empleados.sql().add("AND TIP_NOMI IN (" + gStTiposNomina + ")");
    empleados.sql().add("AND A.COD_EMPR = " + rtl::intToStr(ui::application().tag()));

    // The payroll types must limit the concepts as they limit the employees, or a slip would add
    // up rows of types not selected. The condition goes in before the query opens, because the
    // grouping is then put behind it. The table name is exchanged later, as each slip is
    // assembled.
    dtm.QryIngresos->setCommandText(gStSqlIngresos);
    dtm.QryIngresos->sql().add("AND TIP_NOMI IN (" + gStTiposNomina + ")");

    empleados.params().paramByName("FEC_INIC").setAsDateTime(gDtFecIni);
    empleados.params().paramByName("FEC_FINA").setAsDateTime(gDtFecFin);
}

std::string TFrmNmTavix::CodiUsua() const { return framework::gStUsuario; }

// Swapping with an empty string frees the memory. The saved employee text goes too, so no
// selection can be set up after this until FormCreate takes it again.
void LiberarEstadoFormulario() {
    for (std::string* text : {&gStTabla, &gStOrden, &gStFormasPago, &gStTiposNomina, &gStSqlContratos})
        std::string().swap(*text);
}

namespace {
// The unit's finalization, when the library leaves the process; defined after the texts, so
// that it runs while they still exist.
struct Finalizacion {
    ~Finalizacion() { LiberarEstadoFormulario(); }
} const kFinalizacion;
}  // namespace

}  // namespace payslip
