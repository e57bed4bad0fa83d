/*
 * Drives the dialogs without a screen: a recorder stands in for the dialog service, answers from a
 * queue and keeps a list of what was shown. A test queues its answers first, runs the dialogs in
 * the same order, then compares the results and the recorded calls. With the queue empty the
 * recorder gives a default answer, so a test prepares just the answers that differ from it. The
 * application object is shared between the tests, and the fixture sets and resets it around each
 * one.
 */
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

#include "ui/Forms.h"

namespace {

using Kind = ui::RecordingDialogs::Kind;

// The title set here is the caption that ShowMessage is expected to carry. The reset matters for
// the help file too: one test sets it on the shared application and expects to start without one.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { ui::application().setTitle("Reporte Boleta ZELORIA"); }
    void TearDown() override { ui::application().reset(); }
    ui::RecordingDialogs dialogs;
};

// Only the first dialog has a queued answer, No. The next two fall back to their first button: OK
// for the error, and Yes for the box that offers Yes, No and Cancel.
TEST_F(DialogsTest, messagesAreRecordedAndAnsweredFromTheQueueOrWithTheFirstButton) {
    dialogs.answer(ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Desea Guardar La Nueva Configuración de Colores de La Grilla",
                             ui::mtConfirmation, {ui::mbYes, ui::mbNo}, 0),
              ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Nubero\rNo Existe Usuario de Conexión a Nubero!!", ui::mtError, {ui::mbOK}, 0),
              ui::mrOk);
    EXPECT_EQ(ui::MessageBox("Nubero\rBloqueado", "Reporte Boleta ZELORIA", ui::MB_YESNOCANCEL | ui::MB_ICONERROR),
              ui::IDYES);
    ui::ShowMessage("El usuario No Tiene Permisos Para Acceder Al programa");
    ASSERT_EQ(dialogs.calls.size(), 4u);
    const auto& c = dialogs.calls;
    EXPECT_EQ(c[0].kind, Kind::MessageDlg);
    EXPECT_EQ(c[0].caption, "Confirm");
    EXPECT_EQ(c[0].type, ui::mtConfirmation);
    EXPECT_EQ(c[0].buttons, (ui::MsgDlgButtons{ui::mbYes, ui::mbNo}));
    EXPECT_EQ(c[0].answer, ui::mrNo);
    EXPECT_EQ(c[1].caption, "Error");
    EXPECT_EQ(c[1].text, "Nubero\rNo Existe Usuario de Conexión a Nubero!!");
    EXPECT_EQ(c[2].kind, Kind::MessageBox);
    // The flags hold the button set and the icon in one number, so the mask picks out the icon
    // bits before comparing.
    EXPECT_EQ(c[2].flags & ui::MB_ICONMASK, ui::MB_ICONERROR);
    EXPECT_EQ(c[3].kind, Kind::ShowMessage);
    EXPECT_EQ(c[3].caption, "Reporte Boleta ZELORIA");

    // An answer prepared for another kind of dialog is a mistake of the test.
    dialogs.answerFile("x.txt");
    try {
        ui::MessageBox("x", "y", ui::MB_OK);
        FAIL();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "The next prepared answer does not fit the MessageBox being shown");
    }
    // The dialog that threw must still have left its modal level, or the application would go on
    // counting an open dialog.
    EXPECT_EQ(ui::application().modalLevel(), 0);
}

TEST_F(DialogsTest, saveDialogAddsTheDefaultExtensionAndCancelLeavesTheName) {
    ui::Component owner;
    auto& exportar = owner.add<ui::TSaveDialog>("Exportar");
    exportar.setTitle("Nubero - Exportar ");
    exportar.setDefaultExt("txt");
    exportar.setFilter("Texto|*.txt");
    dialogs.answerFile("c:\\datos.v2\\grilla");
    dialogs.answerFile("/tmp/grilla.csv");
    dialogs.answerCancel();
    ASSERT_TRUE(exportar.Execute());
    EXPECT_EQ(exportar.fileName(), "c:\\datos.v2\\grilla.txt");
    ASSERT_TRUE(exportar.Execute());
    EXPECT_EQ(exportar.fileName(), "/tmp/grilla.csv");
    EXPECT_FALSE(exportar.Execute());
    EXPECT_EQ(exportar.fileName(), "/tmp/grilla.csv");
    EXPECT_EQ(dialogs.calls[0].caption, "Nubero - Exportar ");
    EXPECT_EQ(dialogs.calls[2].answer, 0);
    // A file to open keeps the name chosen.
    dialogs.answerFile("/tmp/grilla");
    ASSERT_TRUE(exportar.ExecuteOpen());
    EXPECT_EQ(exportar.fileName(), "/tmp/grilla");
    EXPECT_EQ(dialogs.calls.back().kind, ui::RecordingDialogs::Kind::OpenDialog);

    auto& color = owner.add<ui::TColorDialog>("ColorGrilla");
    color.setColor(rtl::clWhite);
    dialogs.answerCancel();
    EXPECT_FALSE(color.Execute());
    EXPECT_EQ(color.color(), rtl::clWhite);
    dialogs.answerColor(rtl::clBlue);
    EXPECT_TRUE(color.Execute());
    EXPECT_EQ(color.color(), rtl::clBlue);
}

TEST_F(DialogsTest, printDialogTakesTheChosenPrinterAndCancelKeepsTheFormerOne) {
    ui::Component owner;
    auto& imprimir = owner.add<ui::TPrintDialog>("Imprimir");
    imprimir.setPrinters({"Oficina", "Planilla"});
    imprimir.setPrinter("Oficina");
    dialogs.answerPrinter("Planilla");
    dialogs.answerCancel();
    ASSERT_TRUE(imprimir.Execute());
    EXPECT_EQ(imprimir.printer(), "Planilla");
    // This uses up the queued cancel, so the next Execute finds the queue empty.
    EXPECT_FALSE(imprimir.Execute());
    EXPECT_EQ(imprimir.printer(), "Planilla");
    ASSERT_TRUE(imprimir.Execute());  // the default answer accepts the printer it starts on
    EXPECT_EQ(imprimir.printer(), "Planilla");
    ASSERT_EQ(dialogs.calls.size(), 3u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::PrintDialog);
    EXPECT_EQ(dialogs.calls[0].text, "Planilla");
    EXPECT_EQ(dialogs.calls[1].answer, 0);
    EXPECT_EQ(ui::application().modalLevel(), 0);

    // Without a printer to start on, the default answer is a cancel.
    ui::DialogService* recording = ui::setDialogService(nullptr);
    auto& vacio = owner.add<ui::TPrintDialog>("Vacio");
    EXPECT_FALSE(vacio.Execute());
    // The setter returned the recorder it replaced; this puts it back before the fixture ends.
    ui::setDialogService(recording);
}

// The first request returns false and leaves no record, hence one call after two requests. The
// context number, 12, is kept in the answer field.
TEST_F(DialogsTest, helpGoesToTheServiceOnlyWithAHelpFile) {
    EXPECT_FALSE(ui::application().HelpContext(12));
    ui::application().setHelpFile("nomina.hlp");
    EXPECT_TRUE(ui::application().HelpContext(12));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Help);
    EXPECT_EQ(dialogs.calls[0].text, "nomina.hlp");
    EXPECT_EQ(dialogs.calls[0].flags, ui::HELP_CONTEXT);
    EXPECT_EQ(dialogs.calls[0].answer, 12);
}

}  // namespace
