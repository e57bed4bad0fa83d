// The employee selection and one slip's concept query on a generated payroll database, sized
// by the benchmark's argument (employees).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include "appserver/DemoDatabase.h"
#include "appserver/LocalServer.h"
#include "rtl/DateTime.h"

namespace {

namespace fs = std::filesystem;

// A contract has many rows in NM_PRENO, so DISTINCT folds the join back to one row per contract.
// Company 1, pay forms G and C and payroll type N are fixed in the text; just the two dates are
// parameters.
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

// One database per size, written once into a temporary folder.
appserver::LocalServer& serverFor(int employees) {
    static std::map<int, std::unique_ptr<appserver::LocalServer>> servers;
    // operator[] adds an empty pointer for a size not seen before, so the costly generation runs
    // once per size even though the library may call a benchmark several times. The static map
    // keeps the servers until the program ends.
    auto& server = servers[employees];
    if (!server) {
        const fs::path file = fs::temp_directory_path() /
                              ("nmtavix-bench-" + std::to_string(employees) + ".db");
        appserver::DemoOptions options;
        options.employees = employees;
        options.password = "clave de medida";
        options.hashIterations = 1000;
        // The file must be complete before LocalServer opens it. Overwriting replaces a database
        // left by an earlier run.
        appserver::writeDemoDatabase(file, options, appserver::Overwrite::Yes);
        server = std::make_unique<appserver::LocalServer>(file);
    }
    return *server;
}

data::RequestParam dateParam(const char* name, rtl::DateTime value) {
    return {name, data::FieldType::DateTime, data::ParamType::Input, rtl::Variant::date(value)};
}

void BM_EmployeeSelection(benchmark::State& state) {
    appserver::LocalServer& server = serverFor(static_cast<int>(state.range(0)));
    data::ProviderRequest request{"DtsPNmContr", kEmployees,
                                  {dateParam("FEC_INIC", rtl::encodeDate(2024, 12, 1)),
                                   dateParam("FEC_FINA", rtl::encodeDate(2024, 12, 31))}};
    std::size_t rows = 0;
    // The server and the request are made before this loop, so that only getRecords is timed; the
    // row count is kept to be shown beside the time.
    for (auto _ : state) rows = server.getRecords(request).rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
// With 40 employees the generator puts 24 in company 1, the one the query selects, and with 400 it
// puts 240 there.
BENCHMARK(BM_EmployeeSelection)->Arg(40)->Arg(400);

}  // namespace
