// nmtavix-appserver end to end: the host and the module, unchanged, against the server
// program on a loopback port, compared with the embedded server on the same database.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include <signal.h>

#include "PgTestServer.h"
#include "TestServer.h"
#include "appserver/DemoDatabase.h"
#include "os/System.h"

namespace appserver::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kPassword = "clave de la oficina";

class ServerProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        certificate_ = new TestCertificate(folder_->path(), "servidor");
        const fs::path demoLog = *folder_ / "demo.log";
        ASSERT_EQ(runProgram({NM_DEMO_PROGRAM, "--employees", "12", "--months", "1", "--out",
                              (*folder_ / "demo.db").string()},
                             {{"NUBERO_DEMO_PASSWORD", kPassword}}, demoLog),
                  0)
            << readFile(demoLog);
    }
    static void TearDownTestSuite() {
        delete certificate_;
        delete folder_;
    }

    // The settings of a server on the demo database, with the test's certificate.
    static Environment serverSettings() {
        return {{"NUBERO_DB", (*folder_ / "demo.db").string()},
                {"NUBERO_TLS_CERT", certificate_->certificate.string()},
                {"NUBERO_TLS_KEY", certificate_->key.string()},
                {"NUBERO_TRACE", "S"}};
    }

    // Runs one host in a folder of its own (registry and output): signs on with `protocol` and
    // `computer`, selects December 2024 and exports the slips to <name>/boletas.pdf.
    static HostRun runHost(const std::string& name, const std::string& protocol, const std::string& computer,
                           const Environment& extra = {}) {
        HostRun run;
        run.status = waitForProgram(startHost(name, protocol, computer, extra));
        run.output = readFile(*folder_ / name / "host.out");
        return run;
    }
    // The same host started; its pid. Its output goes to <name>/host.out.
    static pid_t startHost(const std::string& name, const std::string& protocol, const std::string& computer,
                           const Environment& extra = {}) {
        const fs::path own = *folder_ / name;
        fs::create_directories(own);
        Environment env = {{"HOME", own.string()},
                           {"NUBERO_REGISTRY", (own / "registry.ini").string()},
                           {"NUBERO_DB", (*folder_ / "demo.db").string()},
                           {"NUBERO_CLAVE", kPassword},
                           {"NUBERO_SERVER_CA", certificate_->certificate.string()},
                           {"LSAN_OPTIONS", "suppressions=" NM_LSAN_SUPPRESSIONS}};
        for (const auto& [k, v] : extra) env[k] = v;
        const std::vector<std::string> argv = {
            NM_HOST_PROGRAM, "--register-server", NM_APPSERVER_LIBRARY, "--param", "2=" + protocol,
            "--param", "4=" + computer, "--param", "5=DEMO", "--param", "7=1C0000S", "--param",
            "9=1.0;27/12/2026", "--do", "show InfoBde", "--do", "type EdtFecInicial 01/12/2024", "--do",
            "leave EdtFecInicial", "--do", "type EdtFecFinal 31/12/2024", "--do", "leave EdtFecFinal", "--do",
            "click DBQbe1", "--do", "show LblNroReg", "--do", "click BitBtnPrelimin", "--do", "show LblNroReg",
            "--pdf", (own / "boletas.pdf").string()};
        return startProgram(argv, env, own / "host.out");
    }
    static fs::path pdfOf(const std::string& name) { return *folder_ / name / "boletas.pdf"; }
    // The embedded run, on a copy of the database: a server may have the file itself open
    // in its own way (write-ahead log) while this run reads it.
    static HostRun runEmbedded() {
        const fs::path copy = *folder_ / "embebido.db";
        fs::copy_file(*folder_ / "demo.db", copy, fs::copy_options::overwrite_existing);
        return runHost("embebido", "LOCAL", "localhost", {{"NUBERO_DB", copy.string()}});
    }

    static TempFolder* folder_;
    static TestCertificate* certificate_;
};
TempFolder* ServerProgram::folder_ = nullptr;
TestCertificate* ServerProgram::certificate_ = nullptr;

TEST_F(ServerProgram, bothServerIdentitiesReachTheServerAndPrintTheEmbeddedSlips) {
    auto embedded = std::async(std::launch::async, [] { return runEmbedded(); });
    ServerProcess server(serverSettings(), *folder_ / "server.log");
    ASSERT_NE(server.port(), 0);
    // The local server component forwards to the computer it is given; the remote data
    // module is reached directly under DCOM.
    const char* protocols[] = {"TCP", "DCOM"};
    std::vector<std::future<HostRun>> runs;
    for (const char* protocol : protocols)
        runs.push_back(std::async(std::launch::async, [&, protocol] { return runHost(protocol, protocol, server.address()); }));
    const HostRun reference = embedded.get();
    ASSERT_EQ(reference.status, 0) << reference.output;
    ASSERT_TRUE(fs::exists(pdfOf("embebido"))) << reference.output;
    for (int i = 0; i < 2; ++i) {
        const std::string protocol = protocols[i];
        SCOPED_TRACE(protocol);
        const HostRun run = runs[i].get();
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Servidor : " + os::hostName() + "     Protocolo: " + protocol), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("[mensaje]"), std::string::npos) << run.output;
        ASSERT_TRUE(fs::exists(pdfOf(protocol))) << run.output;
        EXPECT_TRUE(pdfWithoutDate(pdfOf(protocol)) == pdfWithoutDate(pdfOf("embebido")));
    }
    // Each host had a session of its own, which ended with the host's closing notice.
    EXPECT_TRUE(server.waitForLog(" cerrada: ", 2, 30s)) << server.log();
    const std::string log = server.log();
    EXPECT_EQ(countLines(log, "inicio de sesión del usuario DEMO para KNmTavix, estado 0"), 2) << log;
    EXPECT_EQ(countLines(log, "salida de KNmTavix"), 2) << log;
    EXPECT_EQ(countLines(log, ": protocolo TCP hacia " + server.address()), 1) << log;
    EXPECT_EQ(log.find(kPassword), std::string::npos) << log;
    EXPECT_EQ(server.stop(), 0);
}

TEST_F(ServerProgram, twentyHostsAtOnceHaveTheirOwnSessionsAndPrintTheSameSlips) {
    ServerProcess server(serverSettings(), *folder_ / "server.log");
    ASSERT_NE(server.port(), 0);
    const fs::path database = *folder_ / "demo.db";
    const long long signOnsBefore = count(database, "SELECT COUNT(*) FROM GN_SESIO");
    const long long exitsBefore = count(database, "SELECT COUNT(*) FROM GN_SALID");

    constexpr int kHosts = 20;
    std::vector<std::future<HostRun>> hosts;
    for (int i = 0; i < kHosts; ++i)
        hosts.push_back(std::async(std::launch::async,
                                   [&, i] { return runHost("oficina" + std::to_string(i), "TCP", server.address()); }));
    for (int i = 0; i < kHosts; ++i) {
        const HostRun run = hosts[i].get();
        EXPECT_EQ(run.status, 0) << i << "\n" << run.output;
    }
    const std::string first = pdfWithoutDate(pdfOf("oficina0"));
    EXPECT_FALSE(first.empty());
    for (int i = 1; i < kHosts; ++i) EXPECT_TRUE(pdfWithoutDate(pdfOf("oficina" + std::to_string(i))) == first) << i;

    // Every session was logged from its start to its end, by the program and in the database.
    EXPECT_TRUE(server.waitForLog(" cerrada: ", kHosts, 30s)) << server.log();
    const std::string log = server.log();
    EXPECT_EQ(countLines(log, " abierta desde ipv4:127.0.0.1:"), kHosts) << log;
    EXPECT_EQ(countLines(log, "inicio de sesión del usuario DEMO para KNmTavix, estado 0"), kHosts) << log;
    EXPECT_EQ(countLines(log, "salida de KNmTavix"), kHosts) << log;
    EXPECT_EQ(countLines(log, "sesión " + std::to_string(kHosts) + " abierta"), 1) << log;
    EXPECT_EQ(count(database, "SELECT COUNT(*) FROM GN_SESIO") - signOnsBefore, kHosts);
    EXPECT_EQ(count(database, "SELECT COUNT(*) FROM GN_SALID") - exitsBefore, kHosts);
}

TEST_F(ServerProgram, aServerKilledDuringTheReportGivesTheDatabaseErrorAndTheModuleStaysUsable) {
    // Enough employees that the report still runs when the server dies at its fifth slip (the
    // selection assembles the first one when it opens the employees).
    TempFolder own;
    const fs::path database = own / "grande.db";
    ASSERT_EQ(runProgram({NM_DEMO_PROGRAM, "--employees", "80", "--months", "1", "--out", database.string()},
                         {{"NUBERO_DEMO_PASSWORD", kPassword}}, own / "demo.log"),
              0);
    Environment settings = serverSettings();
    settings["NUBERO_DB"] = database.string();
    ServerProcess server(settings, own / "server.log");
    ASSERT_NE(server.port(), 0);
    std::thread killer([&] {
        if (server.waitForLog(": DtsPIngresos, ", 5, 120s)) server.kill();
    });
    const HostRun run = runHost("caido", "TCP", server.address(), {{"NUBERO_DB", database.string()}});
    killer.join();

    const std::string lost = "No hay comunicación con el servidor de aplicaciones " + server.address();
    const auto error = run.output.find("[mensaje] Reporte Boleta ZELORIA: Error de base de datos: ");
    ASSERT_NE(error, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(lost, error), std::string::npos) << run.output;
    // The selection was complete; the module went on with the next action after the report, and
    // closed without a word about the server.
    EXPECT_EQ(countLines(run.output.substr(0, error), "LblNroReg: «Número de Registros : "), 1) << run.output;
    EXPECT_EQ(countLines(run.output.substr(error), "LblNroReg: «Número de Registros : "), 1) << run.output;
    EXPECT_NE(run.output.find("La aplicación sigue abierta."), std::string::npos) << run.output;
    EXPECT_EQ(run.status, 4) << run.output;  // the host's status for a run with a reported error
    EXPECT_FALSE(fs::exists(pdfOf("caido")));
}

TEST_F(ServerProgram, aHostThatDiesTakesItsSessionWithIt) {
    TempFolder own;
    const fs::path database = own / "grande.db";
    ASSERT_EQ(runProgram({NM_DEMO_PROGRAM, "--employees", "80", "--months", "1", "--out", database.string()},
                         {{"NUBERO_DEMO_PASSWORD", kPassword}}, own / "demo.log"),
              0);
    Environment settings = serverSettings();
    settings["NUBERO_DB"] = database.string();
    ServerProcess server(settings, own / "server.log");
    ASSERT_NE(server.port(), 0);
    const pid_t host = startHost("muerto", "TCP", server.address(), {{"NUBERO_DB", database.string()}});
    ASSERT_GT(host, 0);
    // Killed in the middle of its selection: it says nothing to the server.
    const bool working = server.waitForLog(": DtsPIngresos, ", 1, 120s);
    ::kill(-host, SIGKILL);
    waitForProgram(host);
    ASSERT_TRUE(working) << server.log();
    EXPECT_TRUE(server.waitForLog("sesión 1 cerrada: el cliente se desconectó", 1, 30s)) << server.log();
    EXPECT_EQ(countLines(server.log(), "salida de KNmTavix"), 0) << server.log();
}

TEST_F(ServerProgram, aServerThatCannotBeTrustedOrDoesNotAnswerStopsTheStartUpWithTheModulesError) {
    ServerProcess server(serverSettings(), *folder_ / "server.log");
    ASSERT_NE(server.port(), 0);
    TestCertificate stranger(folder_->path(), "otro");
    const HostRun refused = runHost("desconfiado", "TCP", server.address(),
                                    {{"NUBERO_SERVER_CA", stranger.certificate.string()}});
    EXPECT_NE(refused.output.find("[mensaje] Reporte Boleta ZELORIA: Error: No se pudo abrir la "
                                  "sesión: No hay comunicación con el servidor de aplicaciones " + server.address()),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.status, 4) << refused.output;

    // A server that hangs: the module gives up at the deadline instead of freezing.
    ::kill(server.pid(), SIGSTOP);
    const HostRun hung = runHost("colgado", "DCOM", server.address(), {{"NUBERO_SERVER_TIMEOUT", "1"}});
    ::kill(server.pid(), SIGCONT);
    EXPECT_NE(hung.output.find("El servidor de aplicaciones " + server.address() + " no respondió en 1 segundo"),
              std::string::npos)
        << hung.output;
    EXPECT_NE(hung.output.find("La aplicación sigue abierta."), std::string::npos) << hung.output;
    EXPECT_EQ(countLines(server.log(), " abierta desde "), 0) << server.log();
}

// Two servers in front of one PostgreSQL database serve one office: every host gets the
// embedded server's slips from either server, and the sessions and closing notices of both
// land in the database.
TEST_F(ServerProgram, twoServersOnOnePostgreSqlDatabasePrintTheEmbeddedSlips) {
    auto embedded = std::async(std::launch::async, [] { return runEmbedded(); });
    PgTestServer& pg = PgTestServer::shared();
    const DatabaseSettings database = pg.newDatabase("oficina");
    DemoOptions options;  // the options of the SQLite file above
    options.employees = 12;
    options.months = 1;
    options.password = kPassword;
    writeDemoDatabase(pg.admin("oficina"), {database.reader.user, database.writer.user}, options);

    Environment settings = serverSettings();
    settings["NUBERO_DB"] = "";
    settings["NUBERO_DB_MOTOR"] = "PG";
    settings["NUBERO_PG_SERVIDOR"] = database.reader.host;
    settings["NUBERO_PG_PUERTO"] = database.reader.port;
    settings["NUBERO_PG_BASE"] = database.reader.database;
    settings["NUBERO_PG_USUARIO_LECTURA"] = database.reader.user;
    settings["NUBERO_PG_CLAVE_LECTURA"] = database.reader.password;
    settings["NUBERO_PG_USUARIO_ESCRITURA"] = database.writer.user;
    settings["NUBERO_PG_CLAVE_ESCRITURA"] = database.writer.password;
    TempFolder logs;
    ServerProcess first(settings, logs / "primero.log");
    ServerProcess second(settings, logs / "segundo.log");
    ASSERT_NE(first.port(), 0);
    ASSERT_NE(second.port(), 0);

    const HostRun reference = embedded.get();
    ASSERT_EQ(reference.status, 0) << reference.output;

    // Two clerks on each server at once, by either of the module's ways to it.
    const std::pair<std::string, std::string> clerks[] = {
        {"TCP", first.address()}, {"DCOM", first.address()}, {"TCP", second.address()}, {"DCOM", second.address()}};
    std::vector<std::future<HostRun>> hosts;
    for (int i = 0; i < 4; ++i)
        hosts.push_back(std::async(std::launch::async, [&, i] {
            return runHost("pg" + std::to_string(i), clerks[i].first, clerks[i].second);
        }));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const HostRun run = hosts[i].get();
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("InfoBde: «    Motor :PG  Base : oficina  Servidor : " + database.reader.host +
                                  "     Protocolo: " + clerks[i].first + "»"),
                  std::string::npos)
            << run.output;
        EXPECT_TRUE(pdfWithoutDate(pdfOf("pg" + std::to_string(i))) == pdfWithoutDate(pdfOf("embebido")));
    }
    EXPECT_TRUE(first.waitForLog(" cerrada: ", 2, 30s)) << first.log();
    EXPECT_TRUE(second.waitForLog(" cerrada: ", 2, 30s)) << second.log();
    for (const ServerProcess* server : {&first, &second}) {
        EXPECT_EQ(countLines(server->log(), "inicio de sesión del usuario DEMO para KNmTavix, estado 0"), 2);
        EXPECT_EQ(server->log().find(database.writer.password), std::string::npos);
        EXPECT_EQ(server->log().find(database.reader.password), std::string::npos);
    }
    PgConnection owner(pg.admin("oficina"));
    EXPECT_EQ(owner.execOnce("SELECT COUNT(*) FROM GN_SESIO WHERE COD_USUA = 'DEMO'", {}).text(0, 0), "4");
    EXPECT_EQ(owner.execOnce("SELECT COUNT(*) FROM GN_SALID WHERE COD_PROG = 'KNmTavix'", {}).text(0, 0), "4");
}

TEST_F(ServerProgram, missingSettingsStopTheServerWithTheirReason) {
    struct Case {
        const char* variable;
        std::string value;
        std::string reason;
    };
    const Case cases[] = {
        {"NUBERO_DB", "",
         "nmtavix-appserver: No se ha configurado la base de datos del servidor de aplicaciones: defina NUBERO_DB o "
         "la clave BaseDatos"},
        {"NUBERO_TLS_KEY", "", "nmtavix-appserver: Falta la clave privada del servidor: defina NUBERO_TLS_KEY"},
        {"NUBERO_TLS_CERT", (*folder_ / "no.pem").string(),
         "nmtavix-appserver: No se puede leer el certificado " + (*folder_ / "no.pem").string()},
        {"NUBERO_DB", (*folder_ / "no.db").string(),
         "nmtavix-appserver: No existe la base de datos del servidor de aplicaciones: " + (*folder_ / "no.db").string()},
        {"NUBERO_IDLE_TIMEOUT", "media hora",
         "nmtavix-appserver: El tiempo de inactividad no es un número de segundos: media hora"},
    };
    // Each case in a process of its own at once: starting a server takes its time.
    std::vector<std::future<std::pair<int, std::string>>> runs;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        runs.push_back(std::async(std::launch::async, [&, i] {
            Environment settings = serverSettings();
            settings[cases[i].variable] = cases[i].value;
            settings["HOME"] = folder_->path().string();
            const fs::path out = *folder_ / ("arranque" + std::to_string(i) + ".log");
            const int status = runProgram({NM_APPSERVER_PROGRAM, "--config", (*folder_ / "appserver.ini").string()},
                                          settings, out, 60s);
            return std::make_pair(status, readFile(out));
        }));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].variable);
        const auto [status, output] = runs[i].get();
        EXPECT_EQ(status, 1);
        EXPECT_NE(output.find(cases[i].reason), std::string::npos) << output;
    }
}

}  // namespace
}  // namespace appserver::testing
