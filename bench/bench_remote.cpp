// The month-end run of an office through nmtavix-appserver beside the embedded server: the
// host selecting December's employees of a 1,000-employee database and exporting their slips
// to PDF, and the round trip of single requests, each on the embedded server and through the
// server program on a loopback port with TLS, on SQLite and on a PostgreSQL server of its own.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "PgTestServer.h"
#include "appserver/DemoDatabase.h"
#include "appserver/LocalServer.h"
#include "data/remote/RemoteAppServer.h"
#include "rtl/DateTime.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using rtl::Variant;

constexpr const char* kPassword = "clave de medida";
constexpr int kEmployees = 1000;

// Also used on a log that is still being written: it returns what is there so far, or an empty
// string when the file does not exist yet.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a program with extra environment, its output into a file; its pid.
pid_t spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra,
            const fs::path& output) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const auto& [k, v] : extra) env.push_back(k + "=" + v);
    // Pointers are collected only once env is complete. Adding a string later could move the
    // others in memory and leave these pointers dangling.
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The order counts: standard output is opened on the file first, and then standard error is
    // made a copy of it.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // posix_spawn returns its error directly. A failure becomes -1, which stopServer ignores. The
    // program must be given as a path, as PATH is not searched.
    if (posix_spawn(&pid, args[0], &files, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Starts the server program with the settings and waits until it listens; its address.
std::string startServer(const fs::path& folder, const std::string& name, std::map<std::string, std::string> settings,
                        pid_t& pid) {
    settings["NUBERO_TLS_CERT"] = (folder / "servidor.pem").string();
    settings["NUBERO_TLS_KEY"] = (folder / "servidor.key").string();
    // Port 0 lets the system choose a free one, so the SQLite and PostgreSQL servers can run side
    // by side. The real port is learnt from the log.
    settings["NUBERO_LISTEN"] = "127.0.0.1:0";
    const fs::path log = folder / (name + ".log");
    pid = spawn({NM_APPSERVER_PROGRAM, "--config", (folder / "appserver.ini").string()}, settings, log);
    // Depends on the wording of the server's log line; if that changes, the wait below runs out
    // although the server is up.
    const std::regex listening("escucha en (127\\.0\\.0\\.1:[0-9]+)");
    // 3000 tries with a pause of 10 ms give the server about 30 seconds.
    for (int i = 0; i < 3000; ++i) {
        std::smatch m;
        const std::string text = readFile(log);
        // The match points into text, so the address is copied into the returned string while text
        // still exists.
        if (std::regex_search(text, m, listening)) return m[1];
        std::this_thread::sleep_for(10ms);
    }
    throw std::runtime_error("the server did not start:\n" + readFile(log));
}

void stopServer(pid_t pid) {
    // Needed because kill treats such values specially: -1 would signal every process that this
    // user may signal, and 0 the whole process group.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Waits for the real end, so that the caller can go on to remove the database and the folder.
    waitpid(pid, nullptr, 0);
}

// One office for the whole program: the database, a certificate and the server program,
// on SQLite and on PostgreSQL.
struct Office {
    fs::path folder;
    fs::path database;
    fs::path certificate;
    std::string address;
    std::string pgAddress;
    // -1 means not started, for both process ids.
    pid_t server = -1;
    pid_t pgServer = -1;
    std::unique_ptr<appserver::testing::PgTestServer> pg;

    // The order follows the needs: the folder, the database and the certificate must exist before
    // the first server starts, and the PostgreSQL database must be filled before the second one
    // does.
    Office() {
        folder = fs::temp_directory_path() / ("nmtavix-bench-remote-" + std::to_string(getpid()));
        fs::create_directories(folder);
        database = folder / "oficina.db";
        appserver::DemoOptions options;
        options.employees = kEmployees;
        options.months = 1;
        options.password = kPassword;
        appserver::writeDemoDatabase(database, options, appserver::Overwrite::Yes);
        certificate = folder / "servidor.pem";
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost"
            " -addext subjectAltName=IP:127.0.0.1 -keyout " + (folder / "servidor.key").string() + " -out " +
            certificate.string() + " > /dev/null 2>&1";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl failed");
        address = startServer(folder, "sqlite", {{"NUBERO_DB", database.string()}}, server);

        pg = std::make_unique<appserver::testing::PgTestServer>();
        const appserver::DatabaseSettings settings = pg->newDatabase("oficina");
        // Written through the administrator's connection, with the names of the reading and
        // writing users that the server program is given below.
        appserver::writeDemoDatabase(pg->admin("oficina"), {settings.reader.user, settings.writer.user}, options);
        pgAddress = startServer(folder, "pg",
                                {{"NUBERO_DB_MOTOR", "PG"},
                                 {"NUBERO_PG_SERVIDOR", settings.reader.host},
                                 {"NUBERO_PG_PUERTO", settings.reader.port},
                                 {"NUBERO_PG_BASE", settings.reader.database},
                                 {"NUBERO_PG_USUARIO_LECTURA", settings.reader.user},
                                 {"NUBERO_PG_CLAVE_LECTURA", settings.reader.password},
                                 {"NUBERO_PG_USUARIO_ESCRITURA", settings.writer.user},
                                 {"NUBERO_PG_CLAVE_ESCRITURA", settings.writer.password}},
                                pgServer);
    }
    ~Office() {
        // The reverse of the construction: the server programs go first, then the PostgreSQL
        // server that one of them uses, and the files last.
        stopServer(server);
        stopServer(pgServer);
        pg.reset();
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // The host's whole run: sign-on, December's selection, the report exported to PDF.
    void runHost(const std::string& protocol, const std::string& computer) const {
        // A folder per way of running, for example "LOCALlocalhost", so that registry, home folder
        // and PDF of one way do not mix with another's.
        const fs::path own = folder / (protocol + computer);
        fs::create_directories(own);
        // The same steps for all ways; just the protocol and the computer differ, so the times can
        // be compared. Registering the library is part of each run and therefore of its time.
        const pid_t host = spawn(
            {NM_HOST_PROGRAM, "--register-server", NM_APPSERVER_LIBRARY, "--param", "2=" + protocol, "--param",
             "4=" + computer, "--param", "5=DEMO", "--param", "7=1C0000S", "--param", "9=1.0;27/12/2026", "--do",
             "type EdtFecInicial 01/12/2024", "--do", "leave EdtFecInicial", "--do", "type EdtFecFinal 31/12/2024",
             "--do", "leave EdtFecFinal", "--do", "click DBQbe1", "--do", "click BitBtnPrelimin", "--pdf",
             (own / "boletas.pdf").string()},
            {{"HOME", own.string()},
             {"NUBERO_REGISTRY", (own / "registry.ini").string()},
             {"NUBERO_DB", database.string()},
             {"NUBERO_CLAVE", kPassword},
             {"NUBERO_SERVER_CA", certificate.string()}},
            own / "host.out");
        int status = -1;
        waitpid(host, &status, 0);
        // The exit code has a meaning only after a normal exit, so the first test also catches a
        // host that was ended by a signal.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the host failed:\n" + readFile(own / "host.out"));
    }
};

Office& office() {
    // Built at the first use, so a run whose filter selects nothing here starts no servers, and
    // taken down at the program's normal end.
    static Office instance;
    return instance;
}

enum class Way { Embedded, Server, ServerOnPostgreSql };

void BM_MonthRun(benchmark::State& state, Way way) {
    // Outside the loop, so that the first benchmark does not time the making of the databases and
    // the start of the servers.
    const Office& o = office();
    for (auto _ : state) {
        if (way == Way::Server) o.runHost("TCP", o.address);
        else if (way == Way::ServerOnPostgreSql) o.runHost("TCP", o.pgAddress);
        else o.runHost("LOCAL", "localhost");
    }
    state.counters["employees"] = kEmployees;
}
// Real time is needed because the work happens in other processes: this one mostly waits and uses
// hardly any processor time itself. A fixed count of three keeps the long runs bounded.
BENCHMARK_CAPTURE(BM_MonthRun, embedded, Way::Embedded)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_MonthRun, server, Way::Server)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(BM_MonthRun, server_pg, Way::ServerOnPostgreSql)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(3);

// A signed-on session on either server.
std::shared_ptr<data::AppServer> session(Way way) {
    const Office& o = office();
    std::shared_ptr<data::AppServer> server;
    if (way != Way::Embedded) {
        data::ServerIdentity identity;
        identity.computerName = way == Way::Server ? o.address : o.pgAddress;
        data::remote::ClientSettings settings;
        // The office's self-signed certificate is its own authority, and without it the client
        // would have nothing to check the server against.
        settings.authorityFile = o.certificate;
        server = std::make_shared<data::remote::RemoteAppServer>(identity, settings);
    } else {
        server = std::make_shared<appserver::LocalServer>(o.database);
    }
    // Three arguments in a named vector, as invoke takes a span of modifiable variants; the first
    // holds the sign-on values by position.
    std::vector<Variant> login = {
        Variant(rtl::VarArray(std::vector<Variant>{Variant(""), Variant("DEMO"), Variant(kPassword), Variant("C"),
                                                   Variant(1), Variant("KNmTavix"), Variant(""), Variant("")})),
        Variant(rtl::VarArray()), Variant("")};
    server->invoke("ProgramLogin", login);
    return server;
}

data::RequestParam param(const char* name, data::FieldType type, Variant value) {
    return {name, type, data::ParamType::Input, std::move(value)};
}

// One row lookup, as each employee row runs a dozen.
void BM_RowLookup(benchmark::State& state, Way way) {
    // Connecting and signing on happen here, ahead of the loop, so an iteration is one request on
    // a session already open.
    auto server = session(way);
    const data::ProviderRequest request{"DtsPBiCargo", "",
                                        {param("P_COD_EMPR", data::FieldType::Smallint, Variant::smallint(1)),
                                         param("P_COD_CARG", data::FieldType::String, Variant("GG001"))}};
    // Keeps the compiler from dropping a result that nothing else reads.
    for (auto _ : state) benchmark::DoNotOptimize(server->getRecords(request));
}
BENCHMARK_CAPTURE(BM_RowLookup, embedded, Way::Embedded)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RowLookup, server, Way::Server)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RowLookup, server_pg, Way::ServerOnPostgreSql)->Unit(benchmark::kMicrosecond);

// The month's employees in one packet.
void BM_EmployeesPacket(benchmark::State& state, Way way) {
    auto server = session(way);
    const data::ProviderRequest request{
        "DtsPNmContr", "",
        {param("FEC_INIC", data::FieldType::DateTime, Variant::date(rtl::encodeDate(2024, 12, 1))),
         param("FEC_FINA", data::FieldType::DateTime, Variant::date(rtl::encodeDate(2024, 12, 31)))}};
    std::size_t rows = 0;
    // The packet is built, and for the server ways also carried over the connection and read back,
    // in every iteration. The row count of the last one is reported, so that differing ways can be
    // seen to return the same amount.
    for (auto _ : state) rows = server->getRecords(request).rows.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK_CAPTURE(BM_EmployeesPacket, embedded, Way::Embedded)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmployeesPacket, server, Way::Server)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmployeesPacket, server_pg, Way::ServerOnPostgreSql)->Unit(benchmark::kMillisecond);

}  // namespace
