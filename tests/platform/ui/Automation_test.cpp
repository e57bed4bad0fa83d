/*
 * Drives a form as a user would, through ui::Automation, and checks where the focus goes, which
 * handlers run and in what order. The form comes from the text definition below, and its handlers
 * append to one log that the tests compare whole, so an extra event fails a test just as a missing
 * one does. The fixture creates a new form for each test and resets the application afterwards.
 * Tests clear the log between steps when just the next events matter.
 */
#include "ui/Automation.h"

#include <gtest/gtest.h>

#include "ui/Buttons.h"
#include "ui/Dialogs.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"

namespace {

using Kind = ui::RecordingDialogs::Kind;

// Several details here carry the tests. EdtFecFinal is written before EdtFecInicial but has the
// higher TabOrder, so text order and tab order differ. EdtBanco is disabled and BitBtnCancelar
// hidden, to be skipped by Tab and refused by clicks. LblBanco has no hint, so its panel's must
// show. ShortCut 16468 is Ctrl+T: 16384 for Ctrl plus 84 for the letter T.
constexpr std::string_view kParametros = R"(object FrmParametros: TFrmParametros
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'Par'#225'metros'
  ClientHeight = 300
  ClientWidth = 400
  KeyPreview = True
  Menu = MainMenu1
  Visible = True
  OnKeyPress = FormKeyPress
  object CmbEmpresa: TComboBox
    Left = 8
    Top = 8
    Width = 200
    Height = 21
    Style = csDropDownList
    ItemIndex = 0
    TabOrder = 0
    OnChange = Registrar
    Items.Strings = (
      'Uno'
      'Dos')
  end
  object Panel1: TPanel
    Left = 8
    Top = 40
    Width = 300
    Height = 120
    BevelInner = bvRaised
    BevelOuter = bvLowered
    Hint = 'Par'#225'metros del reporte'
    TabOrder = 1
    object EdtFecFinal: TEdit
      Left = 122
      Top = 30
      Width = 81
      Height = 22
      TabOrder = 1
      OnEnter = Registrar
      OnExit = EdtFechaExit
    end
    object EdtFecInicial: TEdit
      Left = 16
      Top = 30
      Width = 81
      Height = 22
      MaxLength = 10
      TabOrder = 0
      OnChange = Registrar
      OnEnter = Registrar
      OnExit = EdtFechaExit
    end
    object ChkNormal: TCheckBox
      Caption = 'Normal'
      Checked = True
      TabOrder = 2
      OnClick = Registrar
    end
    object EdtBanco: TEdit
      Enabled = False
      TabOrder = 3
    end
    object LblBanco: TLabel
      Caption = 'Banco'
      OnMouseEnter = Registrar
    end
  end
  object RdGrpOrden: TRadioGroup
    Caption = 'Ordenamiento'
    ItemIndex = -1
    Items.Strings = (
      'Identificaci'#243'n'
      'Alfabetico'
      'Metas')
    TabOrder = 2
    OnClick = Registrar
  end
  object BitBtnPrelimin: TBitBtn
    Caption = '&Preliminar'
    Hint = 'Presentaci'#243'n Preliminar'
    TabOrder = 3
    OnClick = Registrar
    OnMouseEnter = Registrar
    OnMouseLeave = Registrar
  end
  object BitBtnCancelar: TBitBtn
    Kind = bkCancel
    Visible = False
    TabOrder = 4
  end
  object DBQbe1: TSpeedButton
    Caption = '&Selecci'#243'n'
    OnClick = Registrar
  end
  object MainMenu1: TMainMenu
    object Exportar1: TMenuItem
      Caption = 'E&xportar'
      object Texto1: TMenuItem
        Caption = 'Texto'
        ShortCut = 16468
      end
    end
  end
end)";

class TFrmParametros : public ui::Form {
public:
    static std::vector<std::string_view> definitions() { return {kParametros}; }
    // The published names must match the event properties in the definition letter for letter in
    // meaning, since the controls reach these methods through them.
    TFrmParametros() {
        publish("Registrar", &TFrmParametros::Registrar);
        publish("EdtFechaExit", &TFrmParametros::EdtFechaExit);
        publish("FormKeyPress", &TFrmParametros::FormKeyPress);
    }
    void Registrar(ui::Component* sender) { log.push_back(sender->name()); }
    // As a date check does: an edit left with a bad text takes the focus back and fails.
    void EdtFechaExit(ui::Component* sender) {
        // Logged before the check, so that a refused exit leaves its trace too.
        log.push_back("exit " + sender->name());
        // The cast holds because the definition ties this handler to TEdit controls only.
        auto& edit = static_cast<ui::TEdit&>(*sender);
        if (edit.text() == "mal") {
            // The focus has to be taken back before the throw, which ends the handler.
            edit.SetFocus();
            throw rtl::Exception("Tipo de fecha invalida");
        }
    }
    void FormKeyPress(ui::Component*, char16_t& key) {
        log.push_back("key " + std::to_string(int(key)));
        // A key set to zero counts as consumed, and the focus then stays where it is.
        if (consumeTab && key == u'\t') key = 0;
    }
    std::vector<std::string> log;
    bool consumeTab = false;
};

class AutomationTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = &ui::application().createForm<TFrmParametros>();
        // Drops whatever the handlers logged while the form was created and shown, so a test's log
        // holds just its own events.
        form->log.clear();
    }
    // Resetting the application frees the form, so `form` must not be used after this.
    void TearDown() override { ui::application().reset(); }
    ui::RecordingDialogs dialogs;
    TFrmParametros* form = nullptr;
};

TEST_F(AutomationTest, tabOrderRunsDepthFirstByTabOrderAndShiftGoesBack) {
    ui::Automation user(*form);
    // Showing the form focused its first control in tab order.
    EXPECT_EQ(user.focused(), "CmbEmpresa");
    // Six presses make a full circle from the combo: the three stops inside Panel1 by their
    // TabOrder 0, 1 and 2, then the radio group and the button, and back to the combo.
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) {
        user.pressTab();
        order.push_back(user.focused());
    }
    // Panel1 has no tab stop, the disabled edit and the hidden button cannot take the focus.
    EXPECT_EQ(order, (std::vector<std::string>{"EdtFecInicial", "EdtFecFinal", "ChkNormal",
                                               "RdGrpOrden", "BitBtnPrelimin", "CmbEmpresa"}));
    user.pressTab({ui::ssShift});
    EXPECT_EQ(user.focused(), "BitBtnPrelimin");
    // Searching backwards with no starting control gives the last stop, the same one that
    // Shift+Tab reaches from the first.
    EXPECT_EQ(form->FindNextControl(nullptr, false, true)->name(), "BitBtnPrelimin");
}

TEST_F(AutomationTest, formKeyPressSeesTheTabFirstAndCanConsumeIt) {
    ui::Automation user(*form);
    form->consumeTab = true;
    user.pressTab();
    EXPECT_EQ(user.focused(), "CmbEmpresa");
    EXPECT_EQ(form->log, (std::vector<std::string>{"key 9"}));
    form->consumeTab = false;
    // The handler sees whether Shift is held down while the key is pressed.
    bool shiftSeen = false;
    // This replaces FormKeyPress, so neither the log nor consumeTab plays a part any more. A
    // negative key state means that the key is down; it must be up again once the press is over.
    form->OnKeyPress = [&](ui::Component*, char16_t&) { shiftSeen = ui::GetKeyState(ui::VK_SHIFT) < 0; };
    user.pressTab({ui::ssShift});
    EXPECT_TRUE(shiftSeen);
    EXPECT_FALSE(ui::GetKeyState(ui::VK_SHIFT) < 0);
    EXPECT_EQ(user.focused(), "BitBtnPrelimin");
}

TEST_F(AutomationTest, leavingAnEditRunsItsExitAndAFailedCheckKeepsTheFocus) {
    std::vector<std::string> errors;
    // Collects what the handlers throw, since such errors go to the application and do not come
    // out of the user's action.
    ui::application().OnException = [&](ui::Component*, rtl::Exception* e) { errors.push_back(e->message()); };
    ui::Automation user(*form);
    ASSERT_TRUE(user.type("EdtFecInicial", "01/02/2024 extra"));
    EXPECT_EQ(user.text("EdtFecInicial"), "01/02/2024");  // cut to MaxLength
    // The whole text raises a single change, and no "key" entry appears although the form previews
    // keys: typing here does not go through FormKeyPress.
    EXPECT_EQ(form->log, (std::vector<std::string>{"EdtFecInicial", "EdtFecInicial"}));  // enter, change
    form->log.clear();
    user.leave("EdtFecInicial");
    EXPECT_EQ(user.focused(), "EdtFecFinal");
    // The exit runs before the next control's enter. There is no "key 9" either, so leave moves
    // the focus without pressing Tab.
    EXPECT_EQ(form->log, (std::vector<std::string>{"exit EdtFecInicial", "EdtFecFinal"}));

    form->log.clear();
    user.type("EdtFecFinal", "mal");
    user.leave("EdtFecFinal");
    EXPECT_EQ(errors, (std::vector<std::string>{"Tipo de fecha invalida"}));
    EXPECT_EQ(user.focused(), "EdtFecFinal");
    // A click on a button takes the focus first: the failing check stops the click.
    form->log.clear();
    // False tells that the click never reached the button, so its name is missing from the log.
    // The edit still holds "mal" from the step before, which is what makes the check fail again.
    EXPECT_FALSE(user.click("BitBtnPrelimin"));
    EXPECT_EQ(form->log, (std::vector<std::string>{"exit EdtFecFinal"}));
    // A speed button takes no focus: it clicks without leaving the edit.
    form->log.clear();
    EXPECT_TRUE(user.click("DBQbe1"));
    EXPECT_EQ(form->log, (std::vector<std::string>{"DBQbe1"}));
    // One error came from leave and one from the stopped click; the speed button added none.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(AutomationTest, comboPickRaisesOnChangeButCodeDoesNot) {
    ui::Automation user(*form);
    auto& combo = form->get<ui::TComboBox>("CmbEmpresa");
    EXPECT_EQ(combo.itemIndex(), 0);  // the definition's selection, read before its items
    EXPECT_EQ(combo.text(), "Uno");
    // A selection made in code updates the text but logs nothing; the later pick by the user logs
    // exactly one change.
    combo.setItemIndex(1);
    EXPECT_EQ(combo.text(), "Dos");
    EXPECT_TRUE(form->log.empty());
    user.pick("CmbEmpresa", "Uno");
    EXPECT_EQ(user.itemIndex("CmbEmpresa"), 0);
    EXPECT_EQ(form->log, (std::vector<std::string>{"CmbEmpresa"}));
    // Emptying the list also drops the selection and the text shown, so no stale index is left.
    combo.items().Clear();
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "");
}

TEST_F(AutomationTest, radioGroupStartsWithNoneAndAPickClicksOnce) {
    ui::Automation user(*form);
    EXPECT_EQ(user.itemIndex("RdGrpOrden"), -1);
    user.pick("RdGrpOrden", 2);
    user.pick("RdGrpOrden", 2);  // the selected item again changes nothing
    EXPECT_EQ(user.itemIndex("RdGrpOrden"), 2);
    EXPECT_EQ(form->log, (std::vector<std::string>{"RdGrpOrden"}));
    // Selecting in code checks the item's button, which clicks too; none selected does not.
    auto& group = form->get<ui::TRadioGroup>("RdGrpOrden");
    // With three items, 0 clicks once, -1 clears the selection without a click, and 7 is cut to
    // the last index, 2, and clicks again. With the one entry from the picks above, that makes
    // three in the log.
    group.setItemIndex(0);
    group.setItemIndex(-1);
    group.setItemIndex(7);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(form->log, (std::vector<std::string>{"RdGrpOrden", "RdGrpOrden", "RdGrpOrden"}));
}

TEST_F(AutomationTest, checkBoxTogglesThenClicks) {
    ui::Automation user(*form);
    EXPECT_TRUE(user.checked("ChkNormal"));
    // Asking for the state the box already has succeeds without a click; only a real change logs
    // one and moves the focus there.
    EXPECT_TRUE(user.check("ChkNormal", true));
    EXPECT_TRUE(form->log.empty());
    user.check("ChkNormal", false);
    EXPECT_FALSE(user.checked("ChkNormal"));
    EXPECT_EQ(user.focused(), "ChkNormal");
    EXPECT_EQ(form->log, (std::vector<std::string>{"ChkNormal"}));
}

TEST_F(AutomationTest, shortcutRunsTheMatchingMenuItemAddedInCode) {
    std::vector<std::string> ran;
    auto& exportar = form->get<ui::TMenuItem>("Exportar1");
    for (const char* text : {"Alt+Q", "Ctrl+Q"}) {
        // Both items go in without a name, so the rule of unique sibling names does not stop the
        // second. The form owns them, which keeps the reference captured by OnClick valid after
        // the loop ends.
        auto& item = form->add<ui::TMenuItem>({});
        item.setCaption(std::string(text[0] == 'A' ? "Administrador de Tareas" : "QBE"));
        item.setShortCut(ui::TextToShortCut(text));
        item.OnClick = [&ran, &item](ui::Component*) { ran.push_back(item.caption()); };
        exportar.Add(item);
    }
    ui::Automation user(*form);
    EXPECT_EQ(user.items("Exportar1"),
              (std::vector<std::string>{"Texto", "Administrador de Tareas", "QBE"}));
    EXPECT_TRUE(user.pressShortcut("Ctrl+Q"));
    EXPECT_TRUE(user.pressShortcut("alt+q"));
    // The result tells whether an enabled item has the shortcut, not whether a handler ran.
    EXPECT_TRUE(user.pressShortcut("Ctrl+T"));  // Texto1 has one but no handler
    EXPECT_FALSE(user.pressShortcut("Ctrl+W"));
    // Disabling the parent item switches off the shortcuts below it: Ctrl+Q worked before and
    // finds nothing now, so "QBE" is in the list just once.
    exportar.setEnabled(false);
    EXPECT_FALSE(user.pressShortcut("Ctrl+Q"));
    EXPECT_EQ(ran, (std::vector<std::string>{"QBE", "Administrador de Tareas"}));
}

TEST_F(AutomationTest, pointerOverAControlShowsItsHintOrItsParents) {
    std::vector<std::string> hints;
    ui::application().OnHint = [&](ui::Component*) { hints.push_back(ui::application().hint()); };
    ui::Automation user(*form);
    user.mouseEnter("BitBtnPrelimin");
    user.mouseLeave("BitBtnPrelimin");
    user.mouseEnter("LblBanco");
    // Entering shows the button's hint and leaving it sends an empty one. The label has none of
    // its own, so the hint of Panel1 appears.
    EXPECT_EQ(hints, (std::vector<std::string>{"Presentación Preliminar", "", "Parámetros del reporte"}));
    EXPECT_EQ(form->log, (std::vector<std::string>{"BitBtnPrelimin", "BitBtnPrelimin", "LblBanco"}));
}

TEST_F(AutomationTest, aModalDialogDisablesTheFormForTheUser) {
    auto& events = form->add<ui::TApplicationEvents>("ApplicationEvents");
    // These two events run as a modal dialog opens and closes. They do what an application does to
    // keep the user off the form behind the dialog.
    events.OnModalBegin = [this](ui::Component*) { form->setEnabled(false); };
    events.OnModalEnd = [this](ui::Component*) { form->setEnabled(true); };
    ui::Automation user(*form);
    std::string inside;
    // This answer runs while the dialog is open, in the place of the user. The error is caught
    // inside it so that the modal result still gets set, and ShowModal returns that result.
    dialogs.answerModal([&](ui::Form& dialog) {
        try {
            user.click("BitBtnPrelimin");
        } catch (const ui::EAutomationError& e) {
            inside = e.message();
        }
        dialog.setModalResult(ui::mrOk);
    });
    auto& dialog = ui::createRoot<ui::Form>(ui::application());
    EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
    EXPECT_EQ(inside, "FrmParametros.BitBtnPrelimin is disabled");
    EXPECT_TRUE(form->enabled());
    // The same click goes through now, because OnModalEnd has enabled the form again.
    EXPECT_TRUE(user.click("BitBtnPrelimin"));
}

TEST_F(AutomationTest, failuresNameWhatWasAsked) {
    ui::Automation user(*form);
    auto& group = form->get<ui::TRadioGroup>("RdGrpOrden");
    // Runs an action and gives back its error text. An action that does not fail yields "no
    // error", which then shows up in the failed comparison; exceptions of other types pass through
    // and fail the test.
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const ui::EAutomationError& e) {
            return e.message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { user.click("BtnNada"); }), "FrmParametros has no control named BtnNada");
    EXPECT_EQ(message([&] { user.click("EdtBanco"); }), "FrmParametros.EdtBanco is disabled");
    EXPECT_EQ(message([&] { user.click("BitBtnCancelar"); }), "FrmParametros.BitBtnCancelar is not visible");
    EXPECT_EQ(message([&] { user.type("LblBanco", "x"); }),
              "FrmParametros.LblBanco is a TLabel, which cannot be typed into");
    // The group has items 0 to 2, so 3 is the first index out of range.
    EXPECT_EQ(message([&] { user.pick("RdGrpOrden", 3); }), "FrmParametros.RdGrpOrden has no item 3");
    EXPECT_EQ(message([&] { user.pick("RdGrpOrden", "Dependencia"); }),
              "FrmParametros.RdGrpOrden has no item 'Dependencia'");
    EXPECT_EQ(message([&] { user.leave("EdtFecFinal"); }), "FrmParametros.EdtFecFinal does not have the focus");
    EXPECT_EQ(message([&] { user.pressShortcut("Ctrl+"); }), "'Ctrl+' is not a shortcut");
    group.setEnabled(false);
    EXPECT_EQ(message([&] { user.pick("RdGrpOrden", 0); }), "FrmParametros.RdGrpOrden is disabled");
    // The handle is taken before the reset, since the form is gone afterwards and only the number
    // can still be used. The lookup must then fail by name and not return a freed window.
    ui::WindowHandle handle = form->Handle();
    EXPECT_EQ(&ui::Automation::window(handle).form(), form);
    // TearDown resets once more after this, so a second reset has to be harmless.
    ui::application().reset();
    EXPECT_EQ(message([&] { ui::Automation::window(handle); }),
              "No window has the handle " + std::to_string(handle));
}

}  // namespace
