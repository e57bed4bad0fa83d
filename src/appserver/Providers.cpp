/*
 * Keeps a catalogue of named queries and runs the one a request asks for, answering a data packet.
 * The catalogue is built once, and its queries' session placeholders are then numbered, before the
 * first lookup. A request goes through ProviderRunner::run, which finds the definition by name and
 * takes one of two paths: a client's own SELECT (or the catalogue's default for it), checked
 * before it runs, or a fixed server query whose text a request cannot change. On both paths
 * toSqlValue converts the request's values, which are matched to parameters by position, and the
 * connection runs the statement. Failures raised here start with the provider's name.
 */
#include "appserver/Providers.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "appserver/PacketReader.h"
#include "appserver/SqlText.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

using data::FieldDef;
using data::FieldType;
using data::ParamType;

// The field is not fixed-length and not required unless the caller says so. The two flags are
// neighbouring bools, so a swapped pair would compile unnoticed; fixedText exists to set the first
// of them by name.
FieldDef text(std::string name, int size, bool fixed = false, bool required = false) {
    FieldDef def;
    def.name = std::move(name);
    def.type = FieldType::String;
    def.size = size;
    def.fixedChar = fixed;
    def.required = required;
    return def;
}

FieldDef fixedText(std::string name, int size, bool required = false) {
    return text(std::move(name), size, true, required);
}

// Sets no size, so it serves every field that is not a string, including the Blob field BMP_REPO
// of DtsGnEmpre.
FieldDef number(std::string name, FieldType type, bool required = false) {
    FieldDef def;
    def.name = std::move(name);
    def.type = type;
    def.required = required;
    return def;
}

ParamDef param(std::string name, FieldType type, ParamType kind = ParamType::Input) {
    return {std::move(name), type, kind};
}

// Shorthand for the parameter and field lists of the catalogue. COD_EMPL is declared F throughout,
// so toSqlValue binds it as a double and not as an integer.
constexpr auto S = FieldType::Smallint;
constexpr auto I = FieldType::Integer;
constexpr auto F = FieldType::Float;
constexpr auto T = FieldType::String;
constexpr auto D = FieldType::DateTime;

// The text given here runs only when a request brings a blank one. No fields are declared, because
// a client's text may select other columns than the default does.
ProviderDef clientText(std::string name, std::string text, std::vector<ParamDef> params) {
    ProviderDef def;
    def.name = std::move(name);
    def.kind = ProviderDef::Kind::ClientText;
    def.defaultText = std::move(text);
    def.params = std::move(params);
    return def;
}

// In the query, ?1 stands for the first entry of params, ?2 for the second, and so on; reordering
// the list without renumbering the query binds values to the wrong columns. An empty field list
// makes runServerQuery pass no declared fields to the connection.
ProviderDef server(std::string name, std::vector<ParamDef> params, std::string query,
                   std::vector<FieldDef> fields = {}) {
    ProviderDef def;
    def.name = std::move(name);
    def.kind = ProviderDef::Kind::Server;
    def.params = std::move(params);
    def.query = std::move(query);
    def.fields = std::move(fields);
    return def;
}

// The order of each parameter list matters more than its names: values are taken from the request
// by position, and the names of the list serve only in error messages of the server queries.
std::vector<ProviderDef> buildCatalogue() {
    std::vector<ProviderDef> all;

    // The join with NM_ACUMU yields a row for each accumulated line in the date range, so DISTINCT
    // is what folds a contract with thirty such lines into one row. FEC_DEJA is answered only
    // where IND_ACTI is 'I' and is NULL otherwise, even if the table holds a date.
    all.push_back(clientText(
        "DtsPNmContr",
        "SELECT DISTINCT A.COD_EMPL, C.COD_INTE, RTRIM(C.NOM_EMPL) as NOM_EMPL, RTRIM(C.APE_EMPL) as APE_EMPL, A.NRO_CONT, C.TIP_DOCU, A.IND_ACTI,\r\n"
        "       (CASE WHEN A.IND_ACTI = 'I' THEN A.FEC_DEJA ELSE NULL END) FEC_DEJA,\r\n"
        "       A.FEC_CONT, A.FEC_INGR, A.FEC_VENC, A.TIP_CONT, A.TIP_SALA, A.COD_GPRO, \r\n"
        "       A.COD_CARG, A.COD_CENP, A.COD_CCOS, A.COD_TNOM, A.FOR_PAGO, A.COD_AREA, C.SEX_EMPL,\r\n"
        "       A.COD_ARBO, A.IDE_ARBO, A.COD_NIV1, A.COD_NIV2, A.COD_NIV3, A.COD_NIV4, A.COD_NIV5, \r\n"
        "       A.COD_NIV6, A.COD_NIV7, A.RMT_NIVE, A.SUE_BASI, C.NAC_IONA, A.CON_FIJ1, A.CON_FIJ2,\r\n"
        "       A.CON_FIJ3, C.PAI_EXTR\r\n"
        "FROM NM_CONTR A, NM_ACUMU B, BI_EMPLE C \r\n"
        "WHERE B.COD_EMPR = A.COD_EMPR AND B.COD_EMPL = A.COD_EMPL AND B.NRO_CONT = A.NRO_CONT\r\n"
        "  AND C.COD_EMPR = A.COD_EMPR AND C.COD_EMPL = A.COD_EMPL\r\n"
        "  AND B.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA\r\n",
        {param("FEC_INIC", D), param("FEC_FINA", D)}));
    all.push_back(clientText("DtsPNmParco", "SELECT * FROM NM_PARCO WHERE COD_EMPR = :COD_EMPR\r\n",
                             {param("COD_EMPR", S)}));
    // The parentheses around the two TIP_ENTI tests are needed: AND binds tighter than OR, so
    // without them the 'COR' rows would escape the COD_SUCU test and the 'BAN' rows the company
    // test. The parameter's Unknown kind has no effect on binding, which looks at its type.
    all.push_back(clientText("DtsPNmEntid",
                             "SELECT  COD_EMPR, COD_ENTI, NOM_ENTI, TIP_ENTI FROM NM_ENTID \r\n"
                             "WHERE  COD_EMPR  =  :P_COD_EMPR\r\n"
                             "AND        (TIP_ENTI     =  'COR'  OR TIP_ENTI = 'BAN')\r\n"
                             "and          COD_SUCU  =  0\r\n",
                             {param("P_COD_EMPR", S, ParamType::Unknown)}));
    all.push_back(clientText(
        "DtsPIngresos",
        "SELECT A.COD_CONC, B.NOM_CONC, B.TIP_CONC, SUM(VAL_ACUM) VAL_ACUM, SUM(CAN_ACUM) CAN_ACUM, AVG(VAL_TOTA) VAL_TOTA\r\n"
        "FROM NM_PRENO A, NM_CONCE B\r\n"
        "WHERE B.COD_EMPR = A.COD_EMPR \r\n"
        "  AND B.COD_CONC = A.COD_CONC \r\n"
        "  AND A.COD_EMPR = :COD_EMPR\r\n"
        "  AND A.COD_EMPL = :COD_EMPL\r\n"
        "  AND A.NRO_CONT = :NRO_CONT\r\n"
        "  AND A.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA\r\n",
        {param("COD_EMPR", S), param("COD_EMPL", F), param("NRO_CONT", T), param("FEC_INIC", D),
         param("FEC_FINA", D)}));
    // Nothing opens the deductions dataset; its text sums the accumulated deduction lines.
    all.push_back(clientText("DtsPEgresos",
                             "SELECT A.COD_CONC, B.NOM_CONC, SUM(A.VAL_ACUM) VAL_ACUM, SUM(A.CAN_ACUM) CAN_ACUM\r\n"
                             "FROM NM_ACUMU A, NM_CONCE B\r\n"
                             "WHERE B.COD_EMPR = A.COD_EMPR \r\n"
                             "  AND B.COD_CONC = A.COD_CONC \r\n"
                             "  AND B.TIP_CONC <> 'I'\r\n"
                             "  AND A.COD_EMPR = :COD_EMPR\r\n"
                             "  AND A.COD_EMPL = :COD_EMPL\r\n"
                             "  AND A.NRO_CONT = :NRO_CONT\r\n"
                             "GROUP BY A.COD_CONC, B.NOM_CONC\r\n"
                             "ORDER BY A.COD_CONC\r\n",
                             {param("COD_EMPR", S), param("COD_EMPL", F), param("NRO_CONT", T)}));
    // Both ends of the date range are included. Dates are compared as day counts, so with an end
    // of 45000 a row at 45000 is in and a row at 45000.5, noon of the same day, is out.
    all.push_back(clientText("DtsPAportes",
                             "SELECT A.COD_PROV, B.NOM_PROV, A.VAL_LIQU, B.POR_PROV\r\n"
                             "FROM NM_PROPA A, NM_BEPRO B\r\n"
                             "WHERE B.COD_EMPR = A.COD_EMPR AND B.COD_PROV = A.COD_PROV\r\n"
                             "  AND A.COD_EMPR = :COD_EMPR\r\n"
                             "  AND A.COD_EMPL = :COD_EMPL\r\n"
                             "  AND A.NRO_CONT = :NRO_CONT\r\n"
                             "  AND A.IND_PROV = 'A'\r\n"
                             "  AND A.FEC_LIQU BETWEEN :FEC_INIC AND :FEC_FINA\r\n"
                             "ORDER BY A.COD_PROV\r\n",
                             {param("COD_EMPR", S), param("COD_EMPL", F), param("NRO_CONT", T),
                              param("FEC_INIC", D), param("FEC_FINA", D)}));
    // This text and that of DtsPSubsidio split NM_PAINC between them: 'LMA' rows here, the other
    // values there. A row whose TIP_INCA is NULL satisfies neither comparison and appears in
    // neither answer.
    all.push_back(clientText("DtsPLicencia",
                             "SELECT COD_CONC FROM NM_PAINC \r\n"
                             "WHERE COD_EMPR = :COD_EMPR\r\n"
                             "  AND (TIP_INCA = 'LMA') \r\n",
                             {param("COD_EMPR", S)}));
    // Several TIP_INCA rows may share one CON_SUEL; DISTINCT answers each such value once.
    all.push_back(clientText("DtsPSubsidio",
                             "SELECT DISTINCT CON_SUEL \r\n"
                             "FROM NM_PAINC \r\n"
                             "WHERE COD_EMPR = :COD_EMPR \r\n"
                             "  AND (TIP_INCA <> 'LMA') \r\n",
                             {param("COD_EMPR", S)}));
    // Finds rows whose span overlaps the period. For a period of days 10 to 20, a span of 15 to 30
    // passes the first test, while one of 5 to 40 starts outside the period and is found because
    // day 10 lies within it. The parameter list repeats the two dates because it has one entry for
    // each of the eight placeholders, in the order in which they stand in the text.
    all.push_back(clientText("DtsPVacaciones",
                             "SELECT * FROM NM_DIASN \r\n"
                             "WHERE COD_EMPR = :COD_EMPR \r\n"
                             "  AND COD_EMPL = :COD_EMPL \r\n"
                             "  AND NRO_CONT = :NRO_CONT\r\n"
                             "  AND COD_CONC = :COD_CONC\r\n"
                             "  AND (FEC_DESD BETWEEN :FEC_INIC AND :FEC_FINA\r\n"
                             "       OR :FEC_INIC BETWEEN FEC_DESD AND FEC_HAST\r\n"
                             "       OR :FEC_FINA BETWEEN FEC_DESD AND FEC_HAST)\r\n"
                             "ORDER BY FEC_DESD, FEC_HAST\r\n",
                             {param("COD_EMPR", S), param("COD_EMPL", F), param("NRO_CONT", T),
                              param("COD_CONC", S), param("FEC_INIC", D), param("FEC_FINA", D),
                              param("FEC_INIC", D), param("FEC_FINA", D)}));

    all.push_back(server("DtsPBiEmple", {param("P_COD_EMPR", S), param("P_COD_EMPL", F)},
                         "SELECT APE_EMPL, NOM_EMPL FROM BI_EMPLE WHERE COD_EMPR = ?1 AND COD_EMPL = ?2",
                         {text("APE_EMPL", 40), text("NOM_EMPL", 40)}));
    // The COD_NIVE answered here is the kind of value that DtsPAcNivel takes as its second
    // parameter.
    all.push_back(server("DtsPBiCargo", {param("P_COD_EMPR", S), param("P_COD_CARG", T)},
                         "SELECT NOM_CARG, COD_NIVE FROM BI_CARGO WHERE COD_EMPR = ?1 AND COD_CARG = ?2",
                         {text("NOM_CARG", 40), fixedText("COD_NIVE", 2)}));
    all.push_back(server("DtsPAcNivel", {param("P_COD_EMPR", S), param("P_COD_NIVE", T)},
                         "SELECT NOM_NIVE FROM AC_NIVEL WHERE COD_EMPR = ?1 AND COD_NIVE = ?2",
                         {fixedText("NOM_NIVE", 40)}));
    // The movement lookups answer the 82 movement columns as the schema declares them.
    const std::pair<const char*, const char*> movements[] = {{"DtsPNmPreno", "NM_PRENO"}, {"DtsPNmAcumu", "NM_ACUMU"}};
    // The table name is joined into the query text because a placeholder can stand only for a
    // value, not for a table. It comes from the fixed pairs above, never from a request. Both
    // providers share the parameters and the sort order, so a change here affects the two alike.
    for (const auto& [provider, table] : movements)
        all.push_back(server(provider,
                             {param("P_COD_EMPR", S), param("P_COD_EMPL", F), param("P_NRO_CONT", T),
                              param("P_FEC_INI", D), param("P_FEC_FIN", D)},
                             std::string("SELECT * FROM ") + table +
                                 " WHERE COD_EMPR = ?1 AND COD_EMPL = ?2 AND NRO_CONT = ?3"
                                 " AND FEC_ACUM BETWEEN ?4 AND ?5"
                                 " ORDER BY FEC_ACUM, RMT_NOMI, COD_CONC, SEC_CONC"));
    all.push_back(server("DtsPNmCentp", {param("P_COD_EMPR", S), param("P_COD_CENP", S)},
                         "SELECT NOM_CENP, COD_CENP FROM NM_CENTP WHERE COD_EMPR = ?1 AND COD_CENP = ?2",
                         {fixedText("NOM_CENP", 40), number("COD_CENP", S, true)}));
    all.push_back(server("DtsGnCcost", {param("P_COD_EMPR", S), param("P_COD_CCOS", S)},
                         "SELECT NOM_CCOS, COD_CCOS FROM GN_CCOST WHERE COD_EMPR = ?1 AND COD_CCOS = ?2",
                         {fixedText("NOM_CCOS", 90, true), number("COD_CCOS", S, true)}));
    all.push_back(server("DtsPGnAnive", {param("P_COD_EMPR", S), param("P_RMT_ANIV", I)},
                         "SELECT NOM_NIVE FROM GN_ANIVE WHERE COD_EMPR = ?1 AND RMT_ANIV = ?2",
                         {fixedText("NOM_NIVE", 90, true)}));
    all.push_back(server("DtsPAcPlant",
                         {param("P_COD_EMPR", S), param("P_COD_EMPL", F), param("P_COD_CARG", T),
                          param("P_RMT_NIVE", I)},
                         "SELECT TIP_CARG FROM AC_PLANT WHERE COD_EMPR = ?1 AND COD_EMPL = ?2"
                         " AND COD_CARG = ?3 AND RMT_NIVE = ?4 ORDER BY NUM_PLAZ",
                         {fixedText("TIP_CARG", 3)}));
    // The work type lookup carries no company: the one chosen with AsignaEmpresa counts.
    all.push_back(server("DtsPNmPesun", {param("P_COD_EMPL", F), param("P_NRO_CONT", T)},
                         "SELECT DES_TTRA FROM NM_PESUN WHERE COD_EMPL = ?1 AND NRO_CONT = ?2"
                         " AND COD_EMPR = COALESCE(?100, COD_EMPR) ORDER BY FEC_INIC DESC",
                         {text("DES_TTRA", 100)}));
    // A row is in force at ?6 when it began on or before that date and either has no end or ends
    // on or after it; an end equal to the date still counts. ?6 stands twice in the query but
    // takes one value. The latest start comes first, which matters to a caller that reads only the
    // first row.
    all.push_back(server("DtsPNmHcuen",
                         {param("P_COD_SUCU", I), param("P_TIP_ENTI", T), param("P_COD_EMPR", S),
                          param("P_COD_EMPL", F), param("P_NRO_CONT", T), param("P_FEC_MOVI", D)},
                         "SELECT H.NUM_CUEN, E.NOM_ENTI, H.NRO_CUEN, H.CLA_CUEN, H.COD_ENTI, E.RIF_ENTI"
                         " FROM NM_HCUEN H JOIN NM_ENTID E ON E.COD_EMPR = H.COD_EMPR"
                         " AND E.COD_ENTI = H.COD_ENTI AND E.COD_SUCU = H.COD_SUCU"
                         " WHERE H.COD_SUCU = ?1 AND E.TIP_ENTI = ?2 AND H.COD_EMPR = ?3"
                         " AND H.COD_EMPL = ?4 AND H.NRO_CONT = ?5"
                         " AND H.FEC_INIC <= ?6 AND (H.FEC_FINA IS NULL OR H.FEC_FINA >= ?6)"
                         " ORDER BY H.FEC_INIC DESC, H.COD_ENTI",
                         {fixedText("NUM_CUEN", 30), text("NOM_ENTI", 100), fixedText("NRO_CUEN", 30),
                          fixedText("CLA_CUEN", 10), number("COD_ENTI", S, true),
                          fixedText("RIF_ENTI", 20)}));
    // Like DtsPNmHcuen but without a COD_SUCU parameter, so every number moves down by one:
    // TIP_ENTI is ?1 here and ?2 there, and the date is ?5. As rows of several COD_SUCU can match,
    // that column joins the sort to settle equal start dates.
    all.push_back(server("DtsPNmHcuen2",
                         {param("P_TIP_ENTI", T), param("P_COD_EMPR", S), param("P_COD_EMPL", F),
                          param("P_NRO_CONT", T), param("P_FEC_MOVI", D)},
                         "SELECT E.NOM_ENTI, H.NRO_CUEN, E.RIF_ENTI"
                         " FROM NM_HCUEN H JOIN NM_ENTID E ON E.COD_EMPR = H.COD_EMPR"
                         " AND E.COD_ENTI = H.COD_ENTI AND E.COD_SUCU = H.COD_SUCU"
                         " WHERE E.TIP_ENTI = ?1 AND H.COD_EMPR = ?2 AND H.COD_EMPL = ?3"
                         " AND H.NRO_CONT = ?4"
                         " AND H.FEC_INIC <= ?5 AND (H.FEC_FINA IS NULL OR H.FEC_FINA >= ?5)"
                         " ORDER BY H.FEC_INIC DESC, H.COD_SUCU, H.COD_ENTI",
                         {text("NOM_ENTI", 100), fixedText("NRO_CUEN", 30), fixedText("RIF_ENTI", 20)}));
    // The salary in force at the date: the latest change on or before it.
    all.push_back(server("DtsPNmHsuel",
                         {param("P_COD_EMPR", S), param("P_COD_EMPL", F), param("P_NRO_CONT", T),
                          param("P_FEC_NOVE", D)},
                         "SELECT SUE_BASI, CON_FIJ1, CON_FIJ2, CON_FIJ3 FROM NM_HSUEL"
                         " WHERE COD_EMPR = ?1 AND COD_EMPL = ?2 AND NRO_CONT = ?3 AND FEC_NOVE <= ?4"
                         " ORDER BY FEC_NOVE DESC LIMIT 1",
                         {number("SUE_BASI", F), number("CON_FIJ1", F), number("CON_FIJ2", F),
                          number("CON_FIJ3", F)}));
    all.push_back(server("DtsPGnPapai", {param("P_COD_PAIS", S)},
                         "SELECT NAC_IONA FROM GN_PAPAI WHERE COD_PAIS = ?1", {text("NAC_IONA", 25)}));
    // The parameter's prefix differs from the P_ of the other server queries, which does no harm
    // to binding by position.
    all.push_back(server("DtsGnEmpre", {param("PSM_COD_EMPR", S)},
                         "SELECT COD_EMPR, INI_EMPR, NOM_EMPR, BMP_REPO, NIT_EMPR, PAI_EMPR"
                         " FROM GN_EMPRE WHERE COD_EMPR = ?1",
                         {number("COD_EMPR", S, true), fixedText("INI_EMPR", 10, true),
                          fixedText("NOM_EMPR", 80, true), number("BMP_REPO", FieldType::Blob),
                          number("NIT_EMPR", F, true), number("PAI_EMPR", S)}));

    // Providers that nothing in the module opens.
    all.push_back(server("DtsPGnUempr", {param("P_COD_USUA", T)},
                         "SELECT U.COD_USUA, U.COD_EMPR, E.NOM_EMPR FROM GN_UEMPR U"
                         " JOIN GN_EMPRE E ON E.COD_EMPR = U.COD_EMPR"
                         " WHERE UPPER(U.COD_USUA) = UPPER(?1) ORDER BY U.COD_EMPR"));
    // Takes nothing from the request: user and program both come from the session. Having no
    // parameters of its own, its ?101 is renumbered to ?1 and its ?102 to ?2.
    all.push_back(server("DtsPPermiso", {},
                         "SELECT COD_PROG, DER_PROG, IND_ACCE FROM GN_DERPR"
                         " WHERE UPPER(COD_USUA) = UPPER(?101) AND UPPER(COD_PROG) = UPPER(?102)"));
    // The condition is false for every row, so the answer is always empty. The field list supplies
    // the names and types, which bare NULL columns could not give.
    all.push_back(server("DtsPError", {}, "SELECT NULL, NULL WHERE 1 = 0",
                         {number("COD_ERRO", I), text("DES_ERRO", 200)}));
    return all;
}

// Being marked noreturn, it can end a branch of a function that must return a value, as the catch
// block of toSqlValue does.
[[noreturn]] void fail(std::string_view provider, std::string_view what) {
    throw rtl::EDatabaseError(std::string(provider) + ": " + std::string(what));
}

bool isIntegerType(FieldType type) {
    switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::AutoInc:
    case FieldType::Largeint:
    case FieldType::LongWord:
    case FieldType::Shortint:
    case FieldType::Byte:
        return true;
    default:
        return false;
    }
}

// Decimal types such as Currency and BCD are in this group too, so their values pass through a
// double, with its limit of about 15 significant digits.
bool isFloatType(FieldType type) {
    switch (type) {
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
    case FieldType::FMTBcd:
    case FieldType::Extended:
    case FieldType::Single:
        return true;
    default:
        return false;
    }
}

// These types are bound as doubles holding a day count, the form in which the schema stores its
// dates.
bool isDateType(FieldType type) {
    return type == FieldType::Date || type == FieldType::Time || type == FieldType::DateTime ||
           type == FieldType::TimeStamp;
}

// A parameter's value as the parameter's declared type. Empty is no value at all; Null is
// SQL NULL, which matches nothing.
SqlValue toSqlValue(const rtl::Variant& value, FieldType type, std::string_view provider, std::string_view name) {
    if (value.isEmpty()) fail(provider, "falta el valor del parámetro " + std::string(name));
    if (value.isNull()) return {};
    // Neither an array nor an object reference has a single value to bind, so they are refused
    // before any conversion is tried.
    if (value.isArray() || value.type() == rtl::VarType::Dispatch)
        fail(provider, "valor no válido para el parámetro " + std::string(name));
    try {
        if (isIntegerType(type)) {
            // Blank text for a number counts as "no number" and becomes NULL: a COD_EMPR of "  "
            // binds NULL and does not raise a conversion error. The floating types below follow
            // the same rule; dates do not, and their text goes straight to the parser.
            if (value.isText() && rtl::trim(value.toText()).empty())
                return SqlValue{};
            else
                return static_cast<std::int64_t>(value.toInt64());
        } else if (isFloatType(type)) {
            if (value.isText() && rtl::trim(value.toText()).empty())
                return SqlValue{};
            else
                return static_cast<double>(value.toDouble());
        } else if (isDateType(type)) {
            // A date sent as text is parsed; any other value is taken as a day count already, with
            // the time of day as its fraction, so 1.5 is noon of 31 December 1899.
            if (value.isText())
                return static_cast<double>(rtl::strToDateTime(rtl::trim(value.toText())));
            else
                return static_cast<double>(value.toDouble());
        } else if (type == FieldType::Boolean) {
            return static_cast<std::int64_t>(value.toBool() ? 1 : 0);
        } else if (type == FieldType::Blob || type == FieldType::Bytes || type == FieldType::VarBytes) {
            return Blob{value.toText()};
        } else if (type == FieldType::Unknown) {
            // With no declared type to go by, the type of the value itself decides. A Date is
            // bound as a double like the declared date types, so it still compares with the stored
            // day counts.
            switch (value.type()) {
            case rtl::VarType::Smallint:
            case rtl::VarType::Integer:
            case rtl::VarType::ShortInt:
            case rtl::VarType::Byte:
            case rtl::VarType::Word:
            case rtl::VarType::LongWord:
            case rtl::VarType::Int64:
            case rtl::VarType::UInt64:
                return static_cast<std::int64_t>(value.toInt64());
            case rtl::VarType::Boolean: return static_cast<std::int64_t>(value.toBool() ? 1 : 0);
            case rtl::VarType::Single:
            case rtl::VarType::Double:
            case rtl::VarType::Currency:
            case rtl::VarType::Date:
                return static_cast<double>(value.toDouble());
            default: return value.toText();
            }
        } else {
            // Strings and all types not handled above are bound as text, so a P_NRO_CONT sent as
            // the integer 12 is compared as '12'.
            return value.toText();
        }
    } catch (const rtl::EConvertError&) {
        // Conversion failures would otherwise not say which parameter was at fault; here they gain
        // the provider, the parameter's name and the value as it was sent.
        fail(provider, "valor no válido para el parámetro " + std::string(name) + ": '" +
                           value.toText() + "'");
    }
}

// What the checks of a client's text found. A month-end job sends the same few texts for
// every slip, so each thread keeps what it found for the texts it saw last.
struct CheckedText {
    // True when the first keyword is SELECT, WITH or VALUES.
    bool reading = false;
    bool secondStatement = false;
    // The text with its :NAME parameters numbered, together with their names in order, which
    // runClientText pairs with the request's values.
    sql::NumberedText numbered;
};

// The map belongs to the thread, so no lock is needed. The reference returned stays good while
// other texts are added, since unordered_map does not move its elements, but it dies when the map
// is cleared. A caller must therefore be done with it before checking another text on the same
// thread.
const CheckedText& checkedText(const std::string& sent) {
    thread_local std::unordered_map<std::string, CheckedText> seen;
    if (auto found = seen.find(sent); found != seen.end()) return found->second;
    // Bounds the memory that ever-changing texts could take. With 64 texts held, a new one empties
    // the map and becomes its only entry; texts still in use are simply checked again.
    if (seen.size() >= 64) seen.clear();
    CheckedText checked;
    const std::string keyword = sql::firstKeyword(sent);
    checked.reading = keyword == "SELECT" || keyword == "WITH" || keyword == "VALUES";
    checked.secondStatement = sql::hasSecondStatement(sent);
    checked.numbered = sql::numberParameters(sent);
    return seen.emplace(sent, std::move(checked)).first->second;
}

// The session's values stand in the server's queries as ?100 (the company), ?101 (the user)
// and ?102 (the program); they are numbered on from the provider's parameters, so that the
// statement has no numbers without a value.
void numberSessionValues(ProviderDef& def) {
    std::string text;
    std::size_t copied = 0;
    std::map<std::string, std::size_t> numbers;
    const std::string& query = def.query;
    // For DtsPNmPesun, with two parameters, ?100 becomes ?3 and slot 0 is recorded, so the company
    // is bound third. Working on tokens and not on raw text leaves a "?100" inside a literal or a
    // comment alone.
    for (const sql::Token& t : sql::tokenize(query)) {
        if (t.kind != sql::Token::Kind::OtherParameter) continue;
        const std::string placeholder = query.substr(t.begin, t.end - t.begin);
        // The slots are indexes into the sessionValues array of runServerQuery: 0 company, 1 user,
        // 2 program. The two places must change together.
        const int slot = placeholder == "?100" ? 0 : placeholder == "?101" ? 1 : placeholder == "?102" ? 2 : -1;
        // An ordinary ?1 is skipped without moving `copied`, so it goes over unchanged with the
        // next piece of text.
        if (slot < 0) continue;
        // The number is worked out before the slot is added, hence the + 1. A placeholder seen
        // before keeps its first number and adds no second slot, so its value is bound once
        // however often it occurs.
        auto [at, added] = numbers.emplace(placeholder, def.params.size() + def.sessionSlots.size() + 1);
        if (added) def.sessionSlots.push_back(slot);
        text += query.substr(copied, t.begin - copied) + "?" + std::to_string(at->second);
        copied = t.end;
    }
    // Copies what follows the last session placeholder, which is the whole query when there is
    // none.
    text += query.substr(copied);
    def.numberedQuery = std::move(text);
}

}  // namespace

// Initialising the static inside a function makes the first call build the list, and C++
// guarantees that this happens once even when threads race for it. numberSessionValues must run
// once per definition: a second pass would count the slots already recorded, giving higher numbers
// and duplicate values.
const std::vector<ProviderDef>& providerCatalogue() {
    static const std::vector<ProviderDef> catalogue = [] {
        std::vector<ProviderDef> all = buildCatalogue();
        for (ProviderDef& def : all) numberSessionValues(def);
        return all;
    }();
    return catalogue;
}

// Answers null for an unknown name. The pointer stays valid until the program ends, because the
// catalogue is not changed after it is built.
const ProviderDef* findProvider(std::string_view name) {
    for (const ProviderDef& def : providerCatalogue())
        if (rtl::sameText(def.name, name)) return &def;
    return nullptr;
}

ProviderRunner::ProviderRunner(ProviderConnection& connection) : db_(connection) {}

data::DataPacket ProviderRunner::run(const data::ProviderRequest& request,
                                     const SessionContext& session) const {
    const ProviderDef* def = findProvider(request.provider);
    if (!def) fail(request.provider, "proveedor desconocido");
    // A QueryError from the connection does not know which provider ran; it leaves here as a
    // database error that names it.
    try {
        if (def->kind == ProviderDef::Kind::ClientText) return runClientText(*def, request);
        // Text sent for a server query is refused outright and not ignored, so a client never
        // takes the fixed query's answer for that of its own text.
        if (!sql::isBlank(request.commandText))
            fail(def->name, "el proveedor no admite texto de consulta del cliente");
        return runServerQuery(*def, request, session);
    } catch (const QueryError& e) {
        fail(def->name, e.message());
    }
}

data::DataPacket ProviderRunner::runClientText(const ProviderDef& def, const data::ProviderRequest& request) const {
    const std::string& sent = sql::isBlank(request.commandText) ? def.defaultText : request.commandText;
    // libpq takes a statement as a C string, which ends at the first null character; a text with
    // one inside could be checked in full and yet run only in part.
    if (sent.find('\0') != std::string::npos) fail(def.name, "la consulta contiene un carácter nulo");

    // Every check runs on the client's text as sent, before anything is rewritten.
    const CheckedText& checked = checkedText(sent);
    if (!checked.reading) fail(def.name, "solo se admite una consulta SELECT de lectura");
    if (checked.secondStatement) fail(def.name, "solo se admite una sentencia por consulta");
    const sql::NumberedText& numbered = checked.numbered;
    if (numbered.otherPlaceholders)
        fail(def.name, "solo se admiten parámetros con nombre (:NOMBRE)");

    std::vector<SqlValue> values;
    // Pairs the k-th numbered name with the request's k-th value; the names the request gives are
    // not compared. Too few values are an error, while extra ones are ignored.
    for (std::size_t k = 0; k < numbered.names.size(); ++k) {
        if (k >= request.params.size())
            fail(def.name, "falta el valor del parámetro " + numbered.names[k]);
        const data::RequestParam& given = request.params[k];
        FieldType type = given.dataType;
        // The type sent with the request wins. The catalogue's type at the same position fills in
        // for Unknown, and if that is missing too, toSqlValue goes by the value's own type.
        if (type == FieldType::Unknown && k < def.params.size()) type = def.params[k].type;
        values.push_back(toSqlValue(given.value, type, def.name, numbered.names[k]));
    }
    return db_.clientText(numbered.text, values);
}

data::DataPacket ProviderRunner::runServerQuery(const ProviderDef& def, const data::ProviderRequest& request,
                                                const SessionContext& session) const {
    std::vector<SqlValue> values;
    // Unlike for a client's text, the catalogue's type always applies here and the one sent with
    // the request is not looked at.
    for (std::size_t k = 0; k < def.params.size(); ++k) {
        if (k >= request.params.size()) fail(def.name, "falta el valor del parámetro " + def.params[k].name);
        values.push_back(toSqlValue(request.params[k].value, def.params[k].type, def.name, def.params[k].name));
    }
    // Without a chosen company the first value is NULL, and COALESCE(?100, COD_EMPR) in
    // DtsPNmPesun then compares the column with itself, so that lookup is not narrowed by company.
    const SqlValue sessionValues[] = {
        session.company ? SqlValue(static_cast<std::int64_t>(*session.company)) : SqlValue(),
        session.user,
        session.program,
    };
    // Must follow the provider's own values, and in slot order, because numberSessionValues gave
    // these placeholders the numbers right after the parameters.
    for (int slot : def.sessionSlots) values.push_back(sessionValues[slot]);
    return db_.serverQuery(def.numberedQuery, values, def.fields.empty() ? nullptr : &def.fields);
}

}  // namespace appserver
