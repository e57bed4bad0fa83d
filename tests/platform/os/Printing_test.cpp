/*
 * Drives the printing functions against a private CUPS daemon, so that real queues and jobs are
 * used without touching the machine's own printers. The fixture starts the daemon and points the
 * os layer at it before each test, then undoes both. Tests prepare queues through the daemon
 * object, call the os functions, and look at the daemon again to see what arrived. The failure
 * tests check the exact message and also that no job is left waiting.
 */
#include "os/Printing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/os/OsTestSupport.h"
#include "support/ExpectThrowMsg.h"
#include "support/PrivateCups.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that the comparison with the printed document is byte for byte.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A print service of the test's own, used by the os layer for as long as it lives.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here also skips the test body, but TearDown still runs, with cups_ still null.
        if (!nmtest::PrivateCups::available()) GTEST_SKIP() << "a private CUPS daemon needs root";
        cups_ = std::make_unique<nmtest::PrivateCups>();
        os::setPrintServer(cups_->server());
    }
    void TearDown() override {
        // The os layer is turned away from the private server before that server is stopped, so it
        // is not left pointing at a dead one.
        os::setPrintServer({});
        cups_.reset();
    }
    std::unique_ptr<nmtest::PrivateCups> cups_;
    os::test::TempDir folder_;
};

TEST_F(Printing, listsTheQueuesByNameWithTheDefaultAndWhetherTheyTakeJobs) {
    EXPECT_TRUE(os::printQueues().empty());
    cups_->addQueue("Oficina", "Impresora de la oficina");
    cups_->addQueue("Archivo");
    cups_->setDefault("Oficina");
    cups_->rejectJobs("Archivo");
    const std::vector<os::PrintQueue> queues = os::printQueues();
    ASSERT_EQ(queues.size(), 2u);
    // Archivo was added second but comes first, which shows that the list is ordered by name and
    // not by creation.
    EXPECT_EQ(queues[0].name, "Archivo");
    EXPECT_FALSE(queues[0].isDefault);
    EXPECT_FALSE(queues[0].acceptingJobs);
    EXPECT_EQ(queues[1].name, "Oficina");
    EXPECT_EQ(queues[1].description, "Impresora de la oficina");
    EXPECT_TRUE(queues[1].isDefault);
    EXPECT_TRUE(queues[1].acceptingJobs);
}

TEST_F(Printing, theDocumentReachesTheQueueWhole) {
    cups_->addQueue("Oficina");
    const fs::path pdf = folder_ / "boletas.pdf";
    std::string document = "%PDF-1.4\n";
    // The 20000 lines make a document of about 229 KB, large enough that a transfer cut off after
    // a first block would show in the comparison.
    for (int i = 0; i < 20000; ++i) document += "linea " + std::to_string(i) + "\n";
    document += "%%EOF\n";
    // The temporary stream closes at the end of this statement, so the whole document is on disk
    // before it is printed.
    std::ofstream(pdf, std::ios::binary) << document;

    const int job = os::printPdf("Oficina", pdf, "Reporte Boleta ZELORIA");
    EXPECT_GT(job, 0);
    // The wait must come before the file is read, since printPdf returns a job number and the job
    // may still be in progress.
    ASSERT_TRUE(cups_->waitForJob("Oficina", job));
    EXPECT_EQ(contents(cups_->jobFile("Oficina", job)), document);
}

TEST_F(Printing, aRefusedJobSaysWhichQueueAndWhyAndLeavesNothing) {
    cups_->addQueue("Oficina");
    cups_->addQueue("Archivo");
    cups_->rejectJobs("Archivo");
    cups_->addQueue("Detenida");
    cups_->disableQueue("Detenida", "En mantenimiento");
    const fs::path pdf = folder_ / "boletas.pdf";
    std::ofstream(pdf) << "%PDF-1.4\n%%EOF\n";

    struct Case {
        std::string queue;
        fs::path file;
        std::string message;
    };
    // The first three cases use a readable file and differ in the queue; the last uses a working
    // queue, so the missing file is its only cause of failure. A stopped queue also passes on the
    // reason given when it was disabled.
    const Case cases[] = {
        {"Ninguna", pdf, "No se pudo imprimir en «Ninguna»: la impresora no existe."},
        {"Archivo", pdf, "No se pudo imprimir en «Archivo»: la impresora no acepta trabajos."},
        {"Detenida", pdf, "No se pudo imprimir en «Detenida»: la impresora está detenida (En mantenimiento)."},
        {"Oficina", folder_ / "falta.pdf", "No se puede leer el archivo \"" + (folder_ / "falta.pdf").string() + "\"."},
    };
    for (const Case& c : cases) EXPECT_THROW_MSG(os::printPdf(c.queue, c.file, "boletas"), os::EPrintError, c.message);
    // Checked after all the cases, so a job let through by any one of them would show here.
    EXPECT_EQ(cups_->receivedCount(), 0);
    EXPECT_EQ(cups_->pendingJobs("Detenida"), 0);
}

TEST_F(Printing, aPrinterThatFailsTheJobSaysWhyAndKeepsNoJob) {
    cups_->addFailingQueue("Bandeja", "Sin papel en la bandeja");
    const fs::path pdf = folder_ / "boletas.pdf";
    std::ofstream(pdf) << "%PDF-1.4\n%%EOF\n";
    // The queue exists and has not been told to reject jobs, so the error comes from the printing
    // itself. The printer's own text must therefore find its way back into the exception.
    EXPECT_THROW_MSG(os::printPdf("Bandeja", pdf, "boletas"), os::EPrintError,
                     "No se pudo imprimir en «Bandeja»: Sin papel en la bandeja");
    EXPECT_EQ(cups_->receivedCount(), 0);
    EXPECT_EQ(cups_->pendingJobs("Bandeja"), 0);
}

TEST_F(Printing, aServiceThatIsNotThereIsAClearError) {
    // The address is copied first because the next line destroys the object that supplies it, and
    // the expected messages still need it.
    const std::string server = cups_->server();
    cups_.reset();  // stopped: nothing listens on its port any more
    const fs::path pdf = folder_ / "boletas.pdf";
    std::ofstream(pdf) << "%PDF-1.4\n%%EOF\n";
    EXPECT_THROW_MSG(os::printQueues(), os::EPrintError,
                     "No se puede conectar con el servicio de impresión (" + server + ").");
    EXPECT_THROW_MSG(os::printPdf("Oficina", pdf, "boletas"), os::EPrintError,
                     "No se puede conectar con el servicio de impresión (" + server + ").");
}

}  // namespace
