// nmtavix-appserver end to end: the host and the module, unchanged, against the server
// program on a loopback port, compared with the embedded server on the same database.

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "TestServer.h"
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
        HostRun run;
        run.status = runProgram(argv, env, own / "host.out");
        run.output = readFile(own / "host.out");
        return run;
    }
    static fs::path pdfOf(const std::string& name) { return *folder_ / name / "boletas.pdf"; }

    static TempFolder* folder_;
    static TestCertificate* certificate_;
};
TempFolder* ServerProgram::folder_ = nullptr;
TestCertificate* ServerProgram::certificate_ = nullptr;

TEST_F(ServerProgram, bothServerIdentitiesReachTheServerAndPrintTheEmbeddedSlips) {
    const HostRun embedded = runHost("embebido", "LOCAL", "localhost");
    ASSERT_EQ(embedded.status, 0) << embedded.output;
    ASSERT_TRUE(fs::exists(pdfOf("embebido"))) << embedded.output;

    ServerProcess server(serverSettings(), *folder_ / "server.log");
    ASSERT_NE(server.port(), 0);
    // The local server component forwards to the computer it is given; the remote data
    // module is reached directly under DCOM.
    for (const char* protocol : {"TCP", "DCOM"}) {
        SCOPED_TRACE(protocol);
        const HostRun run = runHost(protocol, protocol, server.address());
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

}  // namespace
}  // namespace appserver::testing
