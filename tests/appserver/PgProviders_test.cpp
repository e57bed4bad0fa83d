// The providers, the sign-on and the session log on PostgreSQL, against the same demo data
// on SQLite.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <sys/wait.h>

#include "ClientTexts.h"
#include "PgTestServer.h"
#include "appserver/LocalServer.h"
#include "appserver/PgBackend.h"
#include "appserver/Providers.h"
#include "appserver/TestDatabase.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

using rtl::Variant;
using testing::busiestContract;
using testing::conceptQuery;
using testing::Contract;
using testing::employeeQuery;
using testing::periodEnd;
using testing::periodStart;
using testing::PgTestServer;
using testing::request;

// A value as text with its variant type; numbers to six decimals, since a sum may differ in
// its last bits between the engines.
std::string cell(const Variant& v) {
    std::string type = std::to_string(static_cast<int>(v.type())) + ":";
    if (v.isNull()) return type + "null";
    if (v.isText()) return type + v.toText();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", v.toDouble());
    return type + buffer;
}

std::vector<std::string> rowsOf(const data::DataPacket& packet, bool ordered) {
    std::vector<std::string> rows;
    for (const auto& row : packet.rows) {
        std::string line;
        for (const Variant& v : row) line += cell(v) + "|";
        rows.push_back(line);
    }
    if (!ordered) std::sort(rows.begin(), rows.end());
    return rows;
}

void expectSameAnswer(const data::DataPacket& sqlite, const data::DataPacket& pg, bool ordered,
                      const std::string& what) {
    ASSERT_EQ(sqlite.fields.size(), pg.fields.size()) << what;
    for (std::size_t i = 0; i < sqlite.fields.size(); ++i) {
        const data::FieldDef& a = sqlite.fields[i];
        const data::FieldDef& b = pg.fields[i];
        EXPECT_TRUE(rtl::sameText(a.name, b.name)) << what << ": " << a.name << " / " << b.name;
        EXPECT_EQ(a.type, b.type) << what << ": " << a.name;
        EXPECT_EQ(a.size, b.size) << what << ": " << a.name;
        EXPECT_EQ(a.fixedChar, b.fixedChar) << what << ": " << a.name;
        EXPECT_EQ(a.required, b.required) << what << ": " << a.name;
    }
    EXPECT_EQ(rowsOf(sqlite, ordered), rowsOf(pg, ordered)) << what;
}

std::shared_ptr<Backend> pgDemo() { return openBackend(PgTestServer::shared().demoDatabase()); }

TEST(PgProviders, everyRequestAnswersAsOnSqliteOnTheSameData) {
    LocalServer sqlite(testing::demoDatabase());
    LocalServer pg(pgDemo());
    testing::signOn(sqlite);
    testing::signOn(pg);
    const Contract c = busiestContract();
    const Variant company = Variant::smallint(static_cast<std::int16_t>(c.company));
    const Variant employee(c.employee);
    const Variant contract(c.number);
    const Variant vacation = Variant::smallint(6);

    struct Case {
        data::ProviderRequest request;
        bool ordered = false;  // the text orders its rows by unique keys
    };
    std::vector<Case> cases = {
        {request("DtsPNmParco", {company})},
        {request("DtsPNmEntid", {company})},
        {request("DtsPEgresos", {company, employee, contract})},
        {request("DtsPAportes", {company, employee, contract, periodStart(), periodEnd()})},
        {request("DtsPLicencia", {company})},
        {request("DtsPSubsidio", {company})},
        {request("DtsPVacaciones",
                 {company, employee, contract, vacation, periodStart(), periodEnd(), periodStart(), periodEnd()})},
        {request("DtsPBiEmple", {company, employee})},
        {request("DtsPBiCargo", {company, Variant(c.position)})},
        {request("DtsPAcNivel", {company, Variant(c.level.empty() ? "01" : c.level)})},
        {request("DtsPNmPreno", {company, employee, contract, periodStart(), periodEnd()}), true},
        {request("DtsPNmAcumu", {company, employee, contract, periodStart(), periodEnd()}), true},
        {request("DtsPNmCentp", {company, Variant(std::to_string(c.workCentre))})},
        {request("DtsGnCcost", {company, Variant(std::to_string(c.costCentre))})},
        {request("DtsPGnAnive", {company, Variant(c.node)})},
        {request("DtsPAcPlant", {company, employee, Variant(c.position), Variant(c.node)})},
        {request("DtsPNmPesun", {employee, contract})},
        {request("DtsPNmHcuen", {Variant(0), Variant("BAN"), company, employee, contract, periodEnd()})},
        {request("DtsPNmHcuen", {Variant(0), Variant("AFP"), company, employee, contract, periodEnd()})},
        {request("DtsPNmHcuen2", {Variant("AFP"), company, employee, contract, periodEnd()})},
        {request("DtsPNmHsuel", {company, employee, contract, periodEnd()})},
        {request("DtsPGnPapai", {Variant::smallint(static_cast<std::int16_t>(c.country ? c.country : 604))})},
        {request("DtsGnEmpre", {company})},
        {request("DtsPGnUempr", {Variant("DEMO")}), true},
        {request("DtsPPermiso", {})},
        {request("DtsPError", {})},
    };
    // The concept lines' defined text sums without a grouping, which only SQLite accepts; the
    // module always sends it grouped. The texts that the module sends at run time: both movement tables, the order clauses
    // of the selection (by result columns and by qualified names), the company change's
    // condition that no row meets, and the concept lines upper-cased with their grouping.
    for (const char* table : {"NM_ACUMU", "NM_PRENO"}) {
        for (const char* order : {"order by cod_empl,nro_cont", "ORDER BY A.COD_EMPL, A.NRO_CONT"})
            cases.push_back({request("DtsPNmContr", {periodStart(), periodEnd()},
                                     employeeQuery(table, "'G', 'C', 'A'", "'N', 'V'", 1, order)),
                             true});
        for (const char* order : {"order by ape_empl,nom_empl", "order by cod_ccos,cod_empl", "order by rmt_nive,cod_empl"})
            cases.push_back({request("DtsPNmContr", {periodStart(), periodEnd()},
                                     employeeQuery(table, "'G', 'C'", "'N', 'E', 'A', 'C', 'P', 'X', 'V', 'D'", 2, order))});
        cases.push_back({request("DtsPIngresos", {company, employee, contract, periodStart(), periodEnd()},
                                 conceptQuery(table, "'N', 'E', 'A', 'C', 'P', 'X', 'V', 'D'")),
                         true});
    }
    cases.push_back({request("DtsPNmContr", {periodStart(), periodEnd()},
                             testing::kEmployees + " AND 1=0 \r\n ORDER BY A.COD_EMPL, A.NRO_CONT")});

    std::set<std::string> covered;
    for (const Case& k : cases) {
        const std::string what = k.request.provider + " " + k.request.commandText.substr(k.request.commandText.size() > 40 ? k.request.commandText.size() - 40 : 0);
        SCOPED_TRACE(what);
        data::DataPacket a = sqlite.getRecords(k.request);
        data::DataPacket b = pg.getRecords(k.request);
        expectSameAnswer(a, b, k.ordered, what);
        covered.insert(k.request.provider);
    }
    for (const ProviderDef& def : providerCatalogue()) EXPECT_TRUE(covered.count(def.name)) << def.name;
}

// The refusals of clients' texts hold on PostgreSQL as they do on SQLite, with the same words.
TEST(PgProviders, clientTextsAreRefusedAsOnSqlite) {
    LocalServer sqlite(testing::demoDatabase());
    LocalServer pg(pgDemo());
    testing::signOn(sqlite);
    testing::signOn(pg);
    const char* texts[] = {
        "SELECT * FROM GN_CLAVE",
        "SELECT COD_USUA, COD_EMPR FROM GN_UEMPR",
        "DELETE FROM NM_CONTR",
        "SELECT 1; SELECT 2",
        "SELECT * FROM NM_CONTR WHERE COD_EMPL = ?",
        "SELECT load_extension('x')",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::string messages[2];
        LocalServer* servers[] = {&sqlite, &pg};
        for (int i = 0; i < 2; ++i) {
            try {
                servers[i]->getRecords(request("DtsPNmContr", {}, text));
                ADD_FAILURE() << (i ? "PostgreSQL" : "SQLite") << " accepted it";
            } catch (const rtl::EDatabaseError& e) {
                messages[i] = e.message();
            }
        }
        EXPECT_EQ(messages[0], messages[1]);
    }
}

long long countRows(const PgConnectOptions& options, const std::string& sql) {
    PgConnection db(options);
    PgResult r = db.execOnce(sql, {});
    return std::stoll(std::string(r.text(0, 0)));
}

// Two application servers on one database: each sign-on and each exit is a row of the
// database, numbered by it, so that either server can take any client.
TEST(PgProviders, signOnsAndExitsOfEveryServerLandInTheDatabase) {
    PgTestServer& server = PgTestServer::shared();
    const DatabaseSettings settings = server.demoDatabase();
    const PgConnectOptions admin = server.admin("demo");
    const long long sessionsBefore = countRows(admin, "SELECT COUNT(*) FROM GN_SESIO");

    LocalServer first(openBackend(settings));
    LocalServer second(openBackend(settings));
    std::vector<Variant> args = {Variant(testing::loginRequest("DEMO", testing::kPassword)), Variant(), Variant()};
    ASSERT_EQ(first.invoke("ProgramLogin", args).toInt(), kLoginAccepted) << args[2].toText();
    const rtl::VarArray& answer = args[1].array();
    EXPECT_EQ(answer.at(0).toText(), "PG");
    EXPECT_EQ(answer.at(1).toText(), "demo");
    EXPECT_EQ(answer.at(2).toText(), "127.0.0.1");
    testing::signOn(second);
    std::vector<Variant> wrong = {Variant(testing::loginRequest("DEMO", "otra")), Variant(), Variant()};
    EXPECT_EQ(second.invoke("ProgramLogin", wrong).toInt(), kLoginRefused);
    testing::signOn(second);

    ASSERT_TRUE(first.session() && second.session());
    EXPECT_GT(first.session()->number, 0);
    EXPECT_NE(first.session()->number, second.session()->number);
    EXPECT_EQ(countRows(admin, "SELECT COUNT(*) FROM GN_SESIO"), sessionsBefore + 4);
    EXPECT_EQ(countRows(admin, "SELECT COUNT(*) FROM GN_SESIO WHERE EST_SESI = 'R' AND NUM_SESI > " +
                                   std::to_string(first.session()->number)),
              1);

    std::vector<Variant> exit = {Variant("KNmTavix")};
    first.invoke("ActualizarSalidas", exit);
    EXPECT_EQ(countRows(admin, "SELECT COUNT(*) FROM GN_SALID WHERE NUM_SESI = " +
                                   std::to_string(first.session()->number) + " AND COD_PROG = 'KNmTavix'"),
              1);
    // A hash of a lower count than the setting is made again by the writing role.
    PgConnection(admin).exec("UPDATE GN_PARSV SET VAL_PARA = '60' WHERE NOM_PARA = 'ITERACIONES_CLAVE'");
    testing::signOn(first);
    EXPECT_EQ(countRows(admin, "SELECT ITE_CLAV FROM GN_CLAVE WHERE COD_USUA = 'DEMO'"), 60);
    // The company change and the data of the new company work on either server.
    std::vector<Variant> companyTwo = {Variant(rtl::VarArray({Variant(2)}))};
    second.invoke("AsignaEmpresa", companyTwo);
    const data::ProviderRequest header = request("DtsGnEmpre", {Variant::smallint(2)});
    EXPECT_EQ(second.getRecords(header).rows.size(), 1u);

    // The sessions share their connections: as many as requests run at once.
    std::vector<std::unique_ptr<LocalServer>> more;
    const std::shared_ptr<Backend> backend = openBackend(settings);
    for (int i = 0; i < 6; ++i) {
        more.push_back(std::make_unique<LocalServer>(backend));
        testing::signOn(*more.back());
        EXPECT_EQ(more.back()->getRecords(header).rows.size(), 1u);
    }
    EXPECT_LE(countRows(admin, "SELECT COUNT(*) FROM pg_stat_activity WHERE usename IN ('nubero_lectura', 'nubero_escritura')"),
              6);
    // Twenty sessions signing on at once on one backend: twenty sessions of their own.
    const long long before = countRows(admin, "SELECT COUNT(*) FROM GN_SESIO");
    std::vector<std::int64_t> numbers(20);
    std::vector<std::thread> clerks;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        clerks.emplace_back([&, i] {
            LocalServer clerk(backend);
            std::vector<Variant> login = {Variant(testing::loginRequest("DEMO", testing::kPassword)), Variant(), Variant()};
            if (clerk.invoke("ProgramLogin", login).toInt() == kLoginAccepted && clerk.session()) {
                clerk.getRecords(header);
                numbers[i] = clerk.session()->number;
            }
        });
    for (std::thread& clerk : clerks) clerk.join();
    EXPECT_EQ(std::set<std::int64_t>(numbers.begin(), numbers.end()).size(), numbers.size());
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 0), 0);
    EXPECT_EQ(countRows(admin, "SELECT COUNT(*) FROM GN_SESIO"), before + 20);

    // A connection that the database server drops is made again: a read runs once more on
    // a new one; a write fails, and the next one runs on a new one.
    PgConnection(admin).exec("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity"
                             " WHERE usename IN ('nubero_lectura', 'nubero_escritura')");
    EXPECT_EQ(second.getRecords(header).rows.size(), 1u);
    // (The first server signed on again above: its exit is the first of its new session.)
    EXPECT_THROW(first.invoke("ActualizarSalidas", exit), rtl::EDatabaseError);
    first.invoke("ActualizarSalidas", exit);
    EXPECT_EQ(countRows(admin, "SELECT COUNT(*) FROM GN_SALID WHERE NUM_SESI = " +
                                   std::to_string(first.session()->number)),
              1);
}

// The demo generator writes the schema, the roles' rights and the rows in one transaction, and
// replaces them only when told to.
TEST(PgProviders, theDemoGeneratorReplacesOnlyWhenTold) {
    PgTestServer& server = PgTestServer::shared();
    const DatabaseSettings settings = server.newDatabase("generada");
    DemoOptions options = testing::demoOptions();
    options.employees = 3;
    options.months = 1;
    const PgRoles roles{settings.reader.user, settings.writer.user};
    DemoSummary first = writeDemoDatabase(server.admin("generada"), roles, options);
    EXPECT_EQ(first.employees, 3);
    EXPECT_THROW(writeDemoDatabase(server.admin("generada"), roles, options), rtl::EFCreateError);
    options.employees = 4;
    DemoSummary second = writeDemoDatabase(server.admin("generada"), roles, options, Overwrite::Yes);
    EXPECT_EQ(countRows(settings.reader, "SELECT COUNT(*) FROM BI_EMPLE"), second.employees);
    EXPECT_NE(first.employees, second.employees);
    LocalServer session(openBackend(settings));
    testing::signOn(session);
}

}  // namespace
}  // namespace appserver

namespace appserver {
namespace {

// The demo program writes the PostgreSQL database of the server's settings, with every
// secret from the environment; none of them reaches its output, not even in a failure.
TEST(PgProviders, theDemoProgramWritesTheDatabaseOfTheSettings) {
    PgTestServer& server = PgTestServer::shared();
    const DatabaseSettings settings = server.newDatabase("programa");
    const PgConnectOptions admin = server.admin("programa");
    testing::TempFolder folder;
    const std::pair<const char*, std::string> environment[] = {
        {"XDG_CONFIG_HOME", folder.path().string()},
        {"NUBERO_DB_MOTOR", "PG"},
        {"NUBERO_PG_SERVIDOR", admin.host},
        {"NUBERO_PG_PUERTO", admin.port},
        {"NUBERO_PG_BASE", "programa"},
        {"NUBERO_PG_USUARIO_PROPIETARIO", admin.user},
        {"NUBERO_PG_CLAVE_LECTURA", testing::kReaderPassword},
        {"NUBERO_PG_CLAVE_ESCRITURA", testing::kWriterPassword},
        {"NUBERO_DEMO_PASSWORD", std::string(testing::kPassword)},
    };
    for (const auto& [name, value] : environment) setenv(name, value.c_str(), 1);
    const std::string secrets[] = {admin.password, testing::kReaderPassword, testing::kWriterPassword,
                                   std::string(testing::kPassword), "Clave.Equivocada"};
    auto run = [&](const std::string& ownerPassword) {
        setenv("NUBERO_PG_CLAVE_PROPIETARIO", ownerPassword.c_str(), 1);
        const std::filesystem::path output = folder / "salida.txt";
        const std::string command = std::string("timeout 60 ") + NM_DEMO_PROGRAM +
                                    " --postgres --employees 2 --months 1 > " + output.string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << text;
        return std::make_pair(WEXITSTATUS(status), text);
    };
    auto [refused, why] = run("Clave.Equivocada");
    EXPECT_EQ(refused, 1) << why;
    EXPECT_NE(why.find("password authentication failed"), std::string::npos) << why;
    auto [status, text] = run(admin.password);
    ASSERT_EQ(status, 0) << text;
    EXPECT_EQ(countRows(admin, "SELECT COUNT(*) FROM GN_CLAVE"), 5);
    LocalServer session(openBackend(settings));
    testing::signOn(session);
}

}  // namespace
}  // namespace appserver
