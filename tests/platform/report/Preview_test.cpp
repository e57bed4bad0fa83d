/*
 * Drives the print preview as a user would and checks page movement, zoom, search, export, saving,
 * loading and printing. Most tests go through `inPreview`, which shows the report modally and runs
 * the test's steps while the preview is open. Dialogs never reach a screen: a `RecordingDialogs`
 * gives the answers queued beforehand and keeps a list of calls, from which `messages` picks the
 * message boxes. The printing tests share a fixture that starts a private CUPS daemon and points
 * the application's print server at it. Expected messages are compared word for word, so a change
 * of wording in the preview must be made here too.
 */
#include "report/Preview.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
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
    // Registered before `ShowReport`, because that call blocks until the modal result is set.
    // Showing the preview is itself recorded, so the first dialog a test opens from it is
    // `calls[1]`, not `calls[0]`.
    dialogs.answerModal([&](ui::Form& form) {
        user(dynamic_cast<report::TfrxPreviewForm&>(form));
        form.setModalResult(ui::mrCancel);
    });
    module.report().ShowReport(true);
}

// Keeps the order in which the boxes appeared; other recorded calls, such as file or print
// dialogs, are left out.
std::vector<std::string> messages(const ui::RecordingDialogs& dialogs) {
    std::vector<std::string> texts;
    for (const auto& call : dialogs.calls)
        if (call.kind == Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

// The random suffix keeps parallel runs apart. The destructor uses the `error_code` form of
// `remove_all`, since an exception thrown there would end the program.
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
    // The module's own button set lacks the navigator, and without it the page commands cannot
    // run, whatever the page.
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
        // Each step starts from the page the one before it left. Moving past either end stays on
        // that end, and a page number out of range is brought to the nearest page: 99 gives 3 and
        // -4 gives 1. `back` and `forward` are false exactly on the first and the last page.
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
        // An off-screen surface stands in for the window. The scale is in pixels per millimetre:
        // 80 / 210 fits the 210 mm width of the page into 80 pixels.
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
        // Two more pages follow the one shown, so it is the missing button, not the position, that
        // stops `Next` here.
        EXPECT_FALSE(preview.offers(PreviewCommand::Next));
        EXPECT_FALSE(preview.canRun(PreviewCommand::Next));
    });

}

TEST(Preview, zoomsToTheWholePageThePageWidthOrAFactor) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    // A set zoom makes the preview open in `Factor` mode, which the first check and the first case
    // rely on.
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
        // Scales are pixels per millimetre. A factor depends on the dpi alone: 1 at 96 dpi is 96 /
        // 25.4, about 3.78. The fitting modes leave 20 pixels free in each direction and ignore
        // the dpi. The whole page takes the smaller of the two ratios: in 800 x 600 the height
        // limits it (580 / 297 = 1.95 against 780 / 210 = 3.71), in 300 x 2000 the width does (280
        // / 210 = 1.33 against 1980 / 297 = 6.67).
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
        // A refused factor must leave the old one in force, here the 1 set by the last case.
        EXPECT_THROW(preview.setZoomFactor(0), rtl::ERangeError);
        EXPECT_THROW(preview.setZoomFactor(11), rtl::ERangeError);
        EXPECT_EQ(preview.zoomFactor(), 1);
    });
}

TEST(Preview, exportAsksForTheFileAndReportsAFileThatCannotBeWritten) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    TempDir folder;
    // Given without an extension on purpose: the export has to add ".pdf", and the page count
    // below is read from "boletas.pdf".
    const fs::path pdf = folder.path / "boletas";
    const fs::path missing = folder.path / "no" / "boletas.pdf";
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [&](report::TfrxPreviewForm& preview) {
        dialogs.answerFile(pdf.string());
        preview.Export();
        // Three exports in turn: one that succeeds, one cancelled and one into a folder that does
        // not exist. Only the last may show a message, so the single text expected below also
        // proves that success and cancelling are silent.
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
        // A skip here keeps the test body from running, but `TearDown` still runs, with `cups_`
        // and `module_` null; it must go on coping with that.
        if (!nmtest::PrivateCups::available()) GTEST_SKIP() << "a private CUPS daemon needs root";
        cups_ = std::make_unique<nmtest::PrivateCups>();
        // The server is set before the module exists, so nothing the module does can reach the
        // machine's real print service.
        os::setPrintServer(cups_->server());
        module_ = ui::createRoot<TDtmSlip>();
        module_->openEmployees(reporttest::threeEmployees());
    }
    void TearDown() override {
        // Undone in the reverse order of `SetUp`: the module goes while its server still runs, and
        // the setting is cleared before the daemon stops, so that later tests are not left
        // pointing at a dead server.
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
        // Leaving the first page shows two things at once: the print holds all three pages and not
        // just the one shown, and printing does not move the preview.
        preview.Next();
        dialogs_.answerPrinter("Planilla");
        preview.Print();
        EXPECT_EQ(preview.printCount(), 1);
        EXPECT_EQ(preview.pageNo(), 2);
        // `printTo` takes the queue by name and opens no dialog, which is why only two calls are
        // expected at the end. It returns the job number, needed to find the printed file.
        job = preview.printTo("Oficina");  // as a headless host prints
    });
    // Printing finishes in the daemon, after `Print` has returned, so the files can be read only
    // once the jobs are reported done. The daemon is new for each test, so its first job is number
    // 1.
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
    // A report that names a queue starts there even when another is the default, as in the last
    // row. "Por defecto" names no queue and leaves the choice to the default. The order of the
    // rows matters: a default stays set on the daemon for the rows after it, so the row without
    // one comes first.
    const Case cases[] = {
        {"Por defecto", "", "Archivo"},  // no default: the first queue
        {"Por defecto", "Oficina", "Oficina"},
        {"Planilla", "Oficina", "Planilla"},
    };
    for (const Case& c : cases) {
        if (!c.defaultQueue.empty()) cups_->setDefault(c.defaultQueue);
        module_->report().printOptions.printer = c.reportPrinter;
        // No printer is chosen beforehand, so the dialog is accepted with the queue it started on,
        // and each round prints one job there.
        inPreview(*module_, dialogs_, [](report::TfrxPreviewForm& preview) { preview.Print(); });
        ASSERT_FALSE(dialogs_.calls.empty());
        EXPECT_EQ(dialogs_.calls.back().kind, Kind::PrintDialog);
        EXPECT_EQ(dialogs_.calls.back().text, c.started) << c.reportPrinter << " / " << c.defaultQueue;
    }
    // Job numbers run across all the queues of the daemon, so the three rounds give 1, 2 and 3
    // although each queue receives a single job.
    EXPECT_TRUE(cups_->waitForJob("Archivo", 1));
    EXPECT_TRUE(cups_->waitForJob("Oficina", 2));
    EXPECT_TRUE(cups_->waitForJob("Planilla", 3));
}

TEST_F(PreviewPrinting, aCancelOrAFailureIsToldAndChangesNothing) {
    // No queues at all.
    inPreview(*module_, dialogs_, [](report::TfrxPreviewForm& preview) { preview.Print(); });
    cups_->addQueue("Oficina");
    cups_->addQueue("Planilla");
    // Two different failures: "Planilla" turns the job away at once, while "Bandeja" takes it and
    // then fails with a reason, which the message must repeat.
    cups_->rejectJobs("Planilla");
    cups_->addFailingQueue("Bandeja", "Sin papel en la bandeja");
    inPreview(*module_, dialogs_, [&](report::TfrxPreviewForm& preview) {
        // Page and zoom are moved off their starting values so that a reset by a failed print
        // would show in the checks below.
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
    // The first message comes from the preview opened before any queue existed; the other three
    // follow the order of the attempts in the second one.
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
    // Nothing was printed, and the job that failed on "Bandeja" does not stay behind in the queue
    // to print later.
    EXPECT_EQ(cups_->receivedCount(), 0);
    EXPECT_EQ(cups_->pendingJobs("Bandeja"), 0);
}

}  // namespace

namespace {

// Returns void because the ASSERT macros need it. A failed one leaves only this function, not the
// calling test, and the two size checks keep the indexes below in range.
void expectSamePages(const report::TfrxPreviewForm& preview, const std::vector<report::PreparedPage>& pages) {
    ASSERT_EQ(preview.pageCount(), static_cast<int>(pages.size()));
    for (int p = 1; p <= preview.pageCount(); ++p) {
        const report::PreparedPage shown = preview.page(p);
        // The preview counts pages from 1, the vector from 0.
        const report::PreparedPage& expected = pages[static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(shown.width, expected.width);
        EXPECT_EQ(shown.height, expected.height);
        ASSERT_EQ(shown.items.size(), expected.items.size()) << "page " << p;
        for (std::size_t i = 0; i < shown.items.size(); ++i) {
            const report::PreparedText& a = shown.items[i];
            const report::PreparedText& b = expected.items[i];
            // Positions are compared exactly, without a tolerance: a saved report must bring every
            // number back unchanged.
            EXPECT_EQ(std::tie(a.name, a.left, a.top, a.width, a.height, a.text, a.alignment),
                      std::tie(b.name, b.left, b.top, b.width, b.height, b.text, b.alignment));
            EXPECT_EQ(a.font, b.font);
        }
    }
}

// Binary mode keeps the bytes as they are on disk, which matters because the test cuts and extends
// them.
std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The length goes with the data, so zero bytes are written like others. The stream is a temporary
// and closes at the end of the statement, so the file is complete when the function returns.
void writeAll(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(Preview, findsATextFromThePageShownOnWithoutRegardToCase) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    module->report().previewOptions.buttons.insert(report::pbFind);
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [&](report::TfrxPreviewForm& preview) {
        using report::PreviewCommand;
        // There is nothing to repeat until a text has been searched for, even though the button is
        // offered.
        EXPECT_FALSE(preview.canRun(PreviewCommand::FindNext));
        struct Step {
            std::optional<std::string> typed;  // nothing: the user cancels
            int page;
            bool found;
            std::string message;  // the message box it adds, if any
        };
        // Each search starts on the page the last one left. "luis" is found on page 2, but not
        // again from page 3, because the search does not wrap round to the beginning. Cancelling
        // and an empty text both give false without a message and without moving.
        const Step steps[] = {
            {"luis", 2, true, ""},
            {"BEGOÑA", 3, true, ""},
            {"luis", 3, false, "No se encontró el texto «luis» desde esta página hasta la última."},
            {std::nullopt, 3, false, ""},
            {"", 3, false, ""},
        };
        int n = 0;
        for (const Step& step : steps) {
            if (step.typed) dialogs.answerText(*step.typed);
            else dialogs.answerCancel();
            // Counted before the search so that a step expecting silence can tell its own messages
            // from those of earlier steps.
            const std::size_t before = messages(dialogs).size();
            EXPECT_EQ(preview.Find(), step.found) << "step " << n;
            EXPECT_EQ(preview.pageNo(), step.page) << "step " << n;
            const std::vector<std::string> shown = messages(dialogs);
            if (step.message.empty()) EXPECT_EQ(shown.size(), before) << "step " << n;
            else EXPECT_EQ(shown.back(), step.message) << "step " << n;
            ++n;
        }
        // Find next walks every match in order, then says there are no more.
        preview.First();
        // `find` takes the text directly, where `Find` asks for it in a dialog. "e00" matches the
        // employee codes, such as E001, on all three pages.
        ASSERT_TRUE(preview.find("e00"));
        std::vector<int> pages{preview.pageNo()};
        while (preview.FindNext()) {
            // Equal page numbers are allowed, since a page can hold several matches; going back is
            // not. The limit of 100 ends the test if `FindNext` should ever start over and never
            // return false.
            ASSERT_GE(preview.pageNo(), pages.back());
            ASSERT_LT(pages.size(), 100u);
            pages.push_back(preview.pageNo());
        }
        EXPECT_EQ(pages.front(), 1);
        EXPECT_EQ(pages.back(), 3);
        EXPECT_TRUE(std::find(pages.begin(), pages.end(), 2) != pages.end());
        EXPECT_EQ(messages(dialogs).back(), "No hay más apariciones del texto «e00» hasta la última página.");
        EXPECT_EQ(preview.pageNo(), 3);
    });
    EXPECT_EQ(dialogs.calls[1].kind, Kind::InputQuery);
    EXPECT_EQ(dialogs.calls[1].caption, "Buscar");
}

TEST(Preview, aSavedReportLoadsBackWithTheSamePagesAndABadFileChangesNothing) {
    TempDir folder;
    const fs::path saved = folder.path / "boletas.nmp";
    // Declared outside the block below so that the copied pages outlive the module they came from
    // and can be compared with what another module loads.
    std::vector<report::PreparedPage> original;
    {
        auto module = ui::createRoot<TDtmSlip>();
        module->openEmployees(reporttest::threeEmployees());
        ui::RecordingDialogs dialogs;
        inPreview(*module, dialogs, [&](report::TfrxPreviewForm& preview) {
            for (int p = 1; p <= preview.pageCount(); ++p) original.push_back(preview.page(p));
            // Again without its extension: the preview has to add ".nmp", as `saved` expects. The
            // second save goes to a folder that does not exist and must be the only one to show a
            // message.
            dialogs.answerFile((folder.path / "boletas").string());
            preview.Save();
            dialogs.answerFile((folder.path / "no" / "x.nmp").string());
            preview.Save();
        });
        EXPECT_EQ(messages(dialogs), std::vector<std::string>{"No se pudo guardar el informe en «" +
                                                              (folder.path / "no" / "x.nmp").string() + "»."});
    }
    // Written whole, under its own name only.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
    const std::string bytes = readAll(saved);
    ASSERT_FALSE(bytes.empty());

    struct Bad {
        std::string name;
        std::string bytes;
        std::string message;
    };
    // The "%" is replaced by the full path of each file when the message is compared.
    const std::string notOurs = "El archivo «%» no es un informe guardado o está dañado; el informe mostrado no cambió.";
    // Derived from a good file, two of these test its length: cut in half, and with a single byte
    // too many. The content "-" is a mark for the loop below, which then creates no file, so that
    // opening it fails.
    const Bad bads[] = {
        {"hola.nmp", "hola", notOurs},
        {"corto.nmp", bytes.substr(0, bytes.size() / 2), notOurs},
        {"largo.nmp", bytes + "x", notOurs},
        {"vacio.nmp", "", notOurs},
        {"falta.nmp", "-", "No se pudo abrir el archivo «%»."},
    };
    for (const Bad& bad : bads)
        if (bad.bytes != "-") writeAll(folder.path / bad.name, bad.bytes);

    auto module = ui::createRoot<TDtmSlip>();
    // One employee gives one page, so the three pages loaded at the end cannot be mistaken for the
    // report already shown.
    module->openEmployees({reporttest::threeEmployees().front()});
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [&](report::TfrxPreviewForm& preview) {
        // Copied before the first load and compared after every bad file, so damage done by any
        // one of them is caught at that file.
        const report::PreparedPage own = preview.page(1);
        for (const Bad& bad : bads) {
            const std::string path = (folder.path / bad.name).string();
            dialogs.answerFile(path);
            preview.Load();
            std::string expected = bad.message;
            expected.replace(expected.find('%'), 1, path);
            EXPECT_EQ(messages(dialogs).back(), expected);
            expectSamePages(preview, {own});
        }
        preview.Last();
        dialogs.answerFile(saved.string());
        preview.Load();
        EXPECT_EQ(preview.pageNo(), 1);
        expectSamePages(preview, original);
    });
    // One message for each bad file and no more: the successful load says nothing.
    EXPECT_EQ(messages(dialogs).size(), std::size(bads));
}

TEST(Preview, offersTheOtherButtonsOfTheTemplate) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    // With editing off, `Edit` is still offered by its button but cannot run, which its row below
    // expects.
    module->report().previewOptions.allowEdit = false;
    module->report().previewOptions.buttons = {report::pbLoad,    report::pbSave,      report::pbFind,
                                               report::pbOutline, report::pbPageSetup, report::pbTools,
                                               report::pbEdit,    report::pbExportQuick};
    ui::RecordingDialogs dialogs;
    inPreview(*module, dialogs, [&](report::TfrxPreviewForm& preview) {
        using report::PreviewCommand;
        struct Case {
            PreviewCommand command;
            bool offered, runs;
        };
        // Being offered and being able to run are separate: `FindNext` is offered but has no
        // earlier search to repeat. `Export` is not offered, as `pbExportQuick` does not bring it
        // along.
        const Case cases[] = {
            {PreviewCommand::Load, true, true},       {PreviewCommand::Save, true, true},
            {PreviewCommand::Find, true, true},       {PreviewCommand::FindNext, true, false},
            {PreviewCommand::Outline, true, true},    {PreviewCommand::PageSetup, true, true},
            {PreviewCommand::FullScreen, true, true}, {PreviewCommand::Edit, true, false},
            {PreviewCommand::ExportQuick, true, true}, {PreviewCommand::Export, false, false},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(preview.offers(c.command), c.offered) << static_cast<int>(c.command);
            EXPECT_EQ(preview.canRun(c.command), c.runs) << static_cast<int>(c.command);
        }
        // The same command shows the outline and hides it again.
        preview.Outline();
        EXPECT_TRUE(preview.outlineVisible());
        preview.Outline();
        EXPECT_FALSE(preview.outlineVisible());
        preview.PageSetup();
    });
    // The page setup is only told, in a message box with the paper, orientation and margins of the
    // report; being the last dialog opened, it is also the last call recorded.
    EXPECT_EQ(messages(dialogs), std::vector<std::string>{
                                     "Papel: A4, 210 × 297 mm\nOrientación: vertical\n"
                                     "Márgenes: izquierdo 10 mm, derecho 10 mm, superior 10 mm, inferior 10 mm"});
    EXPECT_EQ(dialogs.calls.back().caption, "Configurar página");
}
