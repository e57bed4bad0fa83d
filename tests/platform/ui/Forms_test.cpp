/*
 * Follows forms and data modules through creation from a text definition, showing, modal runs,
 * closing and destruction. The test classes publish handlers in their constructors, the definition
 * binds events to them by name, and the handlers leave traces in logs and counters that the tests
 * compare. Errors raised on the way go to the application's exception event, or to a message box
 * if none is set. Modal windows are driven by scripts queued in the recorder before ShowModal is
 * called. The application and the screen are shared between tests, so the application is reset
 * after each one.
 */
#include "ui/Forms.h"

#include <gtest/gtest.h>

#include "ui/Automation.h"
#include "ui/Buttons.h"
#include "ui/Dialogs.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"

namespace {

using Kind = ui::RecordingDialogs::Kind;

class FormsTest : public ::testing::Test {
protected:
    void TearDown() override { ui::application().reset(); }
    ui::RecordingDialogs dialogs;
};

// A form whose show handler fails, as a start-up does when the server refuses the sign-on.
class TFrmArranque : public ui::Form {
public:
    static std::vector<std::string_view> definitions() {
        return {R"(object FrmArranque: TFrmArranque
  BorderStyle = bsNone
  ClientHeight = 300
  ClientWidth = 400
  Visible = True
  OnCreate = FormCreate
  OnShow = FormShow
  OnDestroy = FormDestroy
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 400
    Height = 300
    Align = alClient
  end
end)"};
    }
    // The definition refers to handlers by these names. They are published in the constructor
    // because the definition is read into a form that is already constructed, and a name not found
    // there is a reading error.
    TFrmArranque() {
        publish("FormCreate", &TFrmArranque::FormCreate);
        publish("FormShow", &TFrmArranque::FormShow);
        publish("FormDestroy", &TFrmArranque::FormDestroy);
    }
    void FormCreate(ui::Component*) { log += "create;"; }
    void FormShow(ui::Component*) {
        // The entry is written before the throw, so the log proves that the handler was entered
        // even when it fails.
        log += "show;";
        if (failShow) throw rtl::EDatabaseError("Error al iniciar sesión: sin servidor");
    }
    void FormDestroy(ui::Component*) { ++*destroyed; }
    std::string log;
    bool failShow = true;
    // Shared rather than a plain int, because the tests read the count after the form and its
    // members are gone. A test must copy the pointer while the form is still alive.
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
};

// TButton has no property Colour, so reading fails when the form and its button already exist.
// That makes it fit to check that a half-built form is taken down again.
class TFrmMala : public ui::Form {
public:
    static std::vector<std::string_view> definitions() {
        return {"object FrmMala: TFrmMala\n  Visible = True\n  object Btn: TButton\n    Colour = 3\n  end\nend"};
    }
};

// A dialog with two ways out. BitBtnAceptar has no handler and works through its ModalResult of 1
// alone, while BitBtn2 is a cancel button whose handler also calls Close.
class TFrmDialogo : public ui::Form {
public:
    static std::vector<std::string_view> definitions() {
        return {R"(object FrmDialogo: TFrmDialogo
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'Listados Seguridad Social'
  ClientHeight = 222
  ClientWidth = 263
  Position = poScreenCenter
  OnClose = FormClose
  OnCreate = FormCreate
  object RdoGrpOpciones: TRadioGroup
    Caption = '  Opciones de Reportes  '
    Items.Strings = (
      'Detallado'
      'Resumido')
    TabOrder = 0
  end
  object BitBtnAceptar: TBitBtn
    Caption = '&Aceptar'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object BitBtn2: TBitBtn
    Kind = bkCancel
    Caption = '&Cancelar'
    TabOrder = 2
    OnClick = BitBtn2Click
  end
end)"};
    }
    TFrmDialogo() {
        publish("FormCreate", &TFrmDialogo::FormCreate);
        publish("FormClose", &TFrmDialogo::FormClose);
        publish("BitBtn2Click", &TFrmDialogo::BitBtn2Click);
    }
    // Relies on the components of the definition being in place before OnCreate runs; otherwise
    // get would not find the radio group.
    void FormCreate(ui::Component*) { get<ui::TRadioGroup>("RdoGrpOpciones").setItemIndex(0); }
    void FormClose(ui::Component*, ui::CloseAction& action) {
        // Counts attempts to close, so a close refused with caNone is included. The form then acts
        // on whatever value is left in action.
        ++closes;
        action = closeAction;
    }
    void BitBtn2Click(ui::Component*) { Close(); }
    int closes = 0;
    ui::CloseAction closeAction = ui::caHide;
};

TEST_F(FormsTest, showHandlerErrorGoesToTheExceptionEventAndTheCreationGoesOn) {
    std::string seen;
    ui::application().OnException = [&](ui::Component* sender, rtl::Exception* e) {
        seen = sender->name() + ": " + e->message() +
               (dynamic_cast<rtl::EDatabaseError*>(e) ? " (database)" : "");
    };
    ui::Ref<TFrmArranque> ref;
    // Visible = True in the definition shows the form during creation, so FormShow throws inside
    // this call. The call returns normally all the same, because the error is handed to the event.
    auto& form = ui::application().createForm(ref);
    EXPECT_EQ(ref.get(), &form);
    EXPECT_EQ(form.log, "create;show;");
    EXPECT_EQ(seen, "FrmArranque: Error al iniciar sesión: sin servidor (database)");
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.owner(), &ui::application());
    EXPECT_EQ(ui::application().mainForm(), &form);
    // Asking twice must give the same handle, since fromHandle finds the form again by that value.
    EXPECT_EQ(form.Handle(), form.Handle());
    EXPECT_EQ(ui::Form::fromHandle(form.Handle()), &form);
}

// The counterpart of the test above: with no event assigned, the application reports the error
// itself, using its title as the caption.
TEST_F(FormsTest, showHandlerErrorWithoutExceptionEventShowsAMessageBox) {
    ui::application().setTitle("Reporte Boleta ZELORIA");
    ui::application().createForm<TFrmArranque>();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::MessageBox);
    EXPECT_EQ(dialogs.calls[0].text, "Error al iniciar sesión: sin servidor");
    EXPECT_EQ(dialogs.calls[0].caption, "Reporte Boleta ZELORIA");
    EXPECT_EQ(dialogs.calls[0].flags, ui::MB_OK | ui::MB_ICONSTOP);
}

TEST_F(FormsTest, errorOfTheExceptionHandlingLeavesTheCreationAndFreesTheForm) {
    ui::application().OnException = [](ui::Component*, rtl::Exception*) {
        throw rtl::Exception("No se ha sido posible cargar la librería de Errores: ZebError.dll.");
    };
    ui::Ref<TFrmArranque> ref;
    // Counted beforehand so that the check compares a difference and does not depend on forms that
    // exist for other reasons.
    int formsBefore = ui::screen().formCount();
    EXPECT_THROW(
        {
            try {
                ui::application().createForm(ref);
            } catch (const rtl::Exception& e) {
                EXPECT_EQ(e.message(), "No se ha sido posible cargar la librería de Errores: ZebError.dll.");
                // Thrown again so that EXPECT_THROW still sees an exception once the message has
                // been compared.
                throw;
            }
        },
        rtl::Exception);
    // The reference must be empty after the failure, or the caller would hold a pointer to a freed
    // form. The form must also be gone from the application, the screen and the main form.
    EXPECT_FALSE(ref);
    EXPECT_EQ(ui::application().componentCount(), 0u);
    EXPECT_EQ(ui::screen().formCount(), formsBefore);
    EXPECT_EQ(ui::application().mainForm(), nullptr);
}

TEST_F(FormsTest, unreadableDefinitionFailsTheCreationAndLeavesNothing) {
    ui::Ref<TFrmMala> ref;
    int formsBefore = ui::screen().formCount();
    try {
        ui::application().createForm(ref);
        FAIL();
    } catch (const rtl::EReadError& e) {
        // The path in the message runs from root to component to property.
        EXPECT_EQ(e.message(), "Error reading FrmMala.Btn.Colour: Property Colour does not exist");
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ui::application().componentCount(), 0u);
    EXPECT_EQ(ui::screen().formCount(), formsBefore);
    // A failed root must not be found by name either, since later definitions can refer to
    // components of other roots.
    EXPECT_EQ(ui::Reader::findRoot("FrmMala"), nullptr);
    // Unlike an error in a show handler, a reading error goes straight to the caller and shows no
    // dialog.
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(FormsTest, freeingARootRunsItsDestroyHandler) {
    // An empty event swallows the failure of FormShow, which is not the subject here.
    ui::application().OnException = [](ui::Component*, rtl::Exception*) {};
    auto& form = ui::application().createForm<TFrmArranque>();
    // This copy keeps the counter alive beyond the form. The second form brings a counter of its
    // own, so 1 is expected again and not 2.
    auto destroyed = form.destroyed;
    ui::application().destroy(form);
    EXPECT_EQ(*destroyed, 1);
    auto alone = ui::createRoot<TFrmArranque>();
    EXPECT_EQ(alone->owner(), nullptr);
    destroyed = alone->destroyed;
    alone.reset();
    EXPECT_EQ(*destroyed, 1);
}

TEST_F(FormsTest, modalResultComesFromTheButtonTheUserPresses) {
    auto& dialog = ui::application().createForm<TFrmDialogo>();
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(dialog.get<ui::TRadioGroup>("RdoGrpOpciones").itemIndex(), 0);
    EXPECT_EQ(dialog.clientHeight(), 222);
    EXPECT_EQ(dialog.height(), 222 + 28);  // dialog frame and caption

    // The script has to be queued first, because ShowModal returns only when the form has closed.
    // It is played on the form while the modal run is going on.
    dialogs.answerModal([](ui::Form& f) { ui::Automation(f).click("BitBtnAceptar"); });
    EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(dialog.closes, 1);

    // The cancel button's handler closes the form: a modal form only takes mrCancel.
    dialogs.answerModal([](ui::Form& f) { ui::Automation(f).click("BitBtn2"); });
    EXPECT_EQ(dialog.ShowModal(), ui::mrCancel);
    // A user who does nothing closes it from its title bar.
    EXPECT_EQ(dialog.ShowModal(), ui::mrCancel);
    ASSERT_EQ(dialogs.calls.size(), 3u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::ShowModal);
    EXPECT_EQ(dialogs.calls[0].caption, "Listados Seguridad Social");
    EXPECT_EQ(dialogs.calls[0].answer, ui::mrOk);
}

TEST_F(FormsTest, modalFormThatRefusesToCloseIsPlayedAgain) {
    auto& dialog = ui::application().createForm<TFrmDialogo>();
    dialog.closeAction = ui::caNone;
    // This first answer tries to close the form, but caNone refuses. The same ShowModal call then
    // takes the next entry, which switches the action to caHide and presses the button, so closes
    // ends at 2.
    dialogs.answer(ui::mrOk);
    dialogs.answerModal([&](ui::Form& f) {
        static_cast<TFrmDialogo&>(f).closeAction = ui::caHide;
        ui::Automation(f).click("BitBtnAceptar");
    });
    EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
    EXPECT_EQ(dialog.closes, 2);
    // A form that is already visible cannot be shown modally.
    dialog.Show();
    EXPECT_THROW(dialog.ShowModal(), ui::EInvalidOperation);
}

TEST_F(FormsTest, modalBeginAndEndSurroundEveryModalWindow) {
    std::string log;
    auto& events = ui::application().add<ui::TApplicationEvents>("ApplicationEvents");
    // The level is read inside the handler to show that it has already risen to 1 when the event
    // fires.
    events.OnModalBegin = [&](ui::Component*) { log += "begin(" + std::to_string(ui::application().modalLevel()) + ");"; };
    events.OnModalEnd = [&](ui::Component*) { log += "end;"; };
    auto& dialog = ui::application().createForm<TFrmDialogo>();
    dialogs.answerModal([&](ui::Form& f) {
        // A message box from inside the modal form is no new modal level for the events.
        ui::MessageBox("Nubero\rBloqueado", "Reporte", ui::MB_OK | ui::MB_ICONERROR);
        log += "inside;";
        ui::Automation(f).click("BitBtnAceptar");
    });
    dialog.ShowModal();
    // The nested message box adds neither a begin nor an end: only the outermost modal window
    // raises the events.
    EXPECT_EQ(log, "begin(1);inside;end;");
    log.clear();
    // With no form around it, a message dialog is itself the outermost window and raises both
    // events. The queue is empty, so the answer is the first button, mbYes.
    EXPECT_EQ(ui::MessageDlg("¿Guardar?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}, 0), ui::mrYes);
    EXPECT_EQ(log, "begin(1);end;");
    EXPECT_EQ(ui::application().modalLevel(), 0);
}

TEST_F(FormsTest, closeFollowsTheActionThatTheHandlerLeaves) {
    ui::Component owner;
    // The owner here is a plain component, not the application, so its component count shows at
    // the end whether the form was freed.
    auto& dialog = ui::createRoot<TFrmDialogo>(owner);
    dialog.Show();
    EXPECT_TRUE(dialog.active());
    dialog.closeAction = ui::caNone;
    dialog.Close();
    EXPECT_TRUE(dialog.visible());
    dialog.closeAction = ui::caMinimize;
    dialog.Close();
    EXPECT_EQ(dialog.windowState(), ui::wsMinimized);
    EXPECT_TRUE(ui::ShowWindow(dialog.Handle(), ui::SW_RESTORE));
    EXPECT_EQ(dialog.windowState(), ui::wsNormal);
    // Handle 0 belongs to no window, so the call reports false.
    EXPECT_FALSE(ui::ShowWindow(0, ui::SW_RESTORE));
    dialog.closeAction = ui::caHide;
    dialog.Close();
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(dialog.active());
    dialog.Show();
    dialog.closeAction = ui::caFree;
    // The reference empties itself when its form is freed, which makes it possible to test for
    // that without touching a dangling pointer.
    ui::Ref<TFrmDialogo> ref(&dialog);
    dialog.Close();
    EXPECT_TRUE(ref);  // freed once the messages are processed
    ui::application().ProcessMessages();
    EXPECT_FALSE(ref);
    EXPECT_EQ(owner.componentCount(), 0u);
}

TEST_F(FormsTest, smallerMaximumHeightShrinksTheFormAndZeroIsNoLimit) {
    ui::application().OnException = [](ui::Component*, rtl::Exception*) {};
    auto& form = ui::application().createForm<TFrmArranque>();
    form.setHeight(700);
    // The limit is 600 - 18 = 582, below the current 700, so the height is cut at once and not
    // only at the next setHeight.
    form.constraints().setMaxHeight(600 - 18);
    EXPECT_EQ(form.height(), 582);
    form.constraints().setMaxHeight(800);
    EXPECT_EQ(form.height(), 582);  // a larger limit does not grow it
    form.constraints().setMaxWidth(798);
    EXPECT_EQ(form.width(), 400);
    form.constraints().setMaxHeight(0);
    // A negative maximum lifts the limit just as zero does, so the width can go to 1200.
    form.constraints().setMaxWidth(-2);
    form.setHeight(900);
    form.setWidth(1200);
    EXPECT_EQ(form.height(), 900);
    EXPECT_EQ(form.width(), 1200);

    // The host's frame gives its client size, as far as the limits allow.
    form.constraints().setMaxHeight(500);
    // The host offers 800 by 600. The width has no limit and becomes 800, while the height is held
    // at 500.
    ui::Automation::embed(form.Handle(), 0x5000, 800, 600);
    EXPECT_EQ(form.parentWindow(), 0x5000u);
    EXPECT_EQ(form.width(), 800);
    EXPECT_EQ(form.height(), 500);
}

TEST_F(FormsTest, handleExceptionTellsTheExceptionsApart) {
    std::vector<std::string> seen;
    ui::application().OnException = [&](ui::Component*, rtl::Exception* e) {
        seen.push_back(e ? e->message() : "none");
    };
    // Throws its argument with its exact type and calls HandleException inside the catch block,
    // where the exception is still the current one.
    auto raise = [](auto thrown) {
        try {
            throw thrown;
        } catch (...) {
            ui::application().HandleException(nullptr);
        }
    };
    // Six calls give four entries. EAbort is silent both when thrown and when passed as a pointer;
    // 42 and the call without a current exception arrive as a null pointer and are noted as none.
    raise(rtl::EAbort("silencio"));
    raise(std::runtime_error("falla de biblioteca"));
    raise(42);
    ui::application().HandleException(nullptr);
    rtl::EConvertError given("'x' is not a valid integer value");
    rtl::EAbort silent("silencio");
    ui::application().handleException(&given);
    ui::application().handleException(&silent);
    EXPECT_EQ(seen, (std::vector<std::string>{"falla de biblioteca", "none", "none",
                                              "'x' is not a valid integer value"}));
}

TEST_F(FormsTest, dataModuleRunsItsCreateAndDestroyHandlers) {
    struct TDtmPrueba : ui::DataModule {
        static std::vector<std::string_view> definitions() {
            return {"object DtmPrueba: TDtmPrueba\n  OldCreateOrder = False\n  Height = 150\n"
                    "  Width = 215\n  OnCreate = Crear\n  OnDestroy = Liberar\nend"};
        }
        TDtmPrueba() {
            // The signature is written out as a template argument here, while the forms above pass
            // member functions without it.
            publish<void(ui::Component*)>("Crear", [this](ui::Component*) { *log += "create;"; });
            publish<void(ui::Component*)>("Liberar", [this](ui::Component*) { *log += "destroy;"; });
        }
        std::shared_ptr<std::string> log = std::make_shared<std::string>();
    };
    auto& module = ui::application().createForm<TDtmPrueba>();
    // The log is shared because the reset below destroys the module, and the destroy entry can
    // only be read afterwards.
    auto log = module.log;
    EXPECT_EQ(ui::application().mainForm(), nullptr);  // a data module is no main form
    ui::application().reset();
    EXPECT_EQ(*log, "create;destroy;");
}

}  // namespace
