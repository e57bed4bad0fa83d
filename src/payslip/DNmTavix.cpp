/*
 * Turns the current employee row into one pay slip and answers the report engine's requests for
 * its texts. Opening or moving in QryNmContr drives the work: one handler fills the calculated
 * fields through server lookups, and another runs the concept, contribution and vacation queries
 * and writes the results into global slot strings. The report then asks for each variable by name,
 * and a hashed table leads from the name to the slot string. The slots hold one slip at a time, so
 * a slip has to be printed before the dataset moves on. The period, source table and sort order
 * come from globals that the parameter form keeps, and the company comes from the application's
 * tag.
 */
#include "payslip/DNmTavix.h"

#include <algorithm>
#include <unordered_map>

#include "framework/AbrirConsulta.h"
#include "framework/SessionValues.h"
#include "payslip/CNmTavix.h"
#include "payslip/UNmTavix.h"
#include "rtl/Format.h"
#include "rtl/Text.h"
#include "ui/StdCtrls.h"

namespace payslip {

extern const std::string_view kDefinicionDNmTavix;

// Both dates stay 0 until the form's exit handlers accept a date, and the form's FormCreate puts
// them back to 0. The queries, the slip title and the vacation clipping read them here, not from
// the edits.
rtl::DateTime gDtFecIni = 0;
rtl::DateTime gDtFecFin = 0;
std::string gStSqlIngresos;

std::array<std::string, kFilasConceptos> gstConcepto, gStDiasHoras, gStImporte;
std::array<std::string, kFilasConceptos> gstConceptoE, gStDiasHorasE, gStImporteE;
std::array<std::string, kFilasAportes> gStAportes, gStPorApor, gStImporteA;
std::string gStAportesP3, gStPorAporP3, gStImporteAP3;
std::string gStFecTitulo;
std::string gStLabel37, gStLabel38, gStLabel39, gStLabel40;
std::string gStLabel41, gStLabel42, gStLabel43, gStLabel44, gStLabel46;
std::string gStFecIniVaca1, gStFecFinVaca1, gStFecIniVaca2, gStFecFinVaca2;

std::int16_t gSmIngresos = 0, gSmDescuentos = 0, gSmAportes = 0;
long double gExTotIngresos = 0, gExTotDescuentos = 0, gExTotAportes = 0;

namespace {
// The slips with rows that their columns could not show, since OlvidarFilasOcultas.
std::vector<std::string> gLsFilasOcultas;
}  // namespace

namespace {

const ui::ClassRegistrar<TDtmNmTavix> kRegistrar("TDtmNmTavix");

// A # place prints nothing when the number has no digit there, while each 0 place prints a digit.
// With comma and point as separators, 1234.5 gives 1,234.50 and 0.5 gives .50.
constexpr std::string_view kFormatoImporte = "#,##.00";
constexpr std::string_view kFormatoPorcentaje = "##.00%";

// The engine asks for a variable each time a memo prints: a hashed table answers in one step.
struct NombreHash {
    using is_transparent = void;
    // The transparent hash, paired with std::equal_to<>, lets find take a string_view without
    // building a std::string for each request.
    std::size_t operator()(std::string_view nombre) const { return std::hash<std::string_view>{}(nombre); }
};
using Variables = std::unordered_map<std::string, std::string*, NombreHash, std::equal_to<>>;

template <std::size_t N>
void agregarFamilia(Variables& variables, std::string_view prefijo, std::array<std::string, N>& filas) {
    // Report names count from 1 and elements from 0: prefix gStImporte with i = 0 gives the name
    // gStImporte1 for element 0. The table holds addresses, so the arrays must have static storage
    // and must not be replaced by containers that move their elements.
    for (std::size_t i = 0; i < N; ++i) variables.emplace(std::string(prefijo) + std::to_string(i + 1), &filas[i]);
}

const Variables& variables() {
    // Built on the first call and kept from then on. The slot strings change with every slip but
    // their addresses do not, so the table needs no refresh.
    static const Variables todas = [] {
        Variables v;
        agregarFamilia(v, "gstConcepto", gstConcepto);
        agregarFamilia(v, "gStDiasHoras", gStDiasHoras);
        agregarFamilia(v, "gStImporte", gStImporte);
        agregarFamilia(v, "gstConceptoE", gstConceptoE);
        agregarFamilia(v, "gStDiasHorasE", gStDiasHorasE);
        agregarFamilia(v, "gStImporteE", gStImporteE);
        agregarFamilia(v, "gStAportes", gStAportes);
        agregarFamilia(v, "gStPorApor", gStPorApor);
        agregarFamilia(v, "gStImporteA", gStImporteA);
        // The slots that belong to no numbered column. Six columns of 14 rows and three of 11 make
        // 117 names, and these 17 bring the table to 134. A new slot variable has to be entered
        // here or in a family above, or CadenaDeVariable answers null for it.
        const std::pair<const char*, std::string*> sueltas[] = {
            {"gStAportesP3", &gStAportesP3},     {"gStPorAporP3", &gStPorAporP3},
            {"gStImporteAP3", &gStImporteAP3},   {"gStFecTitulo", &gStFecTitulo},
            {"gStLabel37", &gStLabel37},         {"gStLabel38", &gStLabel38},
            {"gStLabel39", &gStLabel39},         {"gStLabel40", &gStLabel40},
            {"gStLabel41", &gStLabel41},         {"gStLabel42", &gStLabel42},
            {"gStLabel43", &gStLabel43},         {"gStLabel44", &gStLabel44},
            {"gStLabel46", &gStLabel46},         {"gStFecIniVaca1", &gStFecIniVaca1},
            {"gStFecFinVaca1", &gStFecFinVaca1}, {"gStFecIniVaca2", &gStFecIniVaca2},
            {"gStFecFinVaca2", &gStFecFinVaca2},
        };
        for (const auto& [nombre, cadena] : sueltas) v.emplace(nombre, cadena);
        return v;
    }();
    return todas;
}

// The company code travels in the application object's tag. The lookups take it as a 16-bit
// parameter, so it has to fit in that range.
std::int16_t empresa() { return static_cast<std::int16_t>(ui::application().tag()); }

// The form's controls are read at each use; without the form nothing is checked.
bool marcado(std::string_view casilla) {
    return FrmNmTavix && FrmNmTavix->get<ui::TCheckBox>(casilla).checked();
}

// 0 stands for NM_PRENO and 1 for NM_ACUMU, as in the form's RdGrpTablasClick. Without the form
// the answer is 0, and a group with nothing chosen gives a negative index, which callers comparing
// with 0 treat like NM_ACUMU.
int fuenteElegida() { return FrmNmTavix ? FrmNmTavix->get<ui::TRadioGroup>("RdGrpTablas").itemIndex() : 0; }

// A float field as the slip shows a quantity: the plain number, empty when null.
std::string textoDe(const data::TField& campo) {
    return campo.isNull() ? std::string() : rtl::floatToStr(campo.asFloat());
}

std::string importe(long double valor) { return rtl::formatFloat(kFormatoImporte, static_cast<double>(valor)); }

// A row lookup: closed, its parameters set by name in the caller's order, opened on its
// first row. Nothing is cached: every call is a server request.
template <class Parametros>
data::SClientDataSet& consultar(data::SClientDataSet& consulta, Parametros&& asignar) {
    consulta.close();
    // The caller sets the parameters between close and open, so the result always belongs to the
    // new values. A dataset shared by two lookups loses its first result here, so fields needed
    // later must be copied out before the next call.
    asignar(consulta.params());
    consulta.open();
    return consulta;
}

// A field of a lookup's first row; its text is empty and its number 0 when there is no row.
std::string textoPrimera(const data::SClientDataSet& consulta, std::string_view campo) {
    return consulta.isEmpty() ? std::string() : consulta.fieldByName(campo).asString();
}
double numeroPrimera(const data::SClientDataSet& consulta, std::string_view campo) {
    return consulta.isEmpty() ? 0.0 : consulta.fieldByName(campo).asFloat();
}
// A missing row counts as null, so callers need one test for both cases.
bool nuloPrimera(const data::SClientDataSet& consulta, std::string_view campo) {
    return consulta.isEmpty() || consulta.fieldByName(campo).isNull();
}

// Cuts the text at the first match and appends the clause, so a repeated call replaces the earlier
// clause instead of adding another. The search runs on the upper-cased text, so palabras must be
// in upper case, and the result stays upper-cased as a whole, quoted literals included. For
// example, "select a from t group by a" becomes "SELECT A FROM T " plus the clause. No separator
// is added, so the text before the clause has to end in a blank or a line break.
std::string reemplazarClausula(const std::string& texto, std::string_view palabras, std::string_view clausula) {
    std::string mayusculas = rtl::upperCase(texto);
    const std::size_t donde = mayusculas.find(palabras);
    if (donde != std::string::npos) mayusculas.erase(donde);
    return mayusculas + std::string(clausula);
}

}  // namespace

const std::string* CadenaDeVariable(std::string_view nombre) {
    const Variables& v = variables();
    auto it = v.find(nombre);
    return it == v.end() ? nullptr : it->second;
}

// Ties each handler's name, given as text, to its method. The compiler cannot check that the two
// agree, so renaming a method means looking at its string as well.
TDtmNmTavix::TDtmNmTavix() {
    publish("DataModuleCreate", &TDtmNmTavix::DataModuleCreate);
    publish("QryNmContrBeforeOpen", &TDtmNmTavix::QryNmContrBeforeOpen);
    publish("QryNmContrAfterOpen", &TDtmNmTavix::QryNmContrAfterOpen);
    publish("QryNmContrAfterScroll", &TDtmNmTavix::QryNmContrAfterScroll);
    publish("QryNmContrCalcFields", &TDtmNmTavix::QryNmContrCalcFields);
    publish("QryNmContrNAC_IONAGetText", &TDtmNmTavix::QryNmContrNAC_IONAGetText);
    publish("QryNmContrFOR_PAGOGetText", &TDtmNmTavix::QryNmContrFOR_PAGOGetText);
    publish("QryIngresosBeforeOpen", &TDtmNmTavix::QryIngresosBeforeOpen);
    publish("frxTavixGetValue", &TDtmNmTavix::frxTavixGetValue);
}

std::vector<std::string_view> TDtmNmTavix::definitions() { return {kDefinicionDNmTavix}; }

// Resolves the components by name once the base class has loaded them. The members are null before
// this, and the dataset handlers use them without a test, so no dataset may be opened earlier.
void TDtmNmTavix::loaded() {
    ui::DataModule::loaded();
    auto consulta = [this](std::string_view nombre) { return &get<data::SClientDataSet>(nombre); };
    QryNmContr = consulta("QryNmContr");
    QryNmParco = consulta("QryNmParco");
    QryNmEntid = consulta("QryNmEntid");
    QryIngresos = consulta("QryIngresos");
    QryAportes = consulta("QryAportes");
    QryLicencia = consulta("QryLicencia");
    QrySubsidio = consulta("QrySubsidio");
    QryVacaciones = consulta("QryVacaciones");
    QryGnEmpre = consulta("QryGnEmpre");
    QryBiCargo = consulta("QryBiCargo");
    QryAcNivel = consulta("QryAcNivel");
    QryNmPreno = consulta("QryNmPreno");
    QryNmAcumu = consulta("QryNmAcumu");
    QryNmCentp = consulta("QryNmCentp");
    QryGnCcost = consulta("QryGnCcost");
    QryGnAnive = consulta("QryGnAnive");
    QryAcPlant = consulta("QryAcPlant");
    QryNmPesun = consulta("QryNmPesun");
    QryNmHcuen = consulta("QryNmHcuen");
    QryNmHcuen2 = consulta("QryNmHcuen2");
    QryNmHsuel = consulta("QryNmHsuel");
    QryGnPapai = consulta("QryGnPapai");
    frxTavix = &get<report::TfrxReport>("frxTavix");
}

void TDtmNmTavix::DataModuleCreate(ui::Component*) {
    gSmIngresos = gSmDescuentos = gSmAportes = 0;
    gExTotIngresos = gExTotDescuentos = gExTotAportes = 0;
}

// Every open appends the chosen order; the command text then reads back with the order
// clause on a line of its own, after the line break and a blank.
void TDtmNmTavix::QryNmContrBeforeOpen(data::TDataSet&) {
    // The clause stays in the command text after the open. DBQbe1SetupParametros therefore puts
    // back the saved text before a new selection is opened; without that the text would carry the
    // clause twice.
    QryNmContr->setCommandText(QryNmContr->commandText() + " " + gStOrden);
}

void TDtmNmTavix::QryNmContrAfterOpen(data::TDataSet&) {}

void TDtmNmTavix::QryNmContrCalcFields(data::TDataSet&) {
    data::SClientDataSet& q = *QryNmContr;
    auto campo = [&q](std::string_view nombre) -> data::TField& { return q.fieldByName(nombre); };
    const std::int16_t compania = empresa();
    // The key values are copied once, before the lookups start, and the parameter setters below
    // work from these copies.
    const double codEmpl = campo("COD_EMPL").asFloat();
    const std::string nroCont = campo("NRO_CONT").asString();
    const bool sinCargo = campo("COD_CARG").isNull();
    const bool sinNivel = campo("RMT_NIVE").isNull();
    const std::string codCarg = campo("COD_CARG").asString();
    const std::int32_t rmtNive = campo("RMT_NIVE").asInteger();

    // Pads the number to eight digits: 1234567 shows as "DNI - 01234567".
    campo("DtfCodEmpl").setAsString(rtl::formatFloat("DNI - 00000000", codEmpl));

    if (!sinCargo) {
        consultar(*QryBiCargo, [&](data::TParams& p) {
            p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
            p.paramByName("P_COD_CARG").setAsString(codCarg);
        });
        campo("DtfCargo").setAsString(textoPrimera(*QryBiCargo, "NOM_CARG"));
        // The level code comes from the position just looked up, so QryBiCargo has to be read
        // before QryAcNivel is opened. The level query runs even when the code is null; its name
        // is then not used.
        const std::string codNive = textoPrimera(*QryBiCargo, "COD_NIVE");
        consultar(*QryAcNivel, [&](data::TParams& p) {
            p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
            p.paramByName("P_COD_NIVE").setAsString(codNive);
        });
        if (!nuloPrimera(*QryBiCargo, "COD_NIVE"))
            campo("DtfNivelCargo").setAsString(textoPrimera(*QryAcNivel, "NOM_NIVE"));
    }

    // The work centre and cost centre come from the period's first movement row in the chosen
    // source, not from the contract.
    data::SClientDataSet& movimientos = gStTabla == "NM_PRENO" ? *QryNmPreno : *QryNmAcumu;
    consultar(movimientos, [&](data::TParams& p) {
        p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
        p.paramByName("P_COD_EMPL").setAsFloat(codEmpl);
        p.paramByName("P_NRO_CONT").setAsString(nroCont);
        p.paramByName("P_FEC_INI").setAsDateTime(gDtFecIni);
        p.paramByName("P_FEC_FIN").setAsDateTime(gDtFecFin);
    });
    // With no movement in the period both codes are empty, so the two lookups below are skipped
    // and their fields are not set.
    const std::string codCenp = textoPrimera(movimientos, "COD_CENP");
    const std::string codCcos = textoPrimera(movimientos, "COD_CCOS");

    if (!codCenp.empty()) {
        consultar(*QryNmCentp, [&](data::TParams& p) {
            p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
            p.paramByName("P_COD_CENP").setAsString(codCenp);
        });
        campo("DtfNomCenp").setAsString(textoPrimera(*QryNmCentp, "NOM_CENP"));
    }
    if (!codCcos.empty()) {
        consultar(*QryGnCcost, [&](data::TParams& p) {
            p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
            p.paramByName("P_COD_CCOS").setAsString(codCcos);
        });
        campo("DtfCcost").setAsString(textoPrimera(*QryGnCcost, "NOM_CCOS"));
    }
    if (!sinNivel) {
        consultar(*QryGnAnive, [&](data::TParams& p) {
            p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
            p.paramByName("P_RMT_ANIV").setAsInteger(rmtNive);
        });
        campo("DtfNomNivel").setAsString(textoPrimera(*QryGnAnive, "NOM_NIVE"));
    }
    if (!sinCargo && !sinNivel) {
        consultar(*QryAcPlant, [&](data::TParams& p) {
            p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
            p.paramByName("P_COD_EMPL").setAsFloat(codEmpl);
            p.paramByName("P_COD_CARG").setAsString(codCarg);
            p.paramByName("P_RMT_NIVE").setAsInteger(rmtNive);
        });
        campo("DtfCategoria").setAsString(textoPrimera(*QryAcPlant, "TIP_CARG"));
    }

    consultar(*QryNmPesun, [&](data::TParams& p) {
        p.paramByName("P_COD_EMPL").setAsFloat(codEmpl);
        p.paramByName("P_NRO_CONT").setAsString(nroCont);
    });
    campo("DtfTipoTrabajo").setAsString(textoPrimera(*QryNmPesun, "DES_TTRA"));

    // Looks up the employee's account of one entity type as of the period's end. Both uses share
    // QryNmHcuen, so the second call discards the first result: the bank fields must be copied
    // before the AFP account is asked for.
    auto cuenta = [&](const char* tipo) {
        consultar(*QryNmHcuen, [&](data::TParams& p) {
            p.paramByName("P_COD_SUCU").setAsInteger(0);
            p.paramByName("P_TIP_ENTI").setAsString(tipo);
            p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
            p.paramByName("P_COD_EMPL").setAsFloat(codEmpl);
            p.paramByName("P_NRO_CONT").setAsString(nroCont);
            p.paramByName("P_FEC_MOVI").setAsDateTime(gDtFecFin);
        });
    };
    cuenta("BAN");
    campo("DtfEntidad").setAsString(textoPrimera(*QryNmHcuen, "NOM_ENTI"));
    campo("DtfNroCuenta").setAsString(textoPrimera(*QryNmHcuen, "NRO_CUEN"));
    campo("DtfTipoCuenta").setAsString(textoPrimera(*QryNmHcuen, "CLA_CUEN"));
    campo("DtfCodEntid").setAsInteger(QryNmHcuen->isEmpty() ? 0 : QryNmHcuen->fieldByName("COD_ENTI").asInteger());

    // The name of the pension entity has its own dataset, which takes no P_COD_SUCU parameter and
    // leaves the bank result in QryNmHcuen alone.
    consultar(*QryNmHcuen2, [&](data::TParams& p) {
        p.paramByName("P_TIP_ENTI").setAsString("AFP");
        p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
        p.paramByName("P_COD_EMPL").setAsFloat(codEmpl);
        p.paramByName("P_NRO_CONT").setAsString(nroCont);
        p.paramByName("P_FEC_MOVI").setAsDateTime(gDtFecFin);
    });
    campo("DtfEntiPension").setAsString(textoPrimera(*QryNmHcuen2, "NOM_ENTI"));

    // The pension account number shows only for the private regime, compared exactly.
    cuenta("AFP");
    if (textoPrimera(*QryNmHcuen, "RIF_ENTI") == "PR")
        campo("DtfCuspp").setAsString(textoPrimera(*QryNmHcuen, "NRO_CUEN"));

    consultar(*QryNmHsuel, [&](data::TParams& p) {
        p.paramByName("P_COD_EMPR").setAsSmallInt(compania);
        p.paramByName("P_COD_EMPL").setAsFloat(codEmpl);
        p.paramByName("P_NRO_CONT").setAsString(nroCont);
        p.paramByName("P_FEC_NOVE").setAsDateTime(gDtFecFin);
    });
    // The basic salary in force at the period's end, plus each fixed concept whose box is ticked
    // on the form. With SUE_BASI 1500, CON_FIJ1 200 and only the first box ticked, the field holds
    // 1700. Without a salary row each part counts as 0.
    double sueldo = numeroPrimera(*QryNmHsuel, "SUE_BASI");
    if (marcado("ChkBoxConFij1")) sueldo += numeroPrimera(*QryNmHsuel, "CON_FIJ1");
    if (marcado("ChkBoxConFij2")) sueldo += numeroPrimera(*QryNmHsuel, "CON_FIJ2");
    if (marcado("ChkBoxConFij3")) sueldo += numeroPrimera(*QryNmHsuel, "CON_FIJ3");
    campo("DtfSueldoBasico").setAsFloat(sueldo);
}

// The first character of the code decides the text, which ends in upper case: C gives PERUANA. A
// null or empty code returns at once with Text as it came in, and an unknown code only has the
// incoming Text upper-cased.
void TDtmNmTavix::QryNmContrNAC_IONAGetText(data::TField& Sender, std::string& Text, bool) {
    const std::string codigo = Sender.asString();
    if (Sender.isNull() || codigo.empty()) return;
    switch (codigo.front()) {
    case 'C': Text = "Peruana"; break;
    case 'D': Text = "Doble"; break;
    case 'N': Text = "Nacionalizado"; break;
    // Foreigners show the nationality word of their country, asked from the server each time the
    // text is read. Without a country the incoming Text stays, in upper case.
    case 'E': {
        const data::TField& pais = QryNmContr->fieldByName("PAI_EXTR");
        if (pais.isNull()) break;
        const std::int32_t codPais = pais.asInteger();
        consultar(*QryGnPapai, [&](data::TParams& p) { p.paramByName("P_COD_PAIS").setAsSmallInt(codPais); });
        Text = textoPrimera(*QryGnPapai, "NAC_IONA");
        break;
    }
    default: break;
    }
    Text = rtl::upperCase(Text);
}

// C and G are the codes that the form's ListaFormasPago puts into the employee filter, so a new
// payment form needs an entry in both places. Other codes keep the incoming Text, upper-cased.
void TDtmNmTavix::QryNmContrFOR_PAGOGetText(data::TField& Sender, std::string& Text, bool) {
    const std::string codigo = Sender.asString();
    if (Sender.isNull() || codigo.empty()) return;
    switch (codigo.front()) {
    case 'C': Text = "Cheque"; break;
    case 'G': Text = "BANCO"; break;
    default: break;
    }
    Text = rtl::upperCase(Text);
}

void TDtmNmTavix::ReemplazarGroupBy(data::SClientDataSet& DataSet, std::string_view Clausula) {
    DataSet.setCommandText(reemplazarClausula(DataSet.commandText(), "GROUP BY", Clausula));
}

void TDtmNmTavix::ReemplazarOrderBy(data::SClientDataSet& DataSet, std::string_view Clausula) {
    DataSet.setCommandText(reemplazarClausula(DataSet.commandText(), "ORDER BY", Clausula));
}

// The command text reads back as lines ended by CR LF, so each clause starts a line.
void TDtmNmTavix::QryIngresosBeforeOpen(data::TDataSet&) {
    // The grouping must go first: it cuts everything from the old GROUP BY on, the old ORDER BY
    // included, and the ordering then lands behind it. In the reverse order the sort clause would
    // stand before the grouping or be cut off with it. QryIngresos is reopened for every slip, and
    // because each clause is replaced the text does not grow.
    ReemplazarGroupBy(*QryIngresos, "GROUP BY A.COD_CONC, B.NOM_CONC, B.TIP_CONC");
    ReemplazarOrderBy(*QryIngresos, "ORDER BY B.TIP_CONC, A.COD_CONC, B.NOM_CONC");
}

void TDtmNmTavix::QryNmContrAfterScroll(data::TDataSet&) {
    // Every slot is emptied first, because the loops below write only the rows they find.
    // Otherwise an employee with 5 earnings after one with 9 would still show the earlier rows 6
    // to 9.
    for (auto* columna : {&gstConcepto, &gStDiasHoras, &gStImporte, &gstConceptoE, &gStDiasHorasE, &gStImporteE})
        for (std::string& s : *columna) s.clear();
    for (auto* columna : {&gStAportes, &gStPorApor, &gStImporteA})
        for (std::string& s : *columna) s.clear();
    gStAportesP3.clear();
    gStPorAporP3.clear();
    gStImporteAP3.clear();
    gSmIngresos = gSmDescuentos = gSmAportes = 0;
    gExTotIngresos = gExTotDescuentos = gExTotAportes = 0;
    // The title names the month of the period's end only. A period ending in February 2024 gives
    // FEBRERO 2024 with Spanish month names.
    gStFecTitulo = rtl::upperCase(rtl::formatDateTime("mmmm yyyy", gDtFecFin));

    // These values go to AbrirConsulta as plain lists without names, so their order must match the
    // order in which each query expects its parameters.
    const rtl::Variant compania(static_cast<std::int32_t>(ui::application().tag()));
    const rtl::Variant codEmpl(QryNmContr->fieldByName("COD_EMPL").asFloat());
    const rtl::Variant nroCont(QryNmContr->fieldByName("NRO_CONT").asString());
    const rtl::Variant inicio = rtl::Variant::date(gDtFecIni);
    const rtl::Variant fin = rtl::Variant::date(gDtFecFin);

    // The concept query reads the movement table that the user chose.
    QryIngresos->close();
    // The other table's name is what gets replaced, because the text keeps the table of the
    // previous run. With NM_PRENO chosen, each NM_ACUMU in the text becomes NM_PRENO; with
    // NM_ACUMU chosen it works the other way round. A text that already names the chosen table
    // stays as it is.
    const bool prenomina = fuenteElegida() == 0;
    data::SqlLines& lineas = QryIngresos->sql();
    for (int i = 0; i < lineas.count(); ++i)
        lineas.set(i, rtl::replaceAllIgnoreCase(lineas[i], prenomina ? "NM_ACUMU" : "NM_PRENO", gStTabla));
    // The dataset was closed above because AbrirConsulta keeps a result that is already open with
    // the same values, and a change of source table does not show in the values. Opening it runs
    // QryIngresosBeforeOpen, which sets the grouping and order.
    framework::AbrirConsulta(*QryIngresos, {compania, codEmpl, nroCont, inicio, fin});

    // These concept codes come from queries that the form's cmbEmpresaChange opens for the
    // company, so that has to happen before the first slip is assembled.
    const std::int32_t codSuel = QryNmParco->fieldByName("COD_SUEL").asInteger();
    const std::int32_t conSubsidio = QrySubsidio->fieldByName("CON_SUEL").asInteger();
    const std::int32_t conLicencia = QryLicencia->fieldByName("COD_CONC").asInteger();
    long double diasTrabajados = 0, horasTrabajadas = 0, diasSubsidio = 0;
    bool filasOcultas = false;
    for (; !QryIngresos->eof(); QryIngresos->next()) {
        const std::int32_t concepto = QryIngresos->fieldByName("COD_CONC").asInteger();
        const data::TField& cantidad = QryIngresos->fieldByName("CAN_ACUM");
        // Skipped rows still count for the days: only the placement is limited.
        if (concepto == codSuel) {
            // The worked days are assigned, not added up: if several rows carry the salary
            // concept, the last one counts. Hours follow at 8 a day, so 28 days give 224 hours.
            diasTrabajados = cantidad.asFloat();
            horasTrabajadas = diasTrabajados * 8;
        }
        // Unlike the worked days, these are summed over all matching rows. The single condition
        // counts a row once even if both codes are the same.
        if (concepto == conSubsidio || concepto == conLicencia) diasSubsidio += cantidad.asFloat();

        // Every row counts in its column's total and so in the net pay; the paper has room
        // for the first rows only.
        const bool ingreso = QryIngresos->fieldByName("TIP_CONC").asString() == "I";
        const double valor = QryIngresos->fieldByName("VAL_ACUM").asFloat();
        (ingreso ? gExTotIngresos : gExTotDescuentos) += valor;
        std::int16_t& contador = ingreso ? gSmIngresos : gSmDescuentos;
        // The counter stops at 14. A fifteenth earning has already been added to the total above,
        // so it only raises the flag and takes no slot.
        if (contador == kFilasConceptos) {
            filasOcultas = true;
            continue;
        }
        ++contador;
        // The counter is the row number on paper, so row 1 goes to element 0.
        const std::size_t k = static_cast<std::size_t>(contador - 1);
        (ingreso ? gstConcepto : gstConceptoE)[k] = QryIngresos->fieldByName("NOM_CONC").asString();
        (ingreso ? gStDiasHoras : gStDiasHorasE)[k] = textoDe(cantidad);
        (ingreso ? gStImporte : gStImporteE)[k] = importe(valor);
    }

    // Not closed first: a result already open with the same values is kept and rewound.
    framework::AbrirConsulta(*QryAportes, {compania, codEmpl, nroCont, inicio, fin});
    for (; !QryAportes->eof(); QryAportes->next()) {
        const double valor = QryAportes->fieldByName("VAL_LIQU").asFloat();
        gExTotAportes += valor;
        // The same limit as for the concepts, here with 11 rows: the amount is added before the
        // test, so a twelfth contribution still counts in the total.
        if (gSmAportes == kFilasAportes) {
            filasOcultas = true;
            continue;
        }
        ++gSmAportes;
        const std::size_t k = static_cast<std::size_t>(gSmAportes - 1);
        gStAportes[k] = QryAportes->fieldByName("NOM_PROV").asString();
        gStPorApor[k] = rtl::formatFloat(kFormatoPorcentaje, QryAportes->fieldByName("POR_PROV").asFloat());
        gStImporteA[k] = importe(valor);
        if (gSmAportes == 3) gStAportesP3 = gStPorAporP3 = gStImporteAP3 = "xxxx";
    }
    // One flag serves both loops, so a slip is noted once even if several columns overflow.
    // QryNmContr still stands on this employee, and the note takes its name from there.
    if (filasOcultas) AnotarFilasOcultas();

    const rtl::Variant codVact(QryNmParco->fieldByName("COD_VACT").asInteger());
    // The period is passed twice because this query takes two pairs of dates.
    framework::AbrirConsulta(*QryVacaciones, {compania, codEmpl, nroCont, codVact, inicio, fin, inicio, fin});
    gStFecIniVaca1.clear();
    gStFecFinVaca1.clear();
    gStFecIniVaca2.clear();
    gStFecFinVaca2.clear();
    int vacacion = 0;
    for (; !QryVacaciones->eof(); QryVacaciones->next()) {
        rtl::DateTime desde = QryVacaciones->fieldByName("FEC_DESD").asDateTime();
        rtl::DateTime hasta = QryVacaciones->fieldByName("FEC_HAST").asDateTime();
        // A vacation that crosses the edge of the period shows only the part inside it. For a
        // period of 1 to 28 February, a vacation from 28 January to 5 February prints as 1 to 5
        // February.
        if (desde < gDtFecIni) desde = gDtFecIni;
        if (hasta > gDtFecFin) hasta = gDtFecFin;
        ++vacacion;
        // The paper has two vacation lines, filled in the order in which the query returns the
        // rows; later rows take no slot.
        if (vacacion == 1) {
            gStFecIniVaca1 = rtl::dateTimeToStr(desde);
            gStFecFinVaca1 = rtl::dateTimeToStr(hasta);
        } else if (vacacion == 2) {
            gStFecIniVaca2 = rtl::dateTimeToStr(desde);
            gStFecFinVaca2 = rtl::dateTimeToStr(hasta);
        }
    }

    // The fourth figure is what remains of a month fixed at 30 days, whatever the real month. With
    // 26 days worked and 3 of subsidy or leave it shows 30 - (26 + 3) = 1.
    gStLabel41 = rtl::floatToStr(static_cast<double>(diasTrabajados));
    gStLabel42 = rtl::floatToStr(static_cast<double>(horasTrabajadas));
    gStLabel43 = rtl::floatToStr(static_cast<double>(diasSubsidio));
    gStLabel44 = rtl::floatToStr(static_cast<double>(30 - (diasTrabajados + diasSubsidio)));
    // The totals are rounded only as text; the net pay is computed from the unrounded sums.
    // Employer contributions have their own total and do not reduce it: 1500.00 earned and 200.50
    // deducted leave 1,299.50.
    gStLabel37 = importe(gExTotIngresos);
    gStLabel38 = importe(gExTotDescuentos);
    gStLabel40 = importe(gExTotAportes);
    gStLabel39 = importe(gExTotIngresos - gExTotDescuentos);
    // The day of the place-and-date line is always 24, whatever the end date.
    gStLabel46 = "Tresmonte, " + rtl::formatDateTime(R"("24" "de" MMMM "de" yyyy)", gDtFecFin);
}

void TDtmNmTavix::AnotarFilasOcultas() {
    std::string boleta = "Empleado " + QryNmContr->fieldByName("COD_EMPL").asString();
    // Trimming drops the joining blank when either part of the name is missing, and leaves nothing
    // when both are, so the text then goes straight from the number to the contract.
    const std::string nombre = rtl::trim(QryNmContr->fieldByName("APE_EMPL").asString() + " " +
                                         QryNmContr->fieldByName("NOM_EMPL").asString());
    if (!nombre.empty()) boleta += " " + nombre;
    boleta += ", Contrato " + QryNmContr->fieldByName("NRO_CONT").asString();
    // Moving back to a slip assembles it again; it is named once.
    if (std::find(gLsFilasOcultas.begin(), gLsFilasOcultas.end(), boleta) == gLsFilasOcultas.end())
        gLsFilasOcultas.push_back(std::move(boleta));
}

// Returns the live list, not a copy: later slips add to it and OlvidarFilasOcultas empties it, so
// a caller that needs it longer has to copy it.
const std::vector<std::string>& BoletasConFilasOcultas() { return gLsFilasOcultas; }

void OlvidarFilasOcultas() { std::vector<std::string>().swap(gLsFilasOcultas); }

void TDtmNmTavix::frxTavixGetValue(const std::string& VarName, rtl::Variant& Value) {
    // The slot strings are tried first and make up nearly all requests. The four names below are
    // not slots: their values are worked out at each request.
    if (const std::string* cadena = CadenaDeVariable(VarName)) {
        Value = rtl::Variant(*cadena);
    } else if (VarName == "gStDateFormat") {
        Value = rtl::Variant(rtl::formatSettings().shortDateFormat);
    } else if (VarName == "gSmCodEmpr") {
        Value = rtl::Variant(static_cast<std::int32_t>(ui::application().tag()));
    } else if (VarName == "gStCodUsua") {
        // Both branches give the session user, since CodiUsua returns the same global; the second
        // serves a report run without the form.
        Value = rtl::Variant(FrmNmTavix ? FrmNmTavix->CodiUsua() : framework::gStUsuario);
    } else if (VarName == "gStNomProg") {
        Value = rtl::Variant(kNomProg);
    }
}

void LiberarEstadoDatos() {
    // Swapping with a temporary gives the memory back, which clear() need not do. The strings
    // themselves remain, so the addresses in the table stay valid and the slots can be filled
    // again.
    for (const auto& [nombre, cadena] : variables()) std::string().swap(*cadena);
    std::string().swap(gStSqlIngresos);
    OlvidarFilasOcultas();
}

namespace {
// The unit's finalization, when the library leaves the process; defined after the texts, so
// that it runs while they still exist. The table of the variables is made here first, so that
// it outlives the finalization as well.
struct Finalizacion {
    Finalizacion() { variables(); }
    ~Finalizacion() { LiberarEstadoDatos(); }
} const kFinalizacion;
}  // namespace

}  // namespace payslip
