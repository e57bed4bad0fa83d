// The server's side of a month-end run on a generated payroll database, sized by the
// benchmark's argument (employees): the employee selection, the lookups of one employee row
// (as the grid and the report compute every row) and the three queries of one slip, with
// the requests and values that the module sends.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "appserver/DemoDatabase.h"
#include "appserver/LocalServer.h"
#include "appserver/Providers.h"
#include "appserver/SignOn.h"
#include "rtl/DateTime.h"

namespace {

namespace fs = std::filesystem;

// Column order matters here: rowsFor reads the result by position. Counting from 0, COD_EMPL is 0,
// NRO_CONT 4, COD_CARG 14 and RMT_NIVE 30, so a column added in the middle shifts those indexes.
// DISTINCT folds the several NM_PRENO rows that one contract may have in the period.
const std::string kEmployees =
    "SELECT DISTINCT A.COD_EMPL, C.COD_INTE, RTRIM(C.NOM_EMPL) as NOM_EMPL, RTRIM(C.APE_EMPL) as "
    "APE_EMPL, A.NRO_CONT, C.TIP_DOCU, A.IND_ACTI,\r\n"
    "       (CASE WHEN A.IND_ACTI = 'I' THEN A.FEC_DEJA ELSE NULL END) FEC_DEJA,\r\n"
    "       A.FEC_CONT, A.FEC_INGR, A.FEC_VENC, A.TIP_CONT, A.TIP_SALA, A.COD_GPRO, \r\n"
    "       A.COD_CARG, A.COD_CENP, A.COD_CCOS, A.COD_TNOM, A.FOR_PAGO, A.COD_AREA, C.SEX_EMPL,\r\n"
    "       A.COD_ARBO, A.IDE_ARBO, A.COD_NIV1, A.COD_NIV2, A.COD_NIV3, A.COD_NIV4, A.COD_NIV5, \r\n"
    "       A.COD_NIV6, A.COD_NIV7, A.RMT_NIVE, A.SUE_BASI, C.NAC_IONA, A.CON_FIJ1, A.CON_FIJ2,\r\n"
    "       A.CON_FIJ3, C.PAI_EXTR\r\n"
    "FROM NM_CONTR A, NM_PRENO B, BI_EMPLE C \r\n"
    "WHERE B.COD_EMPR = A.COD_EMPR AND B.COD_EMPL = A.COD_EMPL AND B.NRO_CONT = A.NRO_CONT\r\n"
    "  AND C.COD_EMPR = A.COD_EMPR AND C.COD_EMPL = A.COD_EMPL\r\n"
    "  AND B.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA\r\n"
    "AND FOR_PAGO IN ('G', 'C')\r\nAND TIP_NOMI IN ('N')\r\nAND A.COD_EMPR = 1\r\n"
    " order by ape_empl,nom_empl";

const char* const kPassword = "clave de medida";

// One database per size, written once into a temporary folder, and a signed-on server on it.
appserver::LocalServer& serverFor(int employees) {
    // Kept for the life of the process, because the benchmark library may call one benchmark
    // function several times while it settles the iteration count; only the first call for a size
    // pays for the database.
    static std::map<int, std::unique_ptr<appserver::LocalServer>> servers;
    auto& server = servers[employees];
    if (!server) {
        const fs::path file = fs::temp_directory_path() /
                              ("nmtavix-bench-" + std::to_string(employees) + ".db");
        appserver::DemoOptions options;
        options.employees = employees;
        options.password = kPassword;
        options.hashIterations = 1000;
        appserver::writeDemoDatabase(file, options, appserver::Overwrite::Yes);
        server = std::make_unique<appserver::LocalServer>(file);
        // The sign-on values go by position inside one array, which is itself the first of the
        // three arguments of ProgramLogin.
        rtl::VarArray login(std::vector<rtl::Variant>{
            rtl::Variant(""), rtl::Variant("DEMO"), rtl::Variant(kPassword), rtl::Variant("C"), rtl::Variant(1),
            rtl::Variant("KNmTavix"), rtl::Variant(""), rtl::Variant("LOCAL")});
        // A named vector, not a temporary: invoke takes a span of modifiable variants, and the
        // text of a refusal is read back from the third one.
        std::vector<rtl::Variant> args = {rtl::Variant(login), rtl::Variant(rtl::VarArray()), rtl::Variant("")};
        if (server->invoke("ProgramLogin", args).toInt() == appserver::kLoginRefused)
            throw std::runtime_error("sign-on refused: " + args[2].toText());
    }
    return *server;
}

data::RequestParam dateParam(const char* name, rtl::DateTime value) {
    return {name, data::FieldType::DateTime, data::ParamType::Input, rtl::Variant::date(value)};
}

// A request with the parameter names and types of the provider's list.
data::ProviderRequest request(std::string_view provider, std::vector<rtl::Variant> values, std::string text = {}) {
    data::ProviderRequest r;
    r.provider = std::string(provider);
    r.commandText = std::move(text);
    // Names and types are taken by position, so the values must follow the order of the provider's
    // list and may not outnumber it. The provider must be one that findProvider knows, since the
    // result is used directly.
    const appserver::ProviderDef* def = appserver::findProvider(provider);
    for (std::size_t i = 0; i < values.size(); ++i)
        r.params.push_back({def->params[i].name, def->params[i].type, def->params[i].kind, std::move(values[i])});
    return r;
}

// Both ends belong to the period, as the queries compare with BETWEEN.
const rtl::DateTime kStart = rtl::encodeDate(2024, 12, 1);
const rtl::DateTime kEnd = rtl::encodeDate(2024, 12, 31);

// What rowLookups and slipQueries need from one selected row. A null position becomes an empty
// string, while node stays a variant so that its null can still be told apart.
struct Row {
    double employee;
    std::string contract, position;
    rtl::Variant node;
};

const std::vector<Row>& rowsFor(int employees) {
    static std::map<int, std::vector<Row>> all;
    auto& rows = all[employees];
    // An empty list means "not loaded yet". The benchmarks take an index modulo rows.size(), so
    // the size chosen must give at least one employee in the period.
    if (rows.empty()) {
        data::ProviderRequest selection{"DtsPNmContr", kEmployees,
                                        {dateParam("FEC_INIC", kStart), dateParam("FEC_FINA", kEnd)}};
        // The loop binds to a member of the returned packet, which keeps the whole temporary alive
        // until the loop ends. Going through a function that returns a reference to the rows would
        // not extend it in the same way.
        for (const auto& values : serverFor(employees).getRecords(selection).rows)
            rows.push_back({values[0].toDouble(), values[4].toText(), values[14].isNull() ? "" : values[14].toText(),
                            values[30]});
    }
    return rows;
}

// Gives the field's value in the first row. An empty packet, an unknown field and a stored null
// all come back as null, so callers need a single test.
rtl::Variant at(const data::DataPacket& packet, std::string_view field) {
    if (packet.rows.empty()) return rtl::Variant::null();
    for (std::size_t i = 0; i < packet.fields.size(); ++i)
        if (packet.fields[i].name == field) return packet.rows[0][i];
    return rtl::Variant::null();
}

// The lookups of one employee row, in the order and with the values that the module uses.
int rowLookups(appserver::LocalServer& server, const Row& row) {
    const rtl::Variant company = rtl::Variant::smallint(1), employee(row.employee), contract(row.contract);
    const rtl::Variant start = rtl::Variant::date(kStart), end = rtl::Variant::date(kEnd);
    // Counts what is really sent, which depends on the row. With a position, a node, a cost centre
    // and a COD_CENP it reaches 12; with none of them 6 remain: DtsPNmAcumu and the five
    // unconditional requests at the end.
    int requests = 0;
    auto get = [&](std::string_view provider, std::vector<rtl::Variant> values) {
        ++requests;
        return server.getRecords(request(provider, std::move(values)));
    };
    // The second request needs the COD_NIVE of the first one's answer. When that is null the
    // request is still made, with an empty text.
    if (!row.position.empty()) {
        data::DataPacket cargo = get("DtsPBiCargo", {company, rtl::Variant(row.position)});
        rtl::Variant level = at(cargo, "COD_NIVE");
        get("DtsPAcNivel", {company, rtl::Variant(level.isNull() ? std::string() : level.toText())});
    }
    // This answer decides the next two requests: each is skipped when its code is null or when the
    // period has no movement at all.
    data::DataPacket movement = get("DtsPNmAcumu", {company, employee, contract, start, end});
    rtl::Variant centre = at(movement, "COD_CENP"), costs = at(movement, "COD_CCOS");
    if (!centre.isNull()) get("DtsPNmCentp", {company, rtl::Variant(centre.toText())});
    if (!costs.isNull()) get("DtsGnCcost", {company, rtl::Variant(costs.toText())});
    if (!row.node.isNull()) get("DtsPGnAnive", {company, row.node});
    if (!row.position.empty() && !row.node.isNull())
        get("DtsPAcPlant", {company, employee, rtl::Variant(row.position), row.node});
    get("DtsPNmPesun", {employee, contract});
    get("DtsPNmHcuen", {rtl::Variant(0), rtl::Variant("BAN"), company, employee, contract, end});
    get("DtsPNmHcuen2", {rtl::Variant("AFP"), company, employee, contract, end});
    get("DtsPNmHcuen", {rtl::Variant(0), rtl::Variant("AFP"), company, employee, contract, end});
    get("DtsPNmHsuel", {company, employee, contract, end});
    return requests;
}

// One line per concept, with amounts and quantities summed over the period. The five parameters
// stand in the same order as the values that slipQueries passes.
const std::string kConcepts =
    "SELECT A.COD_CONC, B.NOM_CONC, B.TIP_CONC, SUM(VAL_ACUM) VAL_ACUM, SUM(CAN_ACUM) CAN_ACUM, AVG(VAL_TOTA) VAL_TOTA\r\n"
    "FROM NM_ACUMU A, NM_CONCE B\r\n"
    "WHERE B.COD_EMPR = A.COD_EMPR \r\n"
    "  AND B.COD_CONC = A.COD_CONC \r\n"
    "  AND A.COD_EMPR = :COD_EMPR\r\n"
    "  AND A.COD_EMPL = :COD_EMPL\r\n"
    "  AND A.NRO_CONT = :NRO_CONT\r\n"
    "  AND A.FEC_ACUM BETWEEN :FEC_INIC AND :FEC_FINA\r\n"
    "GROUP BY A.COD_CONC, B.NOM_CONC, B.TIP_CONC\r\n"
    "ORDER BY B.TIP_CONC, A.COD_CONC, B.NOM_CONC\r\n";

// The three queries of one slip, with their defined texts where the module keeps them.
void slipQueries(appserver::LocalServer& server, const Row& row) {
    const rtl::Variant company = rtl::Variant::smallint(1), employee(row.employee), contract(row.contract);
    const rtl::Variant start = rtl::Variant::date(kStart), end = rtl::Variant::date(kEnd);
    // The answers are dropped on purpose of the measure: the cost counted is that of asking the
    // server and building its packet.
    server.getRecords(request("DtsPIngresos", {company, employee, contract, start, end}, kConcepts));
    server.getRecords(request("DtsPAportes", {company, employee, contract, start, end},
                              appserver::findProvider("DtsPAportes")->defaultText));
    // Eight values for eight positions: the period is passed twice because request pairs each
    // value with one parameter and does not reuse any.
    server.getRecords(request("DtsPVacaciones",
                              {company, employee, contract, rtl::Variant::smallint(6), start, end, start, end},
                              appserver::findProvider("DtsPVacaciones")->defaultText));
}

void BM_RowLookups(benchmark::State& state) {
    const int employees = static_cast<int>(state.range(0));
    // Server and rows are fetched ahead of the loop, since their first use writes the database,
    // signs on and runs the selection; inside the loop that would be timed as lookups.
    appserver::LocalServer& server = serverFor(employees);
    const std::vector<Row>& rows = rowsFor(employees);
    std::size_t next = 0;
    std::int64_t requests = 0;
    // Walks the rows in turn and starts again at the end: with 500 rows, iteration 500 uses row 0
    // again. This spreads the work over different employees instead of repeating one.
    for (auto _ : state) requests += rowLookups(server, rows[next++ % rows.size()]);
    state.SetItemsProcessed(state.iterations());
    // An average over the rows visited, so it need not be whole; it lies between 6 and 12.
    state.counters["requests_per_row"] = static_cast<double>(requests) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RowLookups)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_SlipQueries(benchmark::State& state) {
    const int employees = static_cast<int>(state.range(0));
    appserver::LocalServer& server = serverFor(employees);
    const std::vector<Row>& rows = rowsFor(employees);
    std::size_t next = 0;
    // One iteration is the three queries of one employee, so items per second reads as slips per
    // second.
    for (auto _ : state) slipQueries(server, rows[next++ % rows.size()]);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SlipQueries)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_EmployeeSelection(benchmark::State& state) {
    appserver::LocalServer& server = serverFor(static_cast<int>(state.range(0)));
    data::ProviderRequest request{"DtsPNmContr", kEmployees,
                                  {dateParam("FEC_INIC", rtl::encodeDate(2024, 12, 1)),
                                   dateParam("FEC_FINA", rtl::encodeDate(2024, 12, 31))}};
    std::size_t rows = 0;
    // The same request is repeated unchanged, so the count left by the last iteration stands for
    // all of them.
    for (auto _ : state) rows = server.getRecords(request).rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
// The arguments are employees in the database; the "rows" counter tells how many of them the
// selection returned.
BENCHMARK(BM_EmployeeSelection)->Arg(40)->Arg(400)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
