/*
 * Checks the notes button, which asks the application server whether a form has notes and shows
 * them on a click. The button gets its form name from the definition, and its connection and user
 * from code. Failing to get an answer counts as having no notes, so the button stays usable
 * without a working server.
 */
#include "suite/KNotas.h"

#include <gtest/gtest.h>

#include "platform/data/FakeServer_support.h"
#include "rtl/Exceptions.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace {

class NotesForm : public ui::Form {
public:
    NM_COMPONENT_CLASS(TNotesForm)
    NotesForm() { publish("NotasNuberoClick", &NotesForm::NotasNuberoClick); }
    // Stores how many dialogs have been shown at the time of the click, which lets a test prove
    // the order of message and event. It stores 0 when no counter is set.
    void NotasNuberoClick(ui::Component*) { clicks.push_back(dialogsSoFar ? dialogsSoFar() : 0); }
    datatest::FakeConnection& connection = add<datatest::FakeConnection>("DCOMCnction");
    std::vector<std::size_t> clicks;
    std::function<std::size_t()> dialogsSoFar;
};

constexpr std::string_view kDefinition = R"(
object FrmNotes: TNotesForm
  object NotasNubero: TKNotas
    Width = 28
    Height = 28
    Hint = 'Notas Nubero'
    Flat = True
    ShowHint = True
    TituloForma = 'Reporte Boleta ZELORIA'
    Forma = 'FrmNmTavix'
    OnClick = NotasNuberoClick
  end
end
)";

TEST(KNotas, asksTheServerWhetherTheFormHasNotesAndSaysNoWhenItCannotTell) {
    NotesForm form;
    ui::Reader::read(form, {kDefinition});
    auto& notes = form.get<suite::TKNotas>("NotasNubero");
    EXPECT_EQ(notes.tituloForma(), "Reporte Boleta ZELORIA");
    EXPECT_EQ(notes.hint(), "Notas Nubero");
    EXPECT_FALSE(notes.ExistenNotas());  // no server yet

    notes.SetServidor(&form.connection);
    notes.setUsuario("JPEREZ");
    EXPECT_FALSE(notes.ExistenNotas());  // the server lacks the member
    std::vector<std::string> asked;
    // The handler captures this by reference, so changing it later changes the server's answer
    // without replacing the handler.
    bool exist = true;
    form.connection.server->setMember("ExistenNotas", [&](std::span<rtl::Variant> args) {
        for (auto& a : args) asked.push_back(a.toString());
        return rtl::Variant(exist);
    });
    EXPECT_TRUE(notes.ExistenNotas());
    // The form name goes first and the user second; the server tells them apart by position.
    EXPECT_EQ(asked, (std::vector<std::string>{"FrmNmTavix", "JPEREZ"}));
    exist = false;
    EXPECT_FALSE(notes.ExistenNotas());
    form.connection.server->setMember("ExistenNotas", [](std::span<rtl::Variant>) -> rtl::Variant {
        throw rtl::EOleException("RPC server unavailable");
    });
    // An exception from the server becomes a plain no and does not reach the caller.
    EXPECT_FALSE(notes.ExistenNotas());
}

TEST(KNotas, aClickShowsTheNotesAndThenRaisesOnClick) {
    NotesForm form;
    ui::Reader::read(form, {kDefinition});
    auto& notes = form.get<suite::TKNotas>("NotasNubero");
    notes.SetServidor(&form.connection);
    ui::RecordingDialogs dialogs;
    // The counter reads the recorder when it is called, not when it is assigned, so each click
    // sees the current number.
    form.dialogsSoFar = [&] { return dialogs.calls.size(); };

    notes.clickByUser();  // the server has no notes member
    form.connection.server->setMember("ObtenerNotas", [](std::span<rtl::Variant>) {
        return rtl::Variant::oleStr("Revisar la CTS de marzo");
    });
    notes.clickByUser();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].text, "No hay notas");
    EXPECT_EQ(dialogs.calls[1].text, "Revisar la CTS de marzo");
    // Had OnClick come before the message, the counts would be 0 and 1.
    EXPECT_EQ(form.clicks, (std::vector<std::size_t>{1, 2}));  // each after its message
}

}  // namespace
