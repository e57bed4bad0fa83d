#include "report/Preview.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "ReportModule_support.h"
#include "os/Printing.h"
#include "report/Report.h"
#include "rtl/Exceptions.h"
#include "support/PrivateCups.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace {

namespace fs = std::filesystem;
using reporttest::TDtmSlip;
using Kind = ui::RecordingDialogs::Kind;

// Shows the three employees' report and lets `user` work in its preview.
void inPreview(TDtmSlip& module, ui::RecordingDialogs& dialogs,
               const std::function<void(report::TfrxPreviewForm&)>& user) {
    dialogs.answerModal([&](ui::Form& form) {
        user(dynamic_cast<report::TfrxPreviewForm&>(form));
        form.setModalResult(ui::mrCancel);
    });
    module.report().ShowReport(true);
}

std::vector<std::string> messages(const ui::RecordingDialogs& dialogs) {
    std::vector<std::string> texts;
    for (const auto& call : dialogs.calls)
        if (call.kind == Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("nm_preview_" + std::to_string(std::random_device{}()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

TEST(Preview, movesThroughThePagesAndNamesThePageShown) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    module->report().previewOptions.buttons.insert(report::pbNavigator);
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [](report::TfrxPreviewForm& preview) {
        using report::PreviewCommand;
        struct Step {
            std::function<void()> command;
            int page;
            std::string text;
            bool back;
            bool forward;
        };
        const Step steps[] = {
            {[] {}, 1, "Página 1 de 3", false, true},
            {[&] { preview.Next(); }, 2, "Página 2 de 3", true, true},
            {[&] { preview.Last(); }, 3, "Página 3 de 3", true, false},
            {[&] { preview.Next(); }, 3, "Página 3 de 3", true, false},
            {[&] { preview.Prior(); }, 2, "Página 2 de 3", true, true},
            {[&] { preview.First(); }, 1, "Página 1 de 3", false, true},
            {[&] { preview.Prior(); }, 1, "Página 1 de 3", false, true},
            {[&] { preview.setPageNo(99); }, 3, "Página 3 de 3", true, false},
            {[&] { preview.setPageNo(-4); }, 1, "Página 1 de 3", false, true},
        };
        int n = 0;
        for (const Step& step : steps) {
            step.command();
            EXPECT_EQ(preview.pageNo(), step.page) << "step " << n;
            EXPECT_EQ(preview.pageNumberText(), step.text) << "step " << n;
            EXPECT_EQ(preview.canRun(PreviewCommand::First), step.back) << "step " << n;
            EXPECT_EQ(preview.canRun(PreviewCommand::Prior), step.back) << "step " << n;
            EXPECT_EQ(preview.canRun(PreviewCommand::Next), step.forward) << "step " << n;
            EXPECT_EQ(preview.canRun(PreviewCommand::Last), step.forward) << "step " << n;
            ++n;
        }
        // Nothing is drawn until a window asks for the page it shows.
        EXPECT_EQ(preview.pagesDrawn(), 0);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 80, 112);
        cairo_t* cr = cairo_create(surface);
        preview.drawPage(cr, preview.pageNo(), 80 / 210.0);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        EXPECT_EQ(preview.pagesDrawn(), 1);
    });
}

TEST(Preview, offersTheButtonsOfTheReportOnly) {
    auto module = ui::createRoot<TDtmSlip>();  // buttons [pbPrint, pbExport, pbZoom]
    module->openEmployees(reporttest::threeEmployees());
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [](report::TfrxPreviewForm& preview) {
        using report::PreviewCommand;
        EXPECT_TRUE(preview.offers(PreviewCommand::Print));
        EXPECT_TRUE(preview.offers(PreviewCommand::Export));
        EXPECT_TRUE(preview.offers(PreviewCommand::Zoom));
        EXPECT_FALSE(preview.offers(PreviewCommand::Next));
        EXPECT_FALSE(preview.canRun(PreviewCommand::Next));
    });

}

TEST(Preview, zoomsToTheWholePageThePageWidthOrAFactor) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    module->report().previewOptions.zoom = 1.0;
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [](report::TfrxPreviewForm& preview) {
        using report::PreviewZoom;
        EXPECT_EQ(preview.zoomMode(), PreviewZoom::Factor);
        struct Case {
            std::function<void()> choose;
            int width, height;
            double dpi;
            double scale;
        };
        const Case cases[] = {
            {[] {}, 800, 600, 96, 96 / 25.4},
            {[&] { preview.setZoomMode(PreviewZoom::PageWidth); }, 800, 600, 96, 780 / 210.0},
            {[&] { preview.setZoomMode(PreviewZoom::WholePage); }, 800, 600, 96, 580 / 297.0},
            {[&] { preview.setZoomMode(PreviewZoom::WholePage); }, 300, 2000, 96, 280 / 210.0},
            {[&] { preview.setZoomFactor(2); }, 800, 600, 96, 2 * 96 / 25.4},
            {[&] { preview.setZoomFactor(1); }, 800, 600, 120, 120 / 25.4},
        };
        for (const Case& c : cases) {
            c.choose();
            EXPECT_NEAR(preview.pixelsPerMillimetre(c.width, c.height, c.dpi), c.scale, 1e-9)
                << c.width << "x" << c.height;
        }
        EXPECT_THROW(preview.setZoomFactor(0), rtl::ERangeError);
        EXPECT_THROW(preview.setZoomFactor(11), rtl::ERangeError);
        EXPECT_EQ(preview.zoomFactor(), 1);
    });
}

TEST(Preview, exportAsksForTheFileAndReportsAFileThatCannotBeWritten) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    TempDir folder;
    const fs::path pdf = folder.path / "boletas";
    const fs::path missing = folder.path / "no" / "boletas.pdf";
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [&](report::TfrxPreviewForm& preview) {
        dialogs.answerFile(pdf.string());
        preview.Export();
        dialogs.answerCancel();
        preview.Export();
        dialogs.answerFile(missing.string());
        preview.Export();
    });
    EXPECT_EQ(nmtest::pdfInfo(folder.path / "boletas.pdf", "Pages"), "3");
    EXPECT_EQ(dialogs.calls[1].kind, Kind::SaveDialog);
    EXPECT_EQ(dialogs.calls[1].caption, "Exportar a PDF");
    EXPECT_EQ(messages(dialogs), std::vector<std::string>{"No se pudo exportar a PDF: Cannot create file \"" +
                                                          missing.string() + "\""});
    EXPECT_FALSE(fs::exists(missing));
}

// The preview's printing, on a print service of the test's own.
class PreviewPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        if (!nmtest::PrivateCups::available()) GTEST_SKIP() << "a private CUPS daemon needs root";
        cups_ = std::make_unique<nmtest::PrivateCups>();
        os::setPrintServer(cups_->server());
        module_ = ui::createRoot<TDtmSlip>();
        module_->openEmployees(reporttest::threeEmployees());
    }
    void TearDown() override {
        module_.reset();
        os::setPrintServer({});
        cups_.reset();
        ui::application().reset();
    }
    std::unique_ptr<nmtest::PrivateCups> cups_;
    ui::RootPtr<TDtmSlip> module_;
    ui::RecordingDialogs dialogs_;
};

TEST_F(PreviewPrinting, theChosenQueueGetsTheSamePagesAsTheExport) {
    cups_->addQueue("Oficina");
    cups_->addQueue("Planilla");
    cups_->setDefault("Oficina");
    int job = 0;
    inPreview(*module_, dialogs_, [&](report::TfrxPreviewForm& preview) {
        preview.Next();
        dialogs_.answerPrinter("Planilla");
        preview.Print();
        EXPECT_EQ(preview.printCount(), 1);
        EXPECT_EQ(preview.pageNo(), 2);
        job = preview.printTo("Oficina");  // as a headless host prints
    });
    ASSERT_TRUE(cups_->waitForJob("Planilla", 1));
    ASSERT_TRUE(cups_->waitForJob("Oficina", job));
    for (const fs::path& printed : {cups_->jobFile("Planilla", 1), cups_->jobFile("Oficina", job)}) {
        EXPECT_EQ(nmtest::pdfInfo(printed, "Pages"), "3");
        EXPECT_EQ(nmtest::pdfInfo(printed, "Page size"), "595.276 x 841.89 pts (A4)");
        EXPECT_EQ(nmtest::pdfInfo(printed, "Author"), "FastReport");
    }
    ASSERT_EQ(dialogs_.calls.size(), 2u);
    EXPECT_EQ(dialogs_.calls[1].kind, Kind::PrintDialog);
    EXPECT_EQ(dialogs_.calls[1].text, "Planilla");
    EXPECT_TRUE(messages(dialogs_).empty());
}

TEST_F(PreviewPrinting, theDialogStartsOnTheReportsPrinterElseOnTheDefault) {
    cups_->addQueue("Archivo");
    cups_->addQueue("Oficina");
    cups_->addQueue("Planilla");
    struct Case {
        std::string reportPrinter;
        std::string defaultQueue;
        std::string started;
    };
    const Case cases[] = {
        {"Por defecto", "", "Archivo"},  // no default: the first queue
        {"Por defecto", "Oficina", "Oficina"},
        {"Planilla", "Oficina", "Planilla"},
    };
    for (const Case& c : cases) {
        if (!c.defaultQueue.empty()) cups_->setDefault(c.defaultQueue);
        module_->report().printOptions.printer = c.reportPrinter;
        inPreview(*module_, dialogs_, [](report::TfrxPreviewForm& preview) { preview.Print(); });
        ASSERT_FALSE(dialogs_.calls.empty());
        EXPECT_EQ(dialogs_.calls.back().kind, Kind::PrintDialog);
        EXPECT_EQ(dialogs_.calls.back().text, c.started) << c.reportPrinter << " / " << c.defaultQueue;
    }
    EXPECT_TRUE(cups_->waitForJob("Archivo", 1));
    EXPECT_TRUE(cups_->waitForJob("Oficina", 2));
    EXPECT_TRUE(cups_->waitForJob("Planilla", 3));
}

TEST_F(PreviewPrinting, aCancelOrAFailureIsToldAndChangesNothing) {
    // No queues at all.
    inPreview(*module_, dialogs_, [](report::TfrxPreviewForm& preview) { preview.Print(); });
    cups_->addQueue("Oficina");
    cups_->addQueue("Planilla");
    cups_->rejectJobs("Planilla");
    cups_->addFailingQueue("Bandeja", "Sin papel en la bandeja");
    inPreview(*module_, dialogs_, [&](report::TfrxPreviewForm& preview) {
        preview.Last();
        preview.setZoomMode(report::PreviewZoom::WholePage);
        dialogs_.answerCancel();
        preview.Print();
        dialogs_.answerPrinter("Planilla");
        preview.Print();
        dialogs_.answerPrinter("Bandeja");
        preview.Print();
        EXPECT_EQ(preview.printCount(), 0);
        EXPECT_EQ(preview.pageNo(), 3);
        EXPECT_EQ(preview.zoomMode(), report::PreviewZoom::WholePage);
    });
    EXPECT_EQ(messages(dialogs_), (std::vector<std::string>{
                                      "No hay ninguna impresora instalada.",
                                      "Impresión cancelada: no se imprimió nada.",
                                      "No se pudo imprimir en «Planilla»: la impresora no acepta trabajos.",
                                      "No se pudo imprimir en «Bandeja»: Sin papel en la bandeja",
                                  }));
    for (const auto& call : dialogs_.calls) {
        if (call.kind == Kind::MessageBox) {
            EXPECT_EQ(call.caption, "Reporte Boleta ZELORIA");
        }
    }
    EXPECT_EQ(cups_->receivedCount(), 0);
    EXPECT_EQ(cups_->pendingJobs("Bandeja"), 0);
}

}  // namespace
