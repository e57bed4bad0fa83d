/*
 * Checks the providers against SQLite. Apart from two tests, each opens a LocalServer on a
 * database file, signs on, sends requests and examines the packet or the error text that comes
 * back. Expected fields are compact lists that parseFields turns into records and expectFields
 * compares with a packet. Tests that only read share the demo database; those that need their own
 * rows or settings, or check that the file stays unchanged, use a temporary folder. The two others
 * go below the server: one drives ProviderRunner to count compilations, one reads query plans.
 */
#include "appserver/Providers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

#include "appserver/LocalServer.h"
#include "appserver/QueryGuard.h"
#include "appserver/SignOn.h"
#include "appserver/SqliteBackend.h"
#include "appserver/SqlText.h"
#include "ClientTexts.h"
#include "appserver/TestDatabase.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

using data::FieldType;
using rtl::Variant;
using testing::busiestContract;
using testing::conceptQuery;
using testing::Contract;
using testing::date;
using testing::demoDatabase;
using testing::employeeQuery;
using testing::kConcepts;
using testing::kEmployees;
using testing::periodEnd;
using testing::periodStart;
using testing::request;

// The two date names stand twice, so the six names of this text make eight places to fill. Values
// go to places and not to names: a request lists company, employee, contract and concept, then
// from, to, from, to.
const std::string kVacations =
    "SELECT * FROM NM_DIASN \r\n"
    "WHERE COD_EMPR = :COD_EMPR \r\n"
    "  AND COD_EMPL = :COD_EMPL \r\n"
    "  AND NRO_CONT = :NRO_CONT\r\n"
    "  AND COD_CONC = :COD_CONC\r\n"
    "  AND (FEC_DESD BETWEEN :FEC_INIC AND :FEC_FINA\r\n"
    "       OR \r\n"
    "       FEC_HAST BETWEEN :FEC_INIC AND :FEC_FINA)\r\n";

// Expected fields: "NAME TYPE" items, TYPE one of S I F D B (Smallint, Integer, Float,
// DateTime, Blob), Tn (string of n) or Xn (fixed string of n), '!' for required.
struct Expected {
    std::string name;
    // Has no default, so every branch of the switch in parseFields must set it.
    FieldType type;
    // Filled for the T and X types only; expectFields compares it only when a string is expected.
    int size = 0;
    bool fixed = false;
    bool required = false;
};

// Splits the list at commas and each item at its first blank. "nro_cont X12!" gives the name
// nro_cont, required true because of the '!', then from "X12" a fixed string of size 12; "cod_empr
// S!" gives a required Smallint of size 0. An item needs a name, one blank and a type, since the
// type is read from just after the blank.
std::vector<Expected> parseFields(std::string_view fieldList) {
    std::vector<Expected> out;
    std::string all(fieldList);
    for (std::size_t start = 0; start < all.size();) {
        std::size_t comma = all.find(',', start);
        // The last item has no comma after it, so the end of the text serves as one; start then
        // lands one past the size and the loop ends.
        if (comma == std::string::npos) comma = all.size();
        std::string item = rtl::trim(all.substr(start, comma - start));
        start = comma + 1;
        auto blank = item.find(' ');
        Expected e;
        e.name = item.substr(0, blank);
        std::string type = item.substr(blank + 1);
        if (!type.empty() && type.back() == '!') {
            e.required = true;
            type.pop_back();
        }
        switch (type[0]) {
        case 'S': e.type = FieldType::Smallint; break;
        case 'I': e.type = FieldType::Integer; break;
        case 'F': e.type = FieldType::Float; break;
        case 'D': e.type = FieldType::DateTime; break;
        case 'B': e.type = FieldType::Blob; break;
        default:
            // A letter other than the five above means a string, and a number must follow it:
            // std::stoi throws when there is none.
            e.type = FieldType::String;
            e.fixed = type[0] == 'X';
            e.size = std::stoi(type.substr(1));
        }
        out.push_back(e);
    }
    return out;
}

// ", P1 T, P2 T, ...": a run of numbered fields of one type.
std::string numbered(std::string_view prefix, int from, int to, std::string_view type) {
    std::string out;
    // numbered("FEC_RES", 1, 3, "D") gives ", FEC_RES1 D, FEC_RES2 D, FEC_RES3 D". Because of the
    // leading comma the result can only follow an item already in the list; with from above to it
    // is empty.
    for (int i = from; i <= to; ++i) out += ", " + std::string(prefix) + std::to_string(i) + " " + std::string(type);
    return out;
}

// The field list shared by DtsPNmPreno and DtsPNmAcumu. The order of the pieces counts, as
// expectFields wants each field after the one before it, so a new column must go in at its place
// in the result.
std::string movementFields() {
    std::string s =
        "cod_empr S!, rmt_nomi I!, cod_empl F!, nro_cont X12!, tip_sala X1, cod_tnom S!, cod_cenp S, "
        "cod_conc S!, sec_conc I, cod_acum S!, num_cuot S, tip_nomi X1, per_acum S!, mes_acum S!, "
        "num_dias F, fec_acum D!, fec_inic D!, fec_fina D!, can_acum F, val_acum F!, val_tota F!, "
        "num_diar F!, val_real F!, cod_arbo S, ide_arbo X2, cod_ccos S";
    s += numbered("cod_niv", 1, 7, "I");
    s += ", rmt_nive I, obs_erva T255, act_usua X8!, act_hora D!, act_esta X1!, COD_CARG X6, COD_GPRO S, COD_TERC F";
    // IND_PR10 is written by hand: the prefix IND_PRO would make IND_PRO10 of it, and its type X1
    // differs from the T1 of IND_PR11 to IND_PR15 that numbered() adds below.
    s += numbered("IND_PRO", 1, 9, "X1") + ", IND_PR10 X1";
    s += numbered("FEC_RES", 1, 3, "D") + numbered("STR_RES", 1, 3, "T20") + numbered("VAL_RES", 1, 3, "F");
    s += ", EST_LOGA X1, CAS_CONT I" + numbered("IND_PR", 11, 15, "T1");
    // Fields 4 to 8 come as text, value, date, while 1 to 3 come as date, text, value. The two
    // groups cannot be merged into one run.
    s += numbered("STR_RES", 4, 8, "T20") + numbered("VAL_RES", 4, 8, "F") + numbered("FEC_RES", 4, 8, "D");
    return s;
}

// The whole result of the employee query, checked with NoOthers by three tests and also on empty
// packets. The required marks are left out because NoOthers does not look at them.
const std::string kEmployeeFields =
    "COD_EMPL F, COD_INTE T10, NOM_EMPL T25, APE_EMPL T40, NRO_CONT T12, TIP_DOCU X1, IND_ACTI X1, "
    "FEC_DEJA D, FEC_CONT D, FEC_INGR D, FEC_VENC D, TIP_CONT X1, TIP_SALA X1, COD_GPRO S, COD_CARG T6, "
    "COD_CENP S, COD_CCOS S, COD_TNOM S, FOR_PAGO X1, COD_AREA I, SEX_EMPL X1, COD_ARBO S, IDE_ARBO T2" +
    numbered("COD_NIV", 1, 7, "I") + ", RMT_NIVE I, SUE_BASI F, NAC_IONA X1, CON_FIJ1 F, CON_FIJ2 F, CON_FIJ3 F, PAI_EXTR S";

// NamesAndTypes lets further fields stand anywhere, even between the expected ones: a list of A
// and C accepts a packet of A, B, C, where the positions 0 and 2 still rise. The other two values
// refuse it by the count. A '!' in a list has an effect under Exactly only.
enum class Check { NamesAndTypes, NoOthers, Exactly };

// Every expected field in the expected order, with its type and size; NoOthers also wants no
// other field, Exactly besides the same required marks.
void expectFields(const data::DataPacket& packet, std::string_view fieldList, Check check, const std::string& what) {
    std::vector<Expected> expected = parseFields(fieldList);
    if (check != Check::NamesAndTypes) {
        // The equal count, together with names found at rising positions, leaves no room for
        // another field. A failed ASSERT leaves only this function, so the calling test goes on
        // with its next check.
        ASSERT_EQ(packet.fields.size(), expected.size()) << what;
    }
    // Starts below the first position, so a field at index 0 passes the order check.
    int previous = -1;
    for (const Expected& e : expected) {
        int index = packet.fieldIndex(e.name);
        ASSERT_GE(index, 0) << what << ": " << e.name;
        EXPECT_GT(index, previous) << what << ": " << e.name << " out of order";
        previous = index;
        const data::FieldDef& f = packet.fields[static_cast<std::size_t>(index)];
        EXPECT_EQ(f.type, e.type) << what << ": " << e.name;
        // Size and fixed width are compared for strings only, as the lists give no size for other
        // types.
        if (e.type == FieldType::String) {
            EXPECT_EQ(f.size, e.size) << what << ": " << e.name;
            EXPECT_EQ(f.fixedChar, e.fixed) << what << ": " << e.name;
        }
        if (check == Check::Exactly) {
            EXPECT_EQ(f.required, e.required) << what << ": " << e.name;
        }
    }
}

// Row values carry the variant type of their field.
void expectValueTypes(const data::DataPacket& packet, const std::string& what) {
    for (const auto& row : packet.rows) {
        // Stops here on a row of the wrong length, because the loop below uses one index for both
        // the row and the fields.
        ASSERT_EQ(row.size(), packet.fields.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            // A null has no field type to compare, so it is accepted in any field, required ones
            // included.
            if (row[i].isNull()) continue;
            // String is also what a Blob field ends up with, through the default branch, so a Blob
            // value must answer isText().
            rtl::VarType want = rtl::VarType::String;
            switch (packet.fields[i].type) {
            case FieldType::Smallint: want = rtl::VarType::Smallint; break;
            case FieldType::Integer: want = rtl::VarType::Integer; break;
            case FieldType::Float: want = rtl::VarType::Double; break;
            case FieldType::DateTime: want = rtl::VarType::Date; break;
            default: break;
            }
            // Text is asked for with isText() and not by comparing with VarType::String, so any
            // type that counts as text passes.
            if (want == rtl::VarType::String)
                EXPECT_TRUE(row[i].isText()) << what << ": " << packet.fields[i].name;
            else
                EXPECT_EQ(row[i].type(), want) << what << ": " << packet.fields[i].name;
        }
    }
}

// Sends one request to each provider and compares the shape of its answer with a list. The
// parameters are those of a contract picked by busiestContract(), so the lookups of positions,
// levels and centres use codes that belong together.
TEST(Providers, everyProviderAnswersItsFields) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    Contract c = busiestContract();
    // The company goes as a Smallint, while employee and contract number take the type of the
    // Variant constructor.
    const Variant company = Variant::smallint(static_cast<std::int16_t>(c.company));
    const Variant employee(c.employee);
    const Variant contract(c.number);

    struct Case {
        data::ProviderRequest request;
        std::string fields;
        Check check;
        // When false nothing is asserted about the rows, neither that there are some nor that
        // there are none.
        bool rows;  // the demo data has rows for it
    };
    // A third argument to request() is query text sent by the client; without it the provider runs
    // its own. Values stand in the order of the query's parameters, so DtsPVacaciones gets its two
    // dates twice.
    std::vector<Case> cases = {
        {request("DtsPNmContr", {periodStart(), periodEnd()}, employeeQuery("NM_ACUMU", "'G', 'C', 'A'", "'N'", 1, "ORDER BY A.COD_EMPL, A.NRO_CONT")),
         kEmployeeFields, Check::NoOthers, true},
        {request("DtsPNmParco", {company}),
         "COD_EMPR S, COD_PENS S, COD_VOLU S, COD_SALU S, COD_FONS S, COD_RETE S, COD_VACT S, COD_VACD S, COD_VACR S, "
             "COD_PRI1 S, COD_PRI2 S, COD_CESA S, COD_CESD S, COD_INTC S, COD_INDE S, COD_SUEL S, COD_CON1 S, "
             "COD_CON2 S, COD_CON3 S, COD_INTE S, COD_TRAN S, COD_ALIM S, COD_CSCG S, COD_RTPL S, COD_RTFI S, "
             "COD_RTRE S, COD_FORE S, COD_PERE S, COD_SARE S, ACT_USUA X8, ACT_HORA D, ACT_ESTA X1",
         Check::NamesAndTypes, true},
        {request("DtsPNmEntid", {company}), "cod_empr S, cod_enti S, nom_enti T40, tip_enti T3", Check::NamesAndTypes, true},
        {request("DtsPIngresos", {company, employee, contract, periodStart(), periodEnd()}, conceptQuery("NM_ACUMU", "'N', 'V'")),
         "COD_CONC S, NOM_CONC T40, TIP_CONC X1, VAL_ACUM F, CAN_ACUM F, VAL_TOTA F", Check::NamesAndTypes, true},
        {request("DtsPEgresos", {company, employee, contract}), "COD_CONC S, NOM_CONC T40, VAL_ACUM F, CAN_ACUM F",
         Check::NamesAndTypes, true},
        {request("DtsPAportes", {company, employee, contract, periodStart(), periodEnd()}),
         "COD_PROV S, NOM_PROV T40, VAL_LIQU F, POR_PROV F", Check::NamesAndTypes, true},
        {request("DtsPLicencia", {company}), "COD_CONC S", Check::NamesAndTypes, true},
        {request("DtsPSubsidio", {company}), "CON_SUEL S", Check::NamesAndTypes, true},
        {request("DtsPVacaciones", {company, employee, contract, Variant::smallint(6), periodStart(), periodEnd(), periodStart(), periodEnd()}),
         "COD_EMPR S, RMT_DIAS I, COD_EMPL F, NRO_CONT T12, COD_CONC S, FEC_DESD D, FEC_HAST D, NUM_DIAS F, "
         "UNI_AUSE X1, ACT_USUA T8, ACT_HORA D, ACT_ESTA X1, DIA_REAL F, NUM_HORA F",
         Check::NamesAndTypes, false},
        {request("DtsPBiEmple", {company, employee}), "APE_EMPL T40, NOM_EMPL T40", Check::Exactly, true},
        {request("DtsPBiCargo", {company, Variant(c.position)}), "NOM_CARG T40, COD_NIVE X2", Check::Exactly, true},
        {request("DtsPAcNivel", {company, Variant(c.level.empty() ? "01" : c.level)}), "NOM_NIVE X40", Check::Exactly, true},
        {request("DtsPNmPreno", {company, employee, contract, periodStart(), periodEnd()}), movementFields(), Check::Exactly, true},
        {request("DtsPNmAcumu", {company, employee, contract, periodStart(), periodEnd()}), movementFields(), Check::Exactly, true},
        {request("DtsPNmCentp", {company, Variant(std::to_string(c.workCentre))}), "NOM_CENP X40, COD_CENP S!",
         Check::Exactly, true},
        {request("DtsGnCcost", {company, Variant(std::to_string(c.costCentre))}), "NOM_CCOS X90!, COD_CCOS S!",
         Check::Exactly, true},
        {request("DtsPGnAnive", {company, Variant(c.node)}), "NOM_NIVE X90!", Check::Exactly, true},
        {request("DtsPAcPlant", {company, employee, Variant(c.position), Variant(c.node)}), "TIP_CARG X3",
         Check::Exactly, true},
        {request("DtsPNmPesun", {employee, contract}), "DES_TTRA T100", Check::Exactly, true},
        {request("DtsPNmHcuen", {Variant(0), Variant("AFP"), company, employee, contract, periodEnd()}),
         "NUM_CUEN X30, NOM_ENTI T100, NRO_CUEN X30, CLA_CUEN X10, COD_ENTI S!, RIF_ENTI X20", Check::Exactly, false},
        {request("DtsPNmHcuen2", {Variant("AFP"), company, employee, contract, periodEnd()}),
         "NOM_ENTI T100, NRO_CUEN X30, RIF_ENTI X20", Check::Exactly, false},
        {request("DtsPNmHsuel", {company, employee, contract, periodEnd()}), "SUE_BASI F, CON_FIJ1 F, CON_FIJ2 F, CON_FIJ3 F",
         Check::Exactly, true},
        {request("DtsPGnPapai", {Variant::smallint(static_cast<std::int16_t>(c.country ? c.country : 604))}),
         "NAC_IONA T25", Check::Exactly, true},
        {request("DtsGnEmpre", {company}), "COD_EMPR S!, INI_EMPR X10!, NOM_EMPR X80!, BMP_REPO B, NIT_EMPR F!, PAI_EMPR S",
         Check::Exactly, true},
        {request("DtsPGnUempr", {Variant("DEMO")}), "COD_USUA T20, COD_EMPR S, NOM_EMPR X80", Check::NamesAndTypes, true},
        {request("DtsPPermiso", {}), "COD_PROG T20, DER_PROG X4, IND_ACCE X1", Check::NamesAndTypes, false},
        {request("DtsPError", {}), "COD_ERRO I, DES_ERRO T200", Check::Exactly, false},
    };
    // Collects the names that had a case, for the comparison with the catalogue at the end.
    std::set<std::string> covered;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.request.provider);
        data::DataPacket packet = server.getRecords(k.request);
        expectFields(packet, k.fields, k.check, k.request.provider);
        expectValueTypes(packet, k.request.provider);
        if (k.rows) {
            EXPECT_FALSE(packet.rows.empty());
        }
        covered.insert(k.request.provider);
    }
    // A provider added to the catalogue fails here until it has a case above. The lookup is by
    // exact spelling, so the cases must write the names as the catalogue does.
    for (const ProviderDef& def : providerCatalogue()) EXPECT_TRUE(covered.count(def.name)) << def.name;
}

// Sends no query text, so the provider's default text runs and its own conditions on type and
// branch decide the rows.
TEST(Providers, definedTextIsRunWhenTheClientSendsNone) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    data::DataPacket entities = server.getRecords(request("DtsPNmEntid", {Variant::smallint(1)}));
    ASSERT_FALSE(entities.rows.empty());
    // Only banks and correspondents of branch 0, though the table holds others.
    std::set<std::string> types;
    // Position 3 is tip_enti. The set drops repeats, so the comparison asks that both types occur
    // and that no third one does.
    for (const auto& row : entities.rows) types.insert(row[3].toText());
    EXPECT_EQ(types, (std::set<std::string>{"BAN", "COR"}));
    // The table holds three more rows of the same two types for company 1. With the type condition
    // alone the packet would have those too, so the difference shows the branch condition at work.
    EXPECT_EQ(testing::count(demoDatabase(), "SELECT COUNT(*) FROM NM_ENTID WHERE COD_EMPR = 1 AND TIP_ENTI IN ('BAN', 'COR')"),
              static_cast<long long>(entities.rows.size()) + 3);
}

// SQLite alone resolves an unqualified ORDER BY name against the tables and finds COD_EMPL,
// COD_CCOS and RMT_NIVE in both the contract and the movement table.
TEST(Providers, employeeOrderClausesNameResultColumns) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    {
        // First shows the need: the same text given straight to SQLite must fail to compile.
        // Should SQLite ever accept it, FAIL() says that the premise of this test is gone.
        // Parameters are numbered but not bound, as the error comes before any row is read.
        Database plain(demoDatabase(), OpenMode::ReadOnly);
        std::string text = sql::numberParameters(employeeQuery("NM_ACUMU", "'G'", "'N'", 1, "order by cod_empl,nro_cont")).text;
        try {
            Statement s(plain, text);
            FAIL() << "SQLite accepted the ambiguous order";
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.message(), "ambiguous column name: cod_empl");
        }
    }
    using Key = std::vector<Variant>;
    struct Case {
        const char* order;
        // The result columns that the clause sorts by, in order of weight, under their names in
        // the packet.
        std::vector<const char*> keys;
    };
    const Case cases[] = {
        {"order by cod_empl,nro_cont", {"COD_EMPL", "NRO_CONT"}},
        {"order by ape_empl,nom_empl", {"APE_EMPL", "NOM_EMPL"}},
        {"order by cod_ccos,cod_empl", {"COD_CCOS", "COD_EMPL"}},
        {"order by rmt_nive,cod_empl", {"RMT_NIVE", "COD_EMPL"}},
        {"ORDER BY A.COD_EMPL, A.NRO_CONT", {"COD_EMPL", "NRO_CONT"}},
    };
    for (const char* table : {"NM_ACUMU", "NM_PRENO"}) {
        // Starts again for each table, since the two tables may give different numbers of rows.
        std::size_t previousCount = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(table) + " " + c.order);
            data::DataPacket packet = server.getRecords(
                request("DtsPNmContr", {periodStart(), periodEnd()}, employeeQuery(table, "'G', 'C', 'A'", "'N', 'V'", 1, c.order)));
            expectFields(packet, kEmployeeFields, Check::NoOthers, c.order);
            // With fewer rows the order checks below would have little or nothing to compare.
            ASSERT_GT(packet.rows.size(), 2u);
            // The order clause must not change which rows come back, so each clause after the
            // first has to give the same number as the one before.
            if (previousCount) {
                EXPECT_EQ(packet.rows.size(), previousCount);
            }
            previousCount = packet.rows.size();
            // Picks the sort columns by name, since their positions have nothing to do with the
            // clause.
            auto key = [&](const std::vector<Variant>& row) {
                Key k;
                for (const char* name : c.keys) k.push_back(row[static_cast<std::size_t>(packet.fieldIndex(name))]);
                return k;
            };
            // Compares column by column and decides at the first difference. {5, "0001"} comes
            // before {5, "0002"}: the numbers are equal, so the texts decide. Text is compared as
            // text and everything else as a number; equal keys give false in both directions.
            auto less = [](const Key& a, const Key& b) {
                for (std::size_t i = 0; i < a.size(); ++i) {
                    if (a[i].isText()) {
                        if (a[i].toText() != b[i].toText()) return a[i].toText() < b[i].toText();
                    } else if (a[i].toDouble() != b[i].toDouble()) {
                        return a[i].toDouble() < b[i].toDouble();
                    }
                }
                return false;
            };
            // Asks only that no row sorts before the one ahead of it, so rows with equal keys,
            // such as two people of the same name, may stand in either order.
            for (std::size_t i = 1; i < packet.rows.size(); ++i)
                EXPECT_FALSE(less(key(packet.rows[i]), key(packet.rows[i - 1]))) << "row " << i;
            // One row per contract, all of the company.
            std::set<std::pair<double, std::string>> contracts;
            // Position 0 is COD_EMPL and 4 is NRO_CONT. A contract returned twice would make the
            // set smaller than the packet.
            for (const auto& row : packet.rows) contracts.insert({row[0].toDouble(), row[4].toText()});
            EXPECT_EQ(contracts.size(), packet.rows.size());
        }
    }
}

// Varies one filter of the employee query at a time, pay form, payroll type, then company, and
// compares the answers with the widest one.
TEST(Providers, employeeQueryLinesFilterPayFormsTypesAndCompany) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    auto run = [&](std::string_view forms, std::string_view types, int company) {
        return server.getRecords(request("DtsPNmContr", {periodStart(), periodEnd()},
                                         employeeQuery("NM_ACUMU", forms, types, company, "order by cod_empl,nro_cont")));
    };
    // The widest selection: three pay forms and all eight payroll types used in this test.
    data::DataPacket all = run("'G', 'C', 'A'", "'N', 'E', 'A', 'C', 'P', 'X', 'V', 'D'", 1);
    data::DataPacket cheques = run("'C'", "'N', 'E', 'A', 'C', 'P', 'X', 'V', 'D'", 1);
    data::DataPacket definitive = run("'G', 'C', 'A'", "'D'", 1);
    ASSERT_FALSE(cheques.rows.empty());
    // The cheque rows must be there, yet fewer than all; an ignored pay form filter would make the
    // two counts equal.
    EXPECT_LT(cheques.rows.size(), all.rows.size());
    // Positions found in this packet also serve for the others, because the same query text gives
    // the same fields.
    const int forPago = all.fieldIndex("FOR_PAGO");
    for (const auto& row : cheques.rows) EXPECT_EQ(row[static_cast<std::size_t>(forPago)].toText(), "C");
    // Only ended contracts have a definitive payroll, and only they carry their leave date.
    const int active = all.fieldIndex("IND_ACTI"), leave = all.fieldIndex("FEC_DEJA");
    for (const auto& row : definitive.rows) {
        EXPECT_EQ(row[static_cast<std::size_t>(active)].toText(), "I");
        // Asking for the type also rules out a null, which would not be a Date.
        EXPECT_EQ(row[static_cast<std::size_t>(leave)].type(), rtl::VarType::Date);
    }
    // The other direction: a contract still active, marked "A", must have no leave date.
    for (const auto& row : all.rows)
        if (row[static_cast<std::size_t>(active)].toText() == "A") {
            EXPECT_TRUE(row[static_cast<std::size_t>(leave)].isNull());
        }
    // Company 2 has rows of its own, so the company in the query text is really used and not fixed
    // to 1.
    EXPECT_FALSE(run("'G', 'C', 'A'", "'N'", 2).rows.empty());

    // The company change reruns the query with a condition that no row meets.
    for (const std::string& text :
         {kEmployees + " AND 1=0 \r\n ORDER BY A.COD_EMPL, A.NRO_CONT",
          kEmployees + " AND 1=0 \r\n order by rmt_nive,cod_empl", kEmployees + " AND 1=0  order by cod_empl,nro_cont"}) {
        // With no row to look at, names, types and sizes cannot be taken from values; the empty
        // packet must still describe every field. The three texts differ in line ends, in case and
        // in the order clause.
        data::DataPacket empty = server.getRecords(request("DtsPNmContr", {periodStart(), periodEnd()}, text));
        EXPECT_TRUE(empty.rows.empty());
        expectFields(empty, kEmployeeFields, Check::NoOthers, "AND 1=0");
    }
}

// Runs the concept query for one contract on both movement tables and checks three things: each
// concept comes once, the rows are ordered, and the sums agree with the table.
TEST(Providers, conceptQueryGroupsAndOrdersAfterUpperCasing) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    Contract c = busiestContract();
    auto params = std::vector<Variant>{Variant(c.company), Variant(c.employee), Variant(c.number), periodStart(), periodEnd()};
    for (const char* table : {"NM_ACUMU", "NM_PRENO"}) {
        SCOPED_TRACE(table);
        data::DataPacket packet =
            server.getRecords(request("DtsPIngresos", params, conceptQuery(table, "'N', 'E', 'A', 'C', 'P', 'X', 'V', 'D'")));
        ASSERT_FALSE(packet.rows.empty());
        std::set<int> codes;
        for (std::size_t i = 0; i < packet.rows.size(); ++i) {
            const auto& row = packet.rows[i];
            // insert() returns false in second for a code already there, so a concept split over
            // two rows is reported with its code.
            EXPECT_TRUE(codes.insert(row[0].toInt()).second) << "concept " << row[0].toInt() << " twice";
            if (i > 0) {
                const auto& before = packet.rows[i - 1];
                // Pairs compare the concept type first and the code second. The test is strict, as
                // no two rows may share a code.
                std::pair<std::string, int> now{row[2].toText(), row[0].toInt()}, then{before[2].toText(), before[0].toInt()};
                EXPECT_LT(then, now);
            }
        }
        // The sums are those of the movement rows.
        std::string sumSql = "SELECT SUM(VAL_ACUM) FROM " + std::string(table) + " WHERE COD_EMPR = 1 AND COD_EMPL = " +
                             std::to_string(static_cast<long long>(c.employee)) + " AND NRO_CONT = '" + c.number + "'";
        Database db(demoDatabase(), OpenMode::ReadOnly);
        Statement total(db, sumSql);
        ASSERT_TRUE(total.step());
        double sum = 0;
        for (const auto& row : packet.rows) sum += row[3].toDouble();
        // Both sides add floating-point amounts, possibly in a different order, so they may differ
        // by less than half a hundredth.
        EXPECT_NEAR(sum, total.real(0), 0.005);
    }
}

// The date as a whole number in text form, ready to be placed in an INSERT; the cast drops any
// fraction.
std::string dayNumber(int y, int m, int d) { return std::to_string(static_cast<long long>(rtl::encodeDate(y, m, d))); }

// Vacation rows of one contract, numbered by RMT_DIAS: 1 crosses into November, 2 lies inside
// it, 3 starts before and ends after it, 4 is another concept, 5 another employee.
std::string vacationRows() {
    std::string rows;
    // Only the columns that the query filters on vary. Contract '0001' and 15 days are the same in
    // every row, even where the dates span another length, because the query does not look at
    // NUM_DIAS.
    auto row = [&](int id, int employee, int conceptCode, std::string from, std::string to) {
        rows += "INSERT INTO NM_DIASN (COD_EMPR, RMT_DIAS, COD_EMPL, NRO_CONT, COD_CONC, FEC_DESD, FEC_HAST, NUM_DIAS)"
                " VALUES (1, " + std::to_string(id) + ", " + std::to_string(employee) + ", '0001', " +
                std::to_string(conceptCode) + ", " + from + ", " + to + ", 15);";
    };
    row(1, 42, 6, dayNumber(2024, 10, 20), dayNumber(2024, 11, 4));
    row(2, 42, 6, dayNumber(2024, 11, 10), dayNumber(2024, 11, 24));
    row(3, 42, 6, dayNumber(2024, 10, 25), dayNumber(2024, 12, 5));
    row(4, 42, 7, dayNumber(2024, 11, 5), dayNumber(2024, 11, 7));
    row(5, 43, 6, dayNumber(2024, 11, 5), dayNumber(2024, 11, 7));
    return rows;
}

// Builds a database holding only the five vacation rows and asks for different date ranges, so the
// identifiers that come back show which value reached which place in the query.
TEST(Providers, vacationQueryBindsItsEightParametersByPosition) {
    testing::TempFolder folder;
    LocalServer server(testing::schemaDatabase(folder, vacationRows()));
    testing::signOn(server);
    auto ids = [&](Variant from1, Variant to1, Variant from2, Variant to2) {
        data::DataPacket packet = server.getRecords(request(
            "DtsPVacaciones", {Variant::smallint(1), Variant(42.0), Variant("0001"), Variant::smallint(6), from1, to1, from2, to2},
            kVacations));
        std::vector<int> out;
        for (const auto& row : packet.rows) out.push_back(row[1].toInt());
        // The query has no ORDER BY, so its rows may come in any order and are sorted before the
        // comparison.
        std::sort(out.begin(), out.end());
        return out;
    };
    // Row 1 ends on 4 November and row 2 starts on the 10th, so both match. Row 3 runs from 25
    // October to 5 December: neither of its ends falls in November, so it does not. Rows 4 and 5
    // fail on concept and employee.
    EXPECT_EQ(ids(date(2024, 11, 1), date(2024, 11, 30), date(2024, 11, 1), date(2024, 11, 30)), (std::vector<int>{1, 2}));
    // A different second pair shows that each occurrence takes its own value.
    EXPECT_EQ(ids(date(2024, 11, 1), date(2024, 11, 30), date(2024, 12, 1), date(2024, 12, 31)), (std::vector<int>{2, 3}));
    // Ends included.
    EXPECT_EQ(ids(date(2024, 11, 24), date(2024, 11, 24), date(2024, 11, 24), date(2024, 11, 24)), (std::vector<int>{2}));

    // Seven values for eight places: the one without a value is the second FEC_FINA, and the error
    // gives its name.
    try {
        server.getRecords(request("DtsPVacaciones", {Variant::smallint(1), Variant(42.0), Variant("0001"),
                                                     Variant::smallint(6), periodStart(), periodEnd(), periodStart()},
                                  kVacations));
        FAIL();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "DtsPVacaciones: falta el valor del parámetro FEC_FINA");
    }
}

// Accounts of contract 42/0001: an old one at branch 0 until 31 October, then one at
// branch 12; and a pension account with the private system's mark.
std::string lookupRows() {
    // The old and the new bank account meet without a gap, 31 October and 1 November, so the tests
    // can ask on either side of the change. A null FEC_FINA means the account is still in use. The
    // same contract has a work type in company 1 and another in company 2.
    return "INSERT INTO NM_ENTID (COD_EMPR, COD_ENTI, COD_SUCU, NOM_ENTI, TIP_ENTI, RIF_ENTI) VALUES"
           " (1, 1, 0, 'BANCO UNO', 'BAN', NULL), (1, 1, 12, 'BANCO UNO - AREQUIPA', 'BAN', NULL),"
           " (1, 30, 0, 'AFP UNO', 'AFP', 'PR');"
           "INSERT INTO NM_HCUEN (COD_EMPR, COD_EMPL, NRO_CONT, COD_ENTI, COD_SUCU, NRO_CUEN, NUM_CUEN, CLA_CUEN,"
           " FEC_INIC, FEC_FINA) VALUES"
           " (1, 42, '0001', 1, 0, '111', 'CCI-111', 'AHORROS', " + dayNumber(2020, 1, 1) + ", " + dayNumber(2024, 10, 31) + "),"
           " (1, 42, '0001', 1, 12, '222', 'CCI-222', 'CORRIENTE', " + dayNumber(2024, 11, 1) + ", NULL),"
           " (1, 42, '0001', 30, 0, '612345ABC123', NULL, 'CUSPP', " + dayNumber(2020, 1, 1) + ", NULL);"
           "INSERT INTO NM_HSUEL (COD_EMPR, COD_EMPL, NRO_CONT, FEC_NOVE, SUE_BASI, CON_FIJ1, CON_FIJ2) VALUES"
           " (1, 42, '0001', " + dayNumber(2020, 1, 1) + ", 1000, 200, 50),"
           " (1, 42, '0001', " + dayNumber(2024, 11, 16) + ", 1200, 200, 50);"
           "INSERT INTO NM_PESUN (COD_EMPR, COD_EMPL, NRO_CONT, FEC_INIC, TIP_TTRA, DES_TTRA) VALUES"
           " (1, 42, '0001', 0, '20', 'EMPLEADO'), (2, 42, '0001', 0, '19', 'OBRERO');";
}

// Asks each lookup at dates next to a change, where a wrong comparison at the border would pick
// the wrong row.
TEST(Providers, lookupsAnswerTheContractsRowAtTheDate) {
    testing::TempFolder folder;
    LocalServer server(testing::schemaDatabase(folder, lookupRows()));
    testing::signOn(server);
    // Gives number and name of the first account, or "-" when there is none, so one comparison
    // covers both.
    auto account = [&](int branch, const char* type, Variant at) {
        data::DataPacket p = server.getRecords(
            request("DtsPNmHcuen", {Variant(branch), Variant(type), Variant::smallint(1), Variant(42.0), Variant("0001"), at}));
        return p.rows.empty() ? std::string("-") : p.rows[0][2].toText() + "/" + p.rows[0][1].toText();
    };
    // The last day of an account still belongs to it.
    EXPECT_EQ(account(0, "BAN", date(2024, 10, 31)), "111/BANCO UNO");
    // By then branch 0 has no valid bank account: the old one has ended, and the new one is at
    // branch 12 and must not be offered in its place.
    EXPECT_EQ(account(0, "BAN", date(2024, 11, 30)), "-");
    // The first day counts as well, and a null end date does not shut the row out.
    EXPECT_EQ(account(12, "BAN", date(2024, 11, 1)), "222/BANCO UNO - AREQUIPA");
    EXPECT_EQ(account(0, "AFP", date(2024, 11, 30)), "612345ABC123/AFP UNO");
    // The pension fund's mark comes back bare, without padding to its width.
    data::DataPacket pension = server.getRecords(
        request("DtsPNmHcuen", {Variant(0), Variant("AFP"), Variant::smallint(1), Variant(42.0), Variant("0001"), periodEnd()}));
    EXPECT_EQ(pension.rows.at(0)[5].toText(), "PR");
    // The code must come as the Smallint that its field announces.
    EXPECT_EQ(pension.rows.at(0)[4].type(), rtl::VarType::Smallint);

    data::DataPacket anyBranch = server.getRecords(
        request("DtsPNmHcuen2", {Variant("BAN"), Variant::smallint(1), Variant(42.0), Variant("0001"), date(2024, 11, 30)}));
    // This provider takes no branch. Two bank accounts exist for the contract, but only the one
    // valid on 30 November may come back.
    ASSERT_EQ(anyBranch.rows.size(), 1u);
    EXPECT_EQ(anyBranch.rows[0][0].toText(), "BANCO UNO - AREQUIPA");

    // Returns -1 for no row, a value that none of the inserted salaries has.
    auto salary = [&](Variant at) {
        data::DataPacket p = server.getRecords(
            request("DtsPNmHsuel", {Variant::smallint(1), Variant(42.0), Variant("0001"), at}));
        return p.rows.empty() ? -1.0 : p.rows[0][0].toDouble();
    };
    // The salary in force is that of the latest change on or before the date: on 15 November the
    // row of 2020 still holds, and from the 16th the new one does.
    EXPECT_EQ(salary(date(2024, 11, 15)), 1000.0);
    EXPECT_EQ(salary(date(2024, 11, 16)), 1200.0);
    // One day before the first salary there is nothing to return, and the later row is not used
    // instead.
    EXPECT_EQ(salary(date(2019, 12, 31)), -1.0);

    // The work type carries no company parameter: the company chosen last counts.
    auto workType = [&] {
        // Only employee and contract are sent, and those two match a row in both companies; the
        // session has to supply the company.
        data::DataPacket p = server.getRecords(request("DtsPNmPesun", {Variant(42.0), Variant("0001")}));
        return p.rows.empty() ? std::string("-") : p.rows[0][0].toText();
    };
    // The call takes one argument that is itself an array with the company in it. Company 2 comes
    // first and 1 after it, so the second answer also shows that the choice can be changed within
    // a session.
    std::vector<Variant> args = {Variant(rtl::VarArray(std::vector<Variant>{Variant(2)}))};
    server.invoke("AsignaEmpresa", args);
    EXPECT_EQ(workType(), "OBRERO");
    args = {Variant(rtl::VarArray(std::vector<Variant>{Variant(1)}))};
    server.invoke("AsignaEmpresa", args);
    EXPECT_EQ(workType(), "EMPLEADO");
}

// Sends texts that must be refused, each with its exact message, and a few that must pass, then
// compares the database file with its state before the requests.
TEST(Providers, clientTextsMustBeOneReadOnlySelect) {
    testing::TempFolder folder;
    // A copy of its own: a statement that slipped through would otherwise spoil the demo database
    // for the other tests.
    auto file = testing::copyDemoDatabase(folder);
    const long long contracts = testing::count(file, "SELECT COUNT(*) FROM NM_CONTR");
    std::string before;
    {
        LocalServer server(file);
        testing::signOn(server);
        // Taken after signing on, so whatever signing on does to the file is not counted as a
        // change made by the requests.
        before = testing::fileDigest(file);
        const std::string selectOnly = "DtsPNmContr: solo se admite una consulta SELECT de lectura";
        const std::string oneStatement = "DtsPNmContr: solo se admite una sentencia por consulta";
        struct Case {
            std::string text;
            std::string message;
        };
        // The texts starting with WITH show that the first word does not settle whether a text
        // only reads. The text with the null character is given its length, 31, because a plain C
        // string would end at the null and hide the DELETE behind it.
        const Case cases[] = {
            {"SELECT 1; DELETE FROM X", oneStatement},
            {"SELECT 1; DELETE FROM NM_CONTR", oneStatement},
            {"SELECT * FROM NM_CONTR ORDER BY COD_EMPL; DROP TABLE NM_CONTR", oneStatement},
            {"DELETE FROM NM_CONTR", selectOnly},
            {"UPDATE NM_CONTR SET SUE_BASI = 0", selectOnly},
            {"INSERT INTO NM_CONCE (COD_EMPR, COD_CONC, NOM_CONC, TIP_CONC) VALUES (9, 9, 'X', 'I')", selectOnly},
            {"ATTACH DATABASE '" + (folder / "other.db").string() + "' AS other", selectOnly},
            {"PRAGMA writable_schema = 1", selectOnly},
            {"VACUUM", selectOnly},
            {"WITH x AS (SELECT 1) DELETE FROM NM_CONTR", selectOnly},
            {"WITH x AS (SELECT COD_EMPL FROM NM_CONTR) UPDATE NM_CONTR SET SUE_BASI = 0", selectOnly},
            {"SELECT * FROM NM_CONTR WHERE COD_EMPR = ?", "DtsPNmContr: solo se admiten parámetros con nombre (:NOMBRE)"},
            {"SELECT COD_USUA, HAS_CLAV FROM GN_CLAVE", "DtsPNmContr: la tabla GN_CLAVE no se puede consultar"},
            {"SELECT load_extension('/tmp/x')", "DtsPNmContr: la función load_extension no está permitida"},
            {"SELECT FROM WHERE", "DtsPNmContr: consulta no válida: near \"FROM\": syntax error"},
            {std::string("SELECT 1\0; DELETE FROM NM_CONTR", 31), "DtsPNmContr: la consulta contiene un carácter nulo"},
        };
        for (const Case& c : cases) {
            // Reaching ADD_FAILURE means that the text was accepted. It lets the loop go on, so
            // one run reports every text that goes wrong.
            try {
                server.getRecords(request("DtsPNmContr", {periodStart(), periodEnd()}, c.text));
                ADD_FAILURE() << "accepted: " << c.text;
            } catch (const rtl::EDatabaseError& e) {
                EXPECT_EQ(e.message(), c.message) << c.text;
            }
        }
        // A semicolon inside a literal, and a closing semicolon with comments, are fine.
        EXPECT_EQ(server.getRecords(request("DtsPNmContr", {}, "SELECT ';DELETE FROM NM_CONTR' AS X; -- fin")).rows.size(), 1u);
        EXPECT_EQ(server.getRecords(request("DtsPNmContr", {}, "WITH x(N) AS (SELECT 1) SELECT N FROM x")).rows.size(), 1u);
    }
    // The inner block has closed the server by now. The count shows that the contracts are all
    // there, and the digest that no byte of the file differs.
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM NM_CONTR"), contracts);
    EXPECT_EQ(testing::fileDigest(file), before);
}

// The users, their rights, companies and passwords and the session logs are the server's own:
// no client text reads them, under any spelling or through a subquery; the server's own
// queries of its providers still do.
TEST(Providers, clientTextsNeverReadTheSignOnTables) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    for (const char* table : {"GN_USUAR", "GN_DERPR", "GN_UEMPR", "GN_CLAVE", "GN_SESIO", "GN_SALID"}) {
        // The table in capitals, in small letters, and with its schema inside a subquery. The
        // expected message has the name in capitals each time, whatever the text used.
        for (const std::string& text : {"SELECT * FROM " + std::string(table),
                                        "SELECT COUNT(*) FROM " + rtl::lowerCase(table),
                                        "SELECT 1 WHERE EXISTS (SELECT 1 FROM main." + std::string(table) + ")"}) {
            try {
                server.getRecords(request("DtsPNmParco", {Variant::smallint(1)}, text));
                ADD_FAILURE() << "accepted: " << text;
            } catch (const rtl::EDatabaseError& e) {
                EXPECT_EQ(e.message(), "DtsPNmParco: la tabla " + std::string(table) + " no se puede consultar") << text;
            }
        }
    }
    // The server's own query of the user's companies reads GN_UEMPR.
    EXPECT_EQ(server.getRecords(request("DtsPGnUempr", {Variant("DEMO")})).rows.size(), 2u);
}

// A client text may call the plain functions of SQL only; fts3_tokenizer, which reads and
// writes a pointer of the connection, is off on the connection as well.
TEST(Providers, clientTextsCallOnlyPlainFunctions) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    for (const char* function : {"fts3_tokenizer('simple')", "printf('%.*c', 500000000, 'x')", "zeroblob(1000000000)",
                                 "randomblob(10)", "load_extension('/tmp/x')", "sqlite_version()", "unicode('a')"}) {
        // The part before the parenthesis, as the message names the function without its
        // arguments: "printf" for the second one.
        const std::string name = std::string(function).substr(0, std::string(function).find('('));
        try {
            server.getRecords(request("DtsPNmParco", {}, std::string("SELECT ") + function));
            ADD_FAILURE() << "accepted: " << function;
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.message(), "DtsPNmParco: la función " + name + " no está permitida");
        }
    }
    // The other side of the rule: common functions still work. LIKE is a function to SQLite too,
    // and ignores case for plain letters, so 'x' LIKE 'X' holds and the one row comes back.
    data::DataPacket plain = server.getRecords(request(
        "DtsPNmParco", {}, "SELECT RTRIM('a  ') || UPPER('b') AS T, COALESCE(NULL, 2) AS N, SUBSTR('abc', 2) AS S,"
                           " ROUND(2.5) AS R, LENGTH('abc') AS L WHERE 'x' LIKE 'X'"));
    ASSERT_EQ(plain.rows.size(), 1u);
    EXPECT_EQ(plain.rows[0][0].toText(), "aB");

    Database db(demoDatabase(), OpenMode::ReadOnly);
    // Made for its effect on the connection, which the call below then reads.
    QueryGuard guard(db, {});
    int enabled = -1;
    // A negative value leaves the setting as it is and only reports it. As enabled starts at -1, a
    // call that fails without writing it would not pass for "off".
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, -1, &enabled);
    EXPECT_EQ(enabled, 0);
}

// Every request has a time limit and a limit of rows and of bytes, from the server settings;
// past them it stops with an error that says which.
TEST(Providers, requestsStopAtTheirLimits) {
    testing::TempFolder folder;
    auto file = testing::copyDemoDatabase(folder);
    {
        // The limits are saved, and this writing connection closed, before the server opens the
        // file.
        Database db(file, OpenMode::ReadWrite);
        saveServerSetting(db, "TIEMPO_MAXIMO_MS", "200");
        saveServerSetting(db, "FILAS_MAXIMAS", "5");
        saveServerSetting(db, "BYTES_MAXIMOS", "20000");
    }
    LocalServer server(file);
    testing::signOn(server);
    struct Case {
        std::string text;
        std::string message;
    };
    // Each text is made to meet one limit. The endless COUNT(*) never yields a row, so only time
    // can stop it; the endless list reaches its sixth row first; LIMIT 4 stays under five rows, so
    // only the width of the three joined tables is left to exceed the bytes.
    const Case cases[] = {
        {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT COUNT(*) FROM c",
         "DtsPNmContr: la consulta supera el tiempo máximo de 200 ms"},
        {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c",
         "DtsPNmContr: la respuesta supera el máximo de 5 filas"},
        {"SELECT * FROM NM_CONTR", "DtsPNmContr: la respuesta supera el máximo de 5 filas"},
        {"SELECT replace(hex(x'00'), '00', substr(quote(x'00'), 1, 1)) FROM NM_CONTR LIMIT 1",
         "DtsPNmContr: la función hex no está permitida"},
        {"SELECT A.*, B.*, C.* FROM NM_CONTR A, NM_CONTR B, NM_CONTR C LIMIT 4",
         "DtsPNmContr: la respuesta supera el máximo de 20000 bytes"},
    };
    for (const Case& c : cases) {
        try {
            server.getRecords(request("DtsPNmContr", {}, c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.message(), c.message) << c.text;
        }
    }
    // A request within the limits still answers, and so do the server's own queries.
    EXPECT_EQ(server.getRecords(request("DtsPNmContr", {}, "SELECT * FROM NM_CONTR LIMIT 5")).rows.size(), 5u);
    EXPECT_EQ(server.getRecords(request("DtsGnEmpre", {Variant::smallint(1)})).rows.size(), 1u);
    // The defaults are generous.
    Database db(demoDatabase(), OpenMode::ReadOnly);
    // Read from the demo database, where this test has saved no settings: 30 seconds, a million
    // rows and 64 MiB, which is 67108864 bytes.
    const RequestLimits defaults = readRequestLimits(db);
    EXPECT_EQ(defaults.time.count(), 30000);
    EXPECT_EQ(defaults.rows, 1000000);
    EXPECT_EQ(defaults.bytes, 64ll * 1024 * 1024);
}

// A text is compiled once however often it runs, the ORDER BY check included, and a
// statement run again answers as it did the first time.
TEST(Providers, statementsAreCompiledOnceAndReused) {
    // Works on the connection and the runner directly, because the compilation counter belongs to
    // the connection.
    SqliteProviderConnection connection(openSchemaDatabase(demoDatabase()));
    ProviderRunner runner(connection);
    // The runner takes the session as an argument, so nobody has to sign on here.
    SessionContext session{1, "DEMO", "KNmTavix"};
    Contract c = busiestContract();
    // Two requests carry client text and one uses the provider's own query, so both ways to a
    // statement are covered.
    const std::vector<data::ProviderRequest> requests = {
        request("DtsPNmContr", {periodStart(), periodEnd()},
                employeeQuery("NM_ACUMU", "'G', 'C'", "'N'", c.company, "ORDER BY APE_EMPL, NOM_EMPL")),
        request("DtsPNmHcuen", {Variant(0), Variant("BAN"), Variant::smallint(static_cast<std::int16_t>(c.company)),
                                Variant(c.employee), Variant(c.number), periodEnd()}),
        request("DtsPIngresos", {Variant::smallint(static_cast<std::int16_t>(c.company)), Variant(c.employee),
                                 Variant(c.number), periodStart(), periodEnd()},
                conceptQuery("NM_ACUMU", "'N'")),
    };
    std::vector<data::DataPacket> first;
    for (const auto& r : requests) first.push_back(runner.run(r, session));
    // Noted after each request has run once; from here on the number must stand still.
    const std::size_t compiled = connection.compilations();
    EXPECT_EQ(compiled, 5u);  // two for the ordered employee query, one for each other text
    // The requests take turns instead of repeating one by one, so a statement has to survive the
    // use of the others in between.
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < requests.size(); ++i) {
            data::DataPacket again = runner.run(requests[i], session);
            ASSERT_EQ(again.rows.size(), first[i].rows.size()) << i;
            ASSERT_EQ(again.fields.size(), first[i].fields.size()) << i;
            for (std::size_t f = 0; f < again.fields.size(); ++f) {
                EXPECT_EQ(again.fields[f].name, first[i].fields[f].name);
                EXPECT_EQ(again.fields[f].type, first[i].fields[f].type);
                EXPECT_EQ(again.fields[f].size, first[i].fields[f].size);
            }
            // Values are compared as text. A statement that kept old parameter values or was not
            // reset would show here as other rows.
            for (std::size_t r = 0; r < again.rows.size(); ++r)
                for (std::size_t f = 0; f < again.fields.size(); ++f)
                    EXPECT_EQ(again.rows[r][f].toText(), first[i].rows[r][f].toText());
        }
    // Nine more runs have been made, and none of them compiled anything.
    EXPECT_EQ(connection.compilations(), compiled);
    // Guards the comparison above, which would prove little on empty answers.
    EXPECT_FALSE(first[0].rows.empty());
    EXPECT_FALSE(first[2].rows.empty());
}

// The plan of a query: the lines of EXPLAIN QUERY PLAN.
std::vector<std::string> queryPlan(const Database& db, const std::string& text) {
    // The parameters need no values, because EXPLAIN QUERY PLAN describes the query without
    // running it. Column 3 holds the readable line of each step.
    Statement explain(db, "EXPLAIN QUERY PLAN " + sql::numberParameters(text).text);
    std::vector<std::string> lines;
    while (explain.step()) lines.push_back(explain.text(3));
    return lines;
}

// Every provider's query, and every text the module sends, finds the rows of a big table
// through an index, with the planner's statistics and without them: a scan is allowed only
// on the small tables of leave types, companies, users' companies and rights (user codes are
// compared without regard to case).
TEST(Providers, everyQueryPlanUsesTheIndexes) {
    // Pairs of provider name and text. The name decides below which scans are allowed.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const ProviderDef& def : providerCatalogue())
        texts.emplace_back(def.name, def.kind == ProviderDef::Kind::Server ? def.query : def.defaultText);
    for (const char* table : {"NM_ACUMU", "NM_PRENO"}) {
        texts.emplace_back("DtsPNmContr", employeeQuery(table, "'G', 'C'", "'N'", 1, "ORDER BY APE_EMPL, NOM_EMPL"));
        texts.emplace_back("DtsPIngresos", conceptQuery(table, "'N', 'E'"));
    }
    testing::TempFolder folder;
    // The schema with no rows added. The planner then has no figures about the tables and has to
    // choose the same indexes without them.
    const std::filesystem::path withoutStatistics = testing::schemaDatabase(folder, "");
    for (const std::filesystem::path& file : {demoDatabase(), withoutStatistics}) {
        Database db(file, OpenMode::ReadOnly);
        for (const auto& [provider, text] : texts) {
            // The default text of this provider is passed over; the employee queries added above
            // are checked under its name.
            if (provider == "DtsPNmContr" && text == findProvider(provider)->defaultText) continue;
            const std::vector<std::string> plan = queryPlan(db, text);
            std::string shown;
            for (const std::string& line : plan) shown += "\n  " + line;
            for (const std::string& line : plan) {
                // A line starting with SEARCH goes through a key or an index and is fine. SCAN
                // CONSTANT ROW reads no table at all. Any other scan fails, even one that walks a
                // whole index, and the message shows the complete plan.
                if (rtl::startsWith(line, "SCAN ")) {
                    EXPECT_TRUE(line == "SCAN CONSTANT ROW" || line == "SCAN NM_PAINC" || provider == "DtsPGnUempr" ||
                                provider == "DtsPPermiso")
                        << provider << shown;
                }
            }
            // Having an index is not enough here: the plan must name this one and use it for
            // company and employee together, or it would read all the employees of a company.
            if (provider == "DtsPAcPlant") {
                EXPECT_NE(shown.find("USING INDEX AC_PLANT_EMPLEADO (COD_EMPR=? AND COD_EMPL=?"), std::string::npos)
                    << shown;
            }
        }
    }
    // The generator leaves the planner's statistics in the file.
    EXPECT_GT(testing::count(demoDatabase(), "SELECT COUNT(*) FROM sqlite_stat1"), 0);
}

// Sends requests that cannot be answered and compares the whole message, which starts with the
// provider and names the parameter at fault where there is one.
TEST(Providers, badRequestsNameTheProvider) {
    LocalServer server(demoDatabase());
    testing::signOn(server);
    struct Case {
        data::ProviderRequest request;
        std::string message;
    };
    data::ProviderRequest noParams = request("DtsPBiCargo", {Variant::smallint(1)});
    // An unassigned Variant in the list counts the same as a value left out, so this request and
    // the one above expect the same message. A null is different, as the last check shows.
    data::ProviderRequest unassigned = request("DtsPBiCargo", {Variant::smallint(1), Variant()});
    // The wrong number "abc" is reported with its value. In the last case the default text of
    // DtsPNmContr runs with one date of two, so the second, FEC_FINA, is the one missing.
    std::vector<Case> cases = {
        {request("DtsPNoExiste", {}), "DtsPNoExiste: proveedor desconocido"},
        {request("DtsPBiCargo", {Variant::smallint(1), Variant("GG001")}, "SELECT 1"),
         "DtsPBiCargo: el proveedor no admite texto de consulta del cliente"},
        {noParams, "DtsPBiCargo: falta el valor del parámetro P_COD_CARG"},
        {unassigned, "DtsPBiCargo: falta el valor del parámetro P_COD_CARG"},
        {request("DtsPNmCentp", {Variant::smallint(1), Variant("abc")}),
         "DtsPNmCentp: valor no válido para el parámetro P_COD_CENP: 'abc'"},
        {request("DtsPNmContr", {periodStart()}), "DtsPNmContr: falta el valor del parámetro FEC_FINA"},
    };
    for (const Case& c : cases) {
        try {
            server.getRecords(c.request);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const rtl::EDatabaseError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // Names are found without regard to case, and codes sent as text are numbers to the query.
    EXPECT_EQ(server.getRecords(request("dtspnmcentp", {Variant::smallint(1), Variant("1")})).rows.size(), 1u);
    // A null value is a value: it matches nothing.
    EXPECT_TRUE(server.getRecords(request("DtsPBiCargo", {Variant::smallint(1), Variant::null()})).rows.empty());
}

}  // namespace
}  // namespace appserver
