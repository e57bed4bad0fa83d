/*
 * Drives the report preview window through its Qt widgets and compares what they show with the
 * state of the preview object behind them. Each test builds a TDtmSlip, loads employees and passes
 * a lambda to onScreen, which runs it from a timer while ShowReport holds the calling code.
 * Preview options are set before that call. The report makes one page per employee, so three rows
 * give "de 3" and 600 rows "de 600". Widgets are found by object name, so renaming one in the
 * window breaks its lookup here.
 */
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "QtSupport.h"
#include "os/Printing.h"
#include "platform/report/ReportModule_support.h"
#include "report/Preview.h"
#include "support/PrivateCups.h"

namespace {

using nmqt::testing::NativeTest;
using nmqt::testing::widgetNamed;
using reporttest::TDtmSlip;

// Shows the report and lets `user` work in its window once it is on the screen; the user
// closes it by its frame's close button.
void onScreen(TDtmSlip& module, const std::function<void(report::TfrxPreviewForm&, QWidget&)>& user) {
    // Proves that the callback was reached; without it, a report that returned at once would pass
    // with none of the user's checks run.
    bool ran = false;
    // Preparing the pages may let events through before the window exists: wait for it.
    QTimer poll;
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* preview = module.report().preview();
        QWidget* window = widgetNamed("frxPreviewForm");
        // Ticks come 10 ms apart, so the wait gives up after about five seconds. The 500th
        // unsuccessful tick falls through to the failing check below instead of polling on.
        if ((!preview || !window || !window->isVisible()) && ++tries < 500) return;
        // Stopped before the user's code runs: a dialog opened there spins its own event loop, in
        // which another tick would start the same steps again.
        poll.stop();
        ran = true;
        // EXPECT, not ASSERT, because a return here would skip the close below and leave
        // ShowReport waiting. An ASSERT inside the user's lambda leaves only that lambda, so the
        // window is still closed.
        EXPECT_TRUE(preview && window);
        if (preview && window) user(*preview, *window);
        if (window) window->close();
        else if (preview) preview->close();
    });
    // Started ahead of ShowReport, which does not return until the preview is closed. The lambda's
    // references to these locals stay valid for that whole time.
    poll.start(10);
    module.report().ShowReport(true);
    EXPECT_TRUE(ran);
    EXPECT_EQ(module.report().preview(), nullptr);  // the close button closed it
}

// Builds rows numbered from 1, each with a code, a name and an amount: a count of 2 gives E1 with
// 1001.0 and E2 with 1002.0, and a count of 0 gives no rows.
std::vector<std::vector<rtl::Variant>> employees(int count) {
    std::vector<std::vector<rtl::Variant>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({rtl::Variant("E" + std::to_string(i)), rtl::Variant("EMPLEADO"), rtl::Variant(1000.0 + i)});
    return rows;
}

TEST_F(NativeTest, thePreviewWindowShowsThePagesAndItsButtonsMoveThroughThem) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    // Adds to the set and keeps what the report already offers; the print and export buttons
    // checked at the end come from there.
    module->report().previewOptions.buttons.insert(report::pbNavigator);
    onScreen(*module, [](report::TfrxPreviewForm& preview, QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Reporte Boleta ZELORIA");
        EXPECT_TRUE(window.windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);

        auto* text = widgetNamed<QLabel>("LblPagina");
        auto* number = widgetNamed<QSpinBox>("EdtPagina");
        auto* first = widgetNamed<QToolButton>("BtnPrimera");
        auto* next = widgetNamed<QToolButton>("BtnSiguiente");
        auto* last = widgetNamed<QToolButton>("BtnUltima");
        auto* prior = widgetNamed<QToolButton>("BtnAnterior");
        ASSERT_TRUE(text && number && first && next && last && prior);
        EXPECT_EQ(text->text(), "Página 1 de 3");
        EXPECT_EQ(number->maximum(), 3);
        // On page 1 there is nothing before, so the button to the first page is off; on page 3 the
        // same holds for the next button.
        EXPECT_FALSE(first->isEnabled());
        EXPECT_TRUE(next->isEnabled());

        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(preview.pageNo(), 2);
        EXPECT_EQ(text->text(), "Página 2 de 3");
        EXPECT_EQ(number->value(), 2);
        QTest::mouseClick(last, Qt::LeftButton);
        EXPECT_EQ(preview.pageNo(), 3);
        EXPECT_FALSE(next->isEnabled());
        EXPECT_TRUE(prior->isEnabled());
        number->setValue(1);  // typed into the page number
        EXPECT_EQ(preview.pageNo(), 1);
        EXPECT_EQ(text->text(), "Página 1 de 3");
        window.activateWindow();  // the offscreen platform does not activate windows by itself
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The keys go to the window itself, not to a button, so this covers its own key handling:
        // Page Down goes from 1 to 2 and Ctrl+End to the last page.
        QTest::keyClick(&window, Qt::Key_PageDown);
        EXPECT_EQ(preview.pageNo(), 2);
        QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(preview.pageNo(), 3);

        // The buttons the report offers, and only those.
        EXPECT_FALSE(widgetNamed<QToolButton>("BtnImprimir")->isHidden());
        EXPECT_FALSE(widgetNamed<QToolButton>("BtnExportar")->isHidden());
    });
}

TEST_F(NativeTest, theZoomListSetsTheScaleOfThePageShown) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    onScreen(*module, [](report::TfrxPreviewForm& preview, QWidget&) {
        auto* zoom = widgetNamed<QComboBox>("CmbZoom");
        auto* scroll = widgetNamed<QScrollArea>("VistaPagina");
        ASSERT_TRUE(zoom && scroll);
        EXPECT_EQ(zoom->currentText(), "100 %");
        QWidget* page = scroll->widget();
        const int margins = 2 * report::TfrxPreviewForm::kViewMargin;
        // An A4 page is 210 mm wide, which at 96 dots per inch is 210 * 96 / 25.4 = 793.7 pixels.
        // The tolerance of 1 allows for rounding to whole pixels, and the view margin is taken off
        // both sides first.
        EXPECT_NEAR(page->width() - margins, 210 * 96 / 25.4, 1);

        struct Case {
            int index;
            report::PreviewZoom mode;
        };
        for (const Case& c : {Case{0, report::PreviewZoom::WholePage}, Case{1, report::PreviewZoom::PageWidth},
                              Case{2, report::PreviewZoom::Factor}}) {
            zoom->setCurrentIndex(c.index);
            // Qt emits activated only when a person picks an entry, not on setCurrentIndex, so the
            // test emits it by hand.
            emit zoom->activated(c.index);
            EXPECT_EQ(preview.zoomMode(), c.mode) << c.index;
        }
        // The loop ends on the fixed scale, so the whole page has to be chosen again before its
        // size is measured.
        zoom->setCurrentIndex(0);
        emit zoom->activated(0);
        // The whole page stands inside the view.
        EXPECT_LE(page->width(), scroll->viewport()->width());
        EXPECT_LE(page->height(), scroll->viewport()->height());
    });
}

TEST_F(NativeTest, onlyThePageOnTheScreenIsDrawn) {
    auto module = ui::createRoot<TDtmSlip>();
    // Enough pages that drawing them all would show at once in the counter, which must stay at 1
    // and then 2.
    module->openEmployees(employees(600));
    module->report().previewOptions.buttons.insert(report::pbNavigator);
    onScreen(*module, [](report::TfrxPreviewForm& preview, QWidget& window) {
        EXPECT_EQ(widgetNamed<QLabel>("LblPagina")->text(), "Página 1 de 600");
        EXPECT_LE(preview.pagesDrawn(), 1);  // the window may have painted once already
        // Grabbing renders the window at once, so the count does not depend on when a paint event
        // arrives.
        window.grab();
        EXPECT_EQ(preview.pagesDrawn(), 1);
        window.grab();  // the same page at the same scale is not drawn again
        EXPECT_EQ(preview.pagesDrawn(), 1);
        QTest::mouseClick(widgetNamed<QToolButton>("BtnUltima"), Qt::LeftButton);
        window.grab();
        // The jump from page 1 to page 600 adds one drawing; the 598 pages between them add none.
        EXPECT_EQ(preview.pagesDrawn(), 2);
    });
}

TEST_F(NativeTest, printingFromTheWindowSendsTheReportToTheQueueChosenInTheDialog) {
    if (!nmtest::PrivateCups::available()) GTEST_SKIP() << "a private CUPS daemon needs root";
    nmtest::PrivateCups cups;
    // Set before the report is shown, so that the print dialog lists the private daemon's queues
    // and not those of the machine.
    os::setPrintServer(cups.server());
    cups.addQueue("Oficina");
    cups.addQueue("Planilla");
    cups.setDefault("Oficina");
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    std::vector<std::string> listed;
    onScreen(*module, [&](report::TfrxPreviewForm& preview, QWidget&) {
        // The user picks the second queue in the dialog that the button opens.
        QTimer::singleShot(0, [&] {
            // This runs inside the dialog's own event loop. It has to be queued before the click
            // on the print button, because that click does not return until the dialog closes.
            auto* dialog = widgetNamed<QDialog>("DlgImprimir");
            auto* list = widgetNamed<QListWidget>("LstImpresoras");
            ASSERT_TRUE(dialog && list);
            for (int i = 0; i < list->count(); ++i) listed.push_back(list->item(i)->text().toStdString());
            EXPECT_EQ(list->currentItem()->text(), "Oficina");
            // Row 1 is Planilla, while the dialog opened on the default, Oficina; the job must
            // follow the choice and not the default.
            list->setCurrentRow(1);
            QTest::mouseClick(dialog->findChild<QPushButton*>("BtnImprimir"), Qt::LeftButton);
        });
        QTest::mouseClick(widgetNamed<QToolButton>("BtnImprimir"), Qt::LeftButton);
        EXPECT_EQ(preview.printCount(), 1);
    });
    // Reset ahead of the ASSERT below, whose early return would otherwise leave the setting in
    // place for later tests.
    os::setPrintServer({});
    EXPECT_EQ(listed, (std::vector<std::string>{"Oficina", "Planilla"}));
    // The job reaches the daemon some time after the click, so its file is read only once the wait
    // succeeds.
    ASSERT_TRUE(cups.waitForJob("Planilla", 1));
    EXPECT_EQ(nmtest::pdfInfo(cups.jobFile("Planilla", 1), "Pages"), "3");
    // One job in total means that Oficina received nothing.
    EXPECT_EQ(cups.receivedCount(), 1);
}

TEST_F(NativeTest, theTemplatesOtherButtonsFindToggleTheOutlineAndLeaveEditingOff) {
    auto module = ui::createRoot<TDtmSlip>();
    module->openEmployees(reporttest::threeEmployees());
    // With pbEdit still in the set below, the edit button is shown but disabled: the set decides
    // what is visible, this flag what can be used.
    module->report().previewOptions.allowEdit = false;
    module->report().previewOptions.buttons = {
        report::pbPrint,   report::pbLoad,  report::pbSave,     report::pbExport,      report::pbZoom,
        report::pbFind,    report::pbOutline, report::pbPageSetup, report::pbTools,    report::pbEdit,
        report::pbNavigator, report::pbExportQuick};
    onScreen(*module, [](report::TfrxPreviewForm& preview, QWidget& window) {
        for (const char* name : {"BtnExportarRapido", "BtnBuscar", "BtnBuscarSiguiente", "BtnAbrir", "BtnGuardar",
                                 "BtnIndice", "BtnPagina", "BtnEditar", "BtnHerramientas"}) {
            auto* button = widgetNamed<QToolButton>(name);
            ASSERT_TRUE(button) << name;
            EXPECT_FALSE(button->isHidden()) << name;
        }
        EXPECT_FALSE(widgetNamed<QToolButton>("BtnEditar")->isEnabled());
        // Find next has nothing to repeat until a first search has been made; it is enabled after
        // the one below.
        EXPECT_FALSE(widgetNamed<QToolButton>("BtnBuscarSiguiente")->isEnabled());

        // The user types the text into the find dialog.
        QTimer::singleShot(0, [] {
            auto* dialog = widgetNamed<QDialog>("DlgTexto");
            auto* text = widgetNamed<QLineEdit>("Texto");
            ASSERT_TRUE(dialog && text);
            text->setText("LUIS");
            QTest::mouseClick(dialog->findChild<QPushButton*>("Aceptar"), Qt::LeftButton);
        });
        QTest::mouseClick(widgetNamed<QToolButton>("BtnBuscar"), Qt::LeftButton);
        // The text stands on the second employee's page, so the search moves the preview from page
        // 1 to 2.
        EXPECT_EQ(preview.pageNo(), 2);
        EXPECT_EQ(widgetNamed<QLabel>("LblPagina")->text(), "Página 2 de 3");
        EXPECT_TRUE(widgetNamed<QToolButton>("BtnBuscarSiguiente")->isEnabled());

        auto* outline = widgetNamed("PanelIndice");
        ASSERT_TRUE(outline);
        EXPECT_TRUE(outline->isHidden());
        QTest::mouseClick(widgetNamed<QToolButton>("BtnIndice"), Qt::LeftButton);
        EXPECT_FALSE(outline->isHidden());
        QTest::mouseClick(widgetNamed<QToolButton>("BtnIndice"), Qt::LeftButton);
        EXPECT_TRUE(outline->isHidden());

        // The action is taken from the button's menu and triggered directly, so no popup opens to
        // hold up the test.
        auto* fullScreen = widgetNamed<QToolButton>("BtnHerramientas")->menu()->findChild<QAction*>("AccPantallaCompleta");
        ASSERT_TRUE(fullScreen);
        fullScreen->trigger();
        EXPECT_TRUE(preview.fullScreen());
        EXPECT_TRUE(window.windowState() & Qt::WindowFullScreen);
        fullScreen->trigger();
        EXPECT_FALSE(preview.fullScreen());
    });
}

}  // namespace
