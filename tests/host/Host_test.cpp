/*
 * Tests the host from two sides: its command-line parser called in this process, and the finished
 * program run through a shell. The fixture writes one demo database for the whole suite into a
 * folder named after the process id, and its run helper points the child at that folder through
 * environment variables, then hands back the child's text and exit status. The tests judge a run
 * by phrases in that text, by the exit code and by the files it left on disk. Database, registry
 * file and folder are shared between runs, so a test that writes a file needs a name of its own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "host/HostOptions.h"
#include "support/PrivateCups.h"

namespace {

namespace fs = std::filesystem;

std::optional<host::HostOptions> parse(std::vector<std::string> args) {
    // The program name takes slot 0, as in a real command line. It goes in before the pointers are
    // collected, because the insertion moves the strings that argv points into. The vector is a
    // by-value copy, so those pointers hold until the call returns.
    args.insert(args.begin(), "nmtavix-host");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::ostringstream out;
    return host::parseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(HostOptions, badCommandLinesAreRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--param", "6=secreto"},
         "load parameter 6 is read from NUBERO_CLAVE, not from the command line"},
        {{"--param", "10=x"}, "a load parameter is numbered 1 to 9"},
        {{"--param", "dos"}, "--param takes N=TEXT"},
        {{"--frame", "800"}, "--frame takes WIDTHxHEIGHT"},
        {{"--do", "dance"}, "unknown action 'dance'"},
        {{"--do", "type EdtFecInicial"}, "the action 'type EdtFecInicial' lacks a value"},
        {{"--library"}, "--library needs a value"},
        {{"--whatever"}, "unknown option --whatever"},
    };
    // The message is compared whole, not by a part of it, so a change of wording in the parser
    // shows up here. A command line that is accepted reaches ADD_FAILURE, which records the
    // failure and lets the remaining cases run.
    for (const auto& c : cases) {
        try {
            parse(c.args);
            ADD_FAILURE() << c.message;
        } catch (const host::UsageError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(HostOptions, typeKeepsTheWholeTextAfterTheName) {
    // Two blanks stand between "de" and "diciembre". Splitting on every blank would give more than
    // three words or lose one of the blanks; after the name, the rest is a single word taken as it
    // stands.
    const host::Action a = host::parseAction("type EdtMensaje Pago de  diciembre");
    EXPECT_EQ(a.words, (std::vector<std::string>{"type", "EdtMensaje", "Pago de  diciembre"}));
}

// The host and the module end to end, on a demo database of their own.
class HostRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps two test programs that run at the same time out of each other's
        // database.
        folder_ = new fs::path(fs::temp_directory_path() /
                               ("nmtavix-host-test-" + std::to_string(::getpid())));
        fs::create_directories(*folder_);
        setenv("NUBERO_DEMO_PASSWORD", "clave de prueba", 1);
        // The generator takes its password from the environment variable set just above, and the
        // variable goes again once the database is written. The runs hand over the sign-on
        // password under another name, NUBERO_CLAVE.
        const std::string command = std::string(NM_DEMO_PROGRAM) + " --employees 5 --months 1 --out " +
                                    (*folder_ / "demo.db").string() + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        unsetenv("NUBERO_DEMO_PASSWORD");
    }
    static void TearDownTestSuite() {
        // The folder goes before the path object, since the path is what names it.
        fs::remove_all(*folder_);
        delete folder_;
    }

    // Runs the host with the given arguments and the password; returns what it printed.
    std::string run(const std::string& arguments, const std::string& password, int* status = nullptr) {
        // These variables are set in the test's own process and the child inherits them. Apart
        // from NUBERO_CLAVE they stay set after the run, and the next run writes them again.
        setenv("HOME", folder_->c_str(), 1);
        setenv("NUBERO_REGISTRY", (*folder_ / "registry.ini").c_str(), 1);
        setenv("NUBERO_DB", (*folder_ / "demo.db").c_str(), 1);
        setenv("NUBERO_CLAVE", password.c_str(), 1);
        // The programs it runs draw text too: the leak checker leaves fontconfig's caches alone.
        setenv("LSAN_OPTIONS", "suppressions=" NM_LSAN_SUPPRESSIONS, 1);
        // The command passes through a shell, so a caller must quote an argument that holds a
        // blank or a semicolon. Sending standard error into standard output lets the tests search
        // one text for messages of either kind.
        const std::string command = std::string(NM_HOST_PROGRAM) + " --register-server " +
                                    NM_APPSERVER_LIBRARY + " " + arguments + " 2>&1";
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 4096> buffer;
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        // The pipe has been read to its end by now. Waiting for the child before that could hang,
        // with the child blocked on a full pipe and the test blocked on the child.
        const int rc = pclose(pipe);
        unsetenv("NUBERO_CLAVE");
        if (status) *status = WEXITSTATUS(rc);
        return output;
    }

    // Shared by the runs that sign on. Parameter 5 is missing because each test chooses its own
    // user, and the text ends in a blank so that more arguments can follow directly. The quotes
    // around parameter 9 keep the shell from ending the command at the semicolon.
    static constexpr const char* kSesion =
        "--param 2=LOCAL --param 4=localhost --param 7=1C0000S --param \"9=1.0;27/12/2026\" ";
    static fs::path* folder_;
};
fs::path* HostRun::folder_ = nullptr;

TEST_F(HostRun, loadsTheModuleSignsOnAndUnloads) {
    int status = -1;
    const std::string out = run(std::string(kSesion) +
                                    "--param 5=DEMO --resize 600,800 --do \"show cmbEmpresa\" "
                                    "--do \"pick cmbEmpresa 1\" --do \"show dbtEmpresa\" --do \"show LxCmbCdgBanco\"",
                                "clave de prueba", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("Ventana del módulo: "), std::string::npos) << out;
    EXPECT_NE(out.find("cmbEmpresa: «"), std::string::npos) << out;
    EXPECT_NE(out.find("] elegido 0"), std::string::npos) << out;
    EXPECT_NE(out.find("LxCmbCdgBanco: «TODAS» [TODAS | "), std::string::npos) << out;
    EXPECT_NE(out.find("Título: Reporte Boleta ZELORIA"), std::string::npos) << out;
    // The resize above gives height first, then width. The window ends up 2 narrower and 18 lower
    // than asked: 800 - 2 = 798 and 600 - 18 = 582.
    EXPECT_NE(out.find("Tamaño: 798x582"), std::string::npos) << out;
    EXPECT_NE(out.find("La aplicación sigue abierta."), std::string::npos) << out;
    EXPECT_EQ(out.find("[mensaje]"), std::string::npos) << out;
    EXPECT_EQ(out.find("clave de prueba"), std::string::npos) << out;
}

TEST_F(HostRun, selectsTheEmployeesAndExportsOnePagePerContract) {
    const fs::path pdf = *folder_ / "boletas.pdf";
    int status = -1;
    const std::string out = run(std::string(kSesion) +
                                    "--param 5=DEMO --do \"type EdtFecInicial 01/12/2024\" "
                                    "--do \"leave EdtFecInicial\" --do \"type EdtFecFinal 31/12/2024\" "
                                    "--do \"leave EdtFecFinal\" --do \"click DBQbe1\" "
                                    "--do \"show LblNroReg\" --do \"click BitBtnPrelimin\" --pdf " +
                                    pdf.string(),
                                "clave de prueba", &status);
    EXPECT_EQ(status, 0) << out;
    const auto at = out.find("LblNroReg: «Número de Registros : ");
    ASSERT_NE(at, std::string::npos) << out;
    // The count is read from the label, not fixed here, because it depends on what the generator
    // wrote for December 2024. std::stoi stops at the first character that is no digit, so the
    // text after the number does no harm.
    const int employees = std::stoi(out.substr(at + std::string("LblNroReg: «Número de Registros : ").size()));
    EXPECT_GT(employees, 0);
    EXPECT_NE(out.find("[vista previa] Reporte Boleta ZELORIA: " + std::to_string(employees) + " páginas"),
              std::string::npos) << out;
    ASSERT_TRUE(fs::exists(pdf)) << out;
    std::string info;
    FILE* pipe = popen(("pdfinfo " + pdf.string()).c_str(), "r");
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) info.append(buffer.data(), n);
    pclose(pipe);
    // pdfinfo pads its labels to a column, so the run of blanks belongs to the text searched for.
    EXPECT_NE(info.find("Author:          FastReport"), std::string::npos) << info;
    // The newline closes the number: with 5 contracts, a report of 50 pages would otherwise pass
    // as well.
    EXPECT_NE(info.find("Pages:           " + std::to_string(employees) + "\n"), std::string::npos) << info;
}

TEST_F(HostRun, printsTheReportOnAQueueOnePagePerEmployeeAndContract) {
    if (!nmtest::PrivateCups::available()) GTEST_SKIP() << "a private CUPS daemon needs root";
    nmtest::PrivateCups cups;
    cups.addQueue("Boletas");
    // The host finds the private daemon through this inherited variable. It is removed after both
    // runs, so that later tests do not ask a daemon that ended with this one.
    setenv("CUPS_SERVER", cups.server().c_str(), 1);
    const std::string selection =
        std::string(kSesion) +
        "--param 5=DEMO --do \"type EdtFecInicial 01/12/2024\" --do \"leave EdtFecInicial\" "
        "--do \"type EdtFecFinal 31/12/2024\" --do \"leave EdtFecFinal\" --do \"click DBQbe1\" "
        "--do \"show LblNroReg\" --do \"click BitBtnPrelimin\" ";
    int status = -1;
    const std::string out = run(selection + "--print Boletas", "clave de prueba", &status);
    int refusedStatus = -1;
    // The same selection sent to a queue that was never added. The preview is made as before, so
    // the printing step is what differs between the two runs.
    const std::string refused = run(selection + "--print Ninguna", "clave de prueba", &refusedStatus);
    unsetenv("CUPS_SERVER");

    EXPECT_EQ(status, 0) << out;
    const std::string count = "LblNroReg: «Número de Registros : ";
    const auto at = out.find(count);
    ASSERT_NE(at, std::string::npos) << out;
    const int contracts = std::stoi(out.substr(at + count.size()));
    // With a single contract, a report of one page could not be told from a report of one page per
    // contract.
    EXPECT_GT(contracts, 1);
    EXPECT_NE(out.find("Impreso en «Boletas»: trabajo 1\n"), std::string::npos) << out;
    // Printing is accepted first and delivered afterwards, so the job's file is read once the job
    // has arrived.
    ASSERT_TRUE(cups.waitForJob("Boletas", 1));
    EXPECT_EQ(nmtest::pdfInfo(cups.jobFile("Boletas", 1), "Pages"), std::to_string(contracts));
    // A4 in points of 1/72 inch: 210 mm / 25.4 x 72 = 595.276 and 297 mm / 25.4 x 72 = 841.89.
    EXPECT_EQ(nmtest::pdfInfo(cups.jobFile("Boletas", 1), "Page size"), "595.276 x 841.89 pts (A4)");

    EXPECT_EQ(refusedStatus, 4) << refused;
    EXPECT_NE(refused.find("[mensaje] Reporte Boleta ZELORIA: No se pudo imprimir en «Ninguna»: la impresora no existe."),
              std::string::npos) << refused;
    // One job in total, the first run's: the refused run left nothing at the daemon.
    EXPECT_EQ(cups.receivedCount(), 1);
}

TEST_F(HostRun, refusalsReachTheTerminal) {
    struct Case {
        const char* arguments;
        const char* password;
        const char* seen;
        const char* ending;
    };
    const Case cases[] = {
        {"--param 5=DEMO", "otra", "Error al iniciar sesión: ", "La aplicación sigue abierta."},
        {"--param 5=BLOQUEADO", "clave de prueba", "[mensaje] Reporte Boleta ZELORIA: Nubero\n",
         "La aplicación pidió terminar."},
        {"--param 5=SINEMPRESA", "clave de prueba",
         "El Usuario \"SINEMPRESA\" no tiene permisos para la(s) empresa(s) del sistema.",
         "La aplicación sigue abierta."},
        {"--param 5=SOLOMENU", "clave de prueba",
         "No ha ejecutado el programa a través del Menú NUBERO HCM", "La aplicación sigue abierta."},
    };
    // One name serves the four cases. Each checks that the file is absent, so a file written by
    // one case cannot pass unnoticed into the next.
    const fs::path pdf = *folder_ / "rechazo.pdf";
    for (const auto& c : cases) {
        // The user goes on to the preview, which must not be exported after a refusal.
        int status = 0;
        const std::string out = run(std::string(kSesion) + c.arguments +
                                        " --do \"click BitBtnPrelimin\" --pdf " + pdf.string(),
                                    c.password, &status);
        EXPECT_NE(out.find(c.seen), std::string::npos) << c.arguments << "\n" << out;
        EXPECT_NE(out.find(c.ending), std::string::npos) << c.arguments << "\n" << out;
        EXPECT_NE(status, 0) << c.arguments << "\n" << out;
        EXPECT_FALSE(fs::exists(pdf)) << c.arguments << "\n" << out;
        EXPECT_EQ(out.find("PDF escrito"), std::string::npos) << c.arguments << "\n" << out;
    }
    // The search looks for the name inside each entry, so a leftover such as a partial file with a
    // suffix after "rechazo.pdf" is found too.
    for (const auto& entry : fs::directory_iterator(*folder_))
        EXPECT_EQ(entry.path().filename().string().find("rechazo.pdf"), std::string::npos)
            << entry.path();
}

TEST_F(HostRun, anExportAskedForWithoutAPreviewFails) {
    const fs::path png = *folder_ / "sin-vista.png";
    int status = 0;
    // No action clicks BitBtnPrelimin here, so there is no preview to export. The status starts at
    // 0 above, so a value that was never filled in would fail the comparison with 5.
    const std::string out = run(std::string(kSesion) + "--param 5=DEMO --png " + png.string(),
                                "clave de prueba", &status);
    EXPECT_EQ(status, 5) << out;
    EXPECT_FALSE(fs::exists(png)) << out;
}

TEST_F(HostRun, aFailedStartUpWithoutTheErrorLibraryEndsTheLoadWithoutAWindow) {
    // The platform library alone in a folder of its own: the module looks for the suite's
    // helper libraries beside it and finds no error library there.
    const fs::path libraries = *folder_ / "sin-zeberror";
    fs::create_directories(libraries);
    const fs::path platform = fs::path(NM_APPSERVER_LIBRARY).parent_path() / "libnmplatform.so";
    fs::copy_file(platform, libraries / "libnmplatform.so", fs::copy_options::overwrite_existing);
    // Puts the folder with the lone copy on the dynamic loader's search path for this run. It is
    // taken off again right after, or the programs of later tests would look there too.
    setenv("LD_LIBRARY_PATH", libraries.c_str(), 1);
    int status = 0;
    // The wrong password is what makes the start-up fail: the error it raises needs the error
    // library, which the module then cannot find.
    const std::string out = run(std::string(kSesion) + "--param 5=DEMO --library " NM_MODULE_LIBRARY,
                                "otra", &status);
    unsetenv("LD_LIBRARY_PATH");
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("No se ha sido posible cargar la librería de Errores: ZebError.dll."),
              std::string::npos) << out;
    EXPECT_NE(out.find("El módulo no devolvió ninguna ventana."), std::string::npos) << out;
    // In a build with the sanitizer, a memory error while the half-made load is taken down would
    // print this word.
    EXPECT_EQ(out.find("AddressSanitizer"), std::string::npos) << out;
}

}  // namespace
