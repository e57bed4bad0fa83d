/*
 * Runs the report engine over a slip module whose definition is read from text. Most tests create
 * the module, open a dataset of employees, prepare the report and then look up memos by name on
 * the prepared pages to compare text and position. Others damage the definition or a memo's
 * expression and compare the exact error message. The last two show the preview with recorded
 * dialogs in place of a real window, and use handlers on the application and the report to follow
 * the order of events.
 */
#include "report/Report.h"

#include <gtest/gtest.h>

#include "ReportModule_support.h"
#include "rtl/Exceptions.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace {

using reporttest::TDtmSlip;

// Throws with the memo's name when the page lacks it, so a missing text fails the test clearly
// instead of through a null pointer. The result refers to the found text, so callers keep the page
// in a local variable while they use it.
const report::PreparedText& item(const report::PreparedPage& page, const std::string& memo) {
    const report::PreparedText* found = page.find(memo);
    if (!found) throw std::runtime_error("no text of " + memo);
    return *found;
}

TEST(Report, definitionKeepsTheTemplateUnderTheReport) {
    auto module = ui::createRoot<TDtmSlip>();
    report::TfrxReport& rep = module->report();
    EXPECT_EQ(module->findComponent("Page1"), nullptr);  // the root owns the report only
    ASSERT_EQ(rep.pages().size(), 1u);
    auto bands = rep.pages()[0]->bands();
    ASSERT_EQ(bands.size(), 3u);
    // The master band's Child property, a name in the definition, has been resolved to the band
    // object that follows it.
    EXPECT_EQ(bands[1]->child(), bands[2]);
    EXPECT_EQ(rep.dataSets(), std::vector<report::TfrxDBDataset*>{&module->get<report::TfrxDBDataset>("frxDBQryEmpl")});
    // A category heading is an entry in the variable list itself, and the variable after it
    // carries that heading's name as its category.
    ASSERT_EQ(rep.variables().size(), 3u);
    EXPECT_TRUE(rep.variables()[0].isCategory());
    EXPECT_EQ(rep.variables()[1].category, "Reporte");
    EXPECT_TRUE(rep.variables()[1].value.isNull());
    EXPECT_FALSE(rep.previewOptions.allowEdit);
    EXPECT_EQ(rep.printOptions.printer, "Por defecto");
}

TEST(Report, preparesOnePagePerRecordWithTheHeaderAndBandsInPrintOrder) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    module->qry().last();  // the engine starts from the first record wherever the dataset is
    // Opening the dataset and moving to the last record may log events too. Clearing them makes
    // events[0] the first one raised by the preparation.
    module->events.clear();
    ASSERT_TRUE(module->report().PrepareReport(true));

    const auto& pages = module->report().preparedPages();
    ASSERT_EQ(pages.size(), 3u);
    const char* codes[] = {"E001", "E002", "E003"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The page is held in a local because title below refers into it.
        const report::PreparedPage page = pages[i];
        const auto& title = item(page, "MemoTitulo");
        EXPECT_EQ(title.text, std::string("Boleta ") + codes[i]);
        EXPECT_DOUBLE_EQ(title.top, 10.0);  // the header at the top margin of every page
        EXPECT_DOUBLE_EQ(title.left, 85.0);
        EXPECT_EQ(title.alignment, ui::taRightJustify);
        EXPECT_TRUE(title.font.style.contains(ui::fsBold));
        EXPECT_DOUBLE_EQ(page.width, 210.0);
        EXPECT_DOUBLE_EQ(page.height, 297.0);
    }
    const report::PreparedPage first = pages[0];
    // The header takes 10 to 18 mm, the master band follows for 20 mm to 38, and the child band
    // starts there. A top of 20 is therefore 2 mm inside the master band, and 39 is 1 mm inside
    // the child.
    EXPECT_EQ(item(first, "MemoNombre").text, "E001 - ANA");
    EXPECT_DOUBLE_EQ(item(first, "MemoNombre").top, 20.0);  // below the 8 mm header, plus 2
    EXPECT_DOUBLE_EQ(item(first, "MemoNombre").left, 30.0);
    EXPECT_EQ(item(first, "MemoNombre").font.height, -8);
    // One salary of 1234.5 appears in three forms: formatted in an expression, as plain field
    // text, and as the display text of a memo bound to the field.
    EXPECT_EQ(item(first, "MemoSueldo").text, "S/. 1,234.50");
    EXPECT_EQ(item(first, "MemoPlano").text, "1234.5");   // the field as text
    EXPECT_EQ(item(first, "MemoCampo").text, "1,234.50"); // a bound memo: the display text
    EXPECT_DOUBLE_EQ(item(first, "MemoCampo").top, 39.0); // the child follows the 20 mm band
    EXPECT_EQ(item(first, "MemoVacio").text, "<>");
    const report::PreparedPage third = pages[2];
    EXPECT_EQ(item(third, "MemoNombre").text, "E003 - Begoña");
    EXPECT_EQ(item(third, "MemoSueldo").text, "S/. 0.00");

    // Each record's move comes before the values of its bands.
    ASSERT_GE(module->events.size(), 2u);
    // The handlers that answer variables may read the current record, so the dataset has to be on
    // E001 before gStTitulo is asked for.
    EXPECT_EQ(module->events[0], "scroll E001");
    EXPECT_EQ(module->events[1], "value gStTitulo");
    EXPECT_TRUE(module->qry().active());  // CloseDataSource is off

    // Without clearing, a second preparation adds its pages; with it, it starts over.
    module->report().PrepareReport(false);
    // Three pages from the first run and three more from this one make 6. Passing true then brings
    // the count back to 3.
    EXPECT_EQ(module->report().preparedPages().size(), 6u);
    module->report().PrepareReport(true);
    EXPECT_EQ(module->report().preparedPages().size(), 3u);
}

// With no records the master and child bands print nothing, but a page is still made for the
// header. Its only text is the title, which here comes from the module's title field.
TEST(Report, anEmptyDatasetGivesOnePageWithItsHeader) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees({});
    module->title = "Enero";
    module->report().PrepareReport(true);
    const auto& pages = module->report().preparedPages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].items.size(), 1u);
    EXPECT_EQ(pages[0].items[0].text, "Enero");
}

// The memo's text is changed after loading, so these errors arise while the report is being
// prepared. Unknown names and broken brackets are reported under the memo's name, while a field
// missing from a known dataset is reported under the dataset's.
TEST(Report, badExpressionsAndUnansweredVariablesNameTheMemo) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"[gStNadie]", "MemoPlano: unknown variable \"gStNadie\""},
        {"[Otro.\"COD_EMPL\"]", "MemoPlano: unknown dataset \"Otro\""},
        {"[QryEmpl.\"COD_EMPL]", "MemoPlano: invalid expression [QryEmpl.\"COD_EMPL]"},
        {"S/. [gStTitulo", "MemoPlano: missing ] in \"S/. [gStTitulo\""},
        {"[QryEmpl.\"NO_HAY\"]", "QryEmpl: Field 'NO_HAY' not found"},
    };
    for (const Case& c : cases) {
        // A new module for each case keeps one case's broken text and failed preparation out of
        // the next.
        auto module = ui::createRoot<TDtmSlip>();
        module->openEmployees(reporttest::threeEmployees());
        auto& band = *module->report().pages()[0]->bands()[1];
        band.get<report::TfrxMemoView>("MemoPlano").text = c.text;
        try {
            module->report().PrepareReport(true);
            ADD_FAILURE() << c.text;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // The cursor has to be back to the default even though the preparation ended in an
        // exception.
        EXPECT_EQ(ui::screen().cursor(), ui::crDefault);
    }
}

TEST(Report, definitionErrorsNameTheBand) {
    std::string text(reporttest::kModule);
    // The 14 characters of "Child = Child1" are replaced by a name that no band has. If the module
    // text no longer held that phrase, find would return npos and replace would throw, so the test
    // cannot pass by accident.
    text.replace(text.find("Child = Child1"), 14, "Child = Child9");
    struct Module : TDtmSlip {};
    // The module is made without createRoot so that the altered text is the definition read into
    // it.
    auto module = std::make_unique<TDtmSlip>();
    try {
        ui::Reader::read(*module, {text});
        ADD_FAILURE();
    } catch (const rtl::EReadError& e) {
        // The message gives the whole path from the root through the band to the property, which
        // lets a reader find the wrong entry in a long definition.
        EXPECT_EQ(e.message(), "Error reading DtmSlip.MasterData1.Child: child band Child9 not found");
    }
    std::string misplaced =
        "object DtmOther: TDtmSlip\n object MemoSuelto: TfrxMemoView\n end\nend";
    auto other = std::make_unique<TDtmSlip>();
    try {
        ui::Reader::read(*other, {misplaced});
        ADD_FAILURE();
    } catch (const rtl::EReadError& e) {
        EXPECT_EQ(e.message(), "Error reading MemoSuelto: a TfrxMemoView belongs in a band");
    }
}

TEST(Report, showReportOpensThePreviewModallyAfterOnPreview) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    int modalBegins = 0, modalEnds = 0;
    // These handlers belong to the global application object and capture local counters by
    // reference. They are set back to null after the call, since they would otherwise outlive the
    // counters.
    ui::application().OnModalBegin = [&](ui::Component*) { ++modalBegins; };
    ui::application().OnModalEnd = [&](ui::Component*) { ++modalEnds; };
    ui::RecordingDialogs dialogs;
    std::string caption;
    bool onlySystemMenu = false;
    int pagesSeen = 0;
    // Runs while the preview is open, in place of a user. The form is freed once it closes, so
    // whatever is checked later is copied into locals here.
    dialogs.answerModal([&](ui::Form& form) {
        // The cast is to a reference, so any other kind of form would throw std::bad_cast.
        auto& preview = dynamic_cast<report::TfrxPreviewForm&>(form);
        EXPECT_EQ(modalBegins, 1);
        caption = preview.caption();
        onlySystemMenu = preview.borderIcons() == ui::BorderIcons{ui::biSystemMenu};
        pagesSeen = preview.pageCount();
        preview.print();
        EXPECT_EQ(preview.printCount(), 1);
        // The report has three pages, so 4 is out of range.
        EXPECT_THROW(preview.page(4), rtl::ERangeError);
        preview.close();
    });
    module->report().ShowReport(true);
    ui::application().OnModalBegin = nullptr;
    ui::application().OnModalEnd = nullptr;

    EXPECT_EQ(module->previewSender, &module->report());
    EXPECT_EQ(caption, "Reporte Boleta ZELORIA");
    EXPECT_TRUE(onlySystemMenu);
    EXPECT_EQ(pagesSeen, 3);
    EXPECT_EQ(modalEnds, 1);
    EXPECT_EQ(module->report().preview(), nullptr);  // freed once closed
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].form, "frxPreviewForm");
}

TEST(Report, aFailingPreviewHandlerFreesThePreview) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    // Replaces the module's own handler. It throws before the modal display begins, so no dialog
    // is recorded, the exception reaches the caller of ShowReport, and the preview already created
    // must still be freed.
    module->report().OnPreview = [](ui::Component*) { throw rtl::EDatabaseError("sin servidor"); };
    ui::RecordingDialogs dialogs;
    EXPECT_THROW(module->report().ShowReport(true), rtl::EDatabaseError);
    EXPECT_EQ(module->report().preview(), nullptr);
    EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
