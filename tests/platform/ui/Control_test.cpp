/*
 * Checks how controls take their properties from a definition and from their parents, and how they
 * keep tab order, focus and parent links up to date. The first two tests read text, one complete
 * form and a set of faulty ones whose error messages are compared. The others build controls in
 * code with one component as owner of all, so that owner and parent differ and each link can be
 * cut separately.
 */
#include "ui/Control.h"

#include <gtest/gtest.h>

#include "ui/ExtCtrls.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"

namespace {

class TFrmControles : public ui::Form {
public:
    static std::vector<std::string_view> definitions() {
        return {R"(object FrmControles: TFrmControles
  BorderStyle = bsSizeable
  ClientHeight = 558
  ClientWidth = 674
  Color = clBtnFace
  Font.Name = 'Tahoma'
  Font.Height = -11
  Menu = MainMenu1
  object GridPanel1: TGridPanel
    Width = 674
    Height = 41
    Align = alTop
    ColumnCollection = <
      item
        SizeStyle = ssAbsolute
        Value = 487.000000000000000000
      end
      item
        Value = 100.000000000000000000
      end>
    ControlCollection = <
      item
        Column = 1
        Control = PnlNubero
        Row = 0
      end>
    RowCollection = <
      item
        Value = 100.000000000000000000
      end>
    TabOrder = 0
    object PnlNubero: TPanel
      Left = 488
      Width = 186
      Height = 41
      Color = clInfoBk
      Font.Style = [fsBold, fsItalic]
      ParentBackground = False
      TabOrder = 0
      object LblEmpresa: TLabel
        Caption = 'Empresa'
      end
      object EdtOtra: TEdit
        Font.Color = clRed
        ExplicitWidth = 121
        TabOrder = 0
      end
    end
  end
  object PnlMotor: TPanel
    Width = 10
    Color = 255
    Constraints.MaxWidth = 8
    DesignSize = (
      10
      21)
    TabOrder = 1
  end
  object MainMenu1: TMainMenu
    Left = 16
    Top = 400
  end
end)"};
    }
};

TEST(Control, definitionGivesSizesColoursFontsAndKeptProperties) {
    ui::Component owner;
    auto& form = ui::createRoot<TFrmControles>(owner);
    // A sizeable form with a main menu: frame 4 on each side, caption 22, menu bar 20.
    EXPECT_EQ(form.clientWidth(), 674);
    // 674 for the client area plus 2 x 4 of frame gives 682. The height adds caption and menu bar
    // as well: 558 + 8 + 22 + 20 = 608.
    EXPECT_EQ(form.width(), 682);
    EXPECT_EQ(form.height(), 558 + 8 + 22 + 20);

    auto& panel = form.get<ui::TPanel>("PnlNubero");
    auto& label = form.get<ui::TLabel>("LblEmpresa");
    auto& edit = form.get<ui::TEdit>("EdtOtra");
    EXPECT_EQ(label.parent(), &panel);
    EXPECT_EQ(panel.parent(), &form.get<ui::TGridPanel>("GridPanel1"));
    EXPECT_EQ(label.parentForm(), &form);
    EXPECT_EQ(label.color(), rtl::clInfoBk);  // from its parent
    EXPECT_EQ(edit.color(), rtl::clWindow);
    EXPECT_EQ(label.font().style, (ui::FontStyles{ui::fsBold, ui::fsItalic}));
    // The panel sets only a style, so the name comes from the form, two levels up.
    EXPECT_EQ(label.font().name, "Tahoma");
    // A font property of its own starts from the parent's font.
    EXPECT_EQ(edit.font().color, rtl::clRed);
    EXPECT_EQ(edit.font().style, (ui::FontStyles{ui::fsBold, ui::fsItalic}));
    // Font.Height is -11 on the form; at 96 pixels per inch that is 11 x 72 / 96 = 8.25 points,
    // rounded to 8.
    EXPECT_EQ(edit.font().size(), 8);
    // A property that is stored without being applied can be asked for by name; one that the
    // definition does not hold gives null.
    ASSERT_NE(edit.keptProperty("ExplicitWidth"), nullptr);
    EXPECT_EQ(edit.keptProperty("ExplicitWidth")->integer, 121);
    EXPECT_EQ(edit.keptProperty("ExplicitHeight"), nullptr);

    auto& motor = form.get<ui::TPanel>("PnlMotor");
    // The definition says 255. Colours hold red in the lowest byte, so that is pure red.
    EXPECT_EQ(motor.color(), rtl::clRed);
    EXPECT_EQ(motor.width(), 8);  // the constraint read after the width applies at once
    // The form names its menu before the menu's object appears in the text, so the link can be
    // made only once that object exists. The grid cell that names PnlNubero depends on the same.
    EXPECT_EQ(form.menu(), &form.get<ui::TMainMenu>("MainMenu1"));
    EXPECT_EQ(form.get<ui::TMainMenu>("MainMenu1").designTop(), 400);

    auto& grid = form.get<ui::TGridPanel>("GridPanel1");
    ASSERT_EQ(grid.columns().size(), 2u);
    EXPECT_EQ(grid.columns()[0].sizeStyle, ui::ssAbsolute);
    // This column gives no SizeStyle, so percent is the default.
    EXPECT_EQ(grid.columns()[1].sizeStyle, ui::ssPercent);
    EXPECT_DOUBLE_EQ(grid.columns()[0].value, 487.0);
    ASSERT_EQ(grid.cells().size(), 1u);
    EXPECT_EQ(grid.cells()[0].control.get(), &panel);
    EXPECT_EQ(grid.cells()[0].column, 1);
}

TEST(Control, badPropertiesAndPlacesFailNamingThem) {
    struct Case {
        std::string_view body;
        std::string message;
    };
    const Case cases[] = {
        {"object P: TPanel\n Align = alMiddle\n end", "Error reading FrmX.P.Align: Invalid property value (line 3)"},
        {"object P: TPanel\n Font.Style = [fsHeavy]\n end",
         "Error reading FrmX.P.Font.Style: Invalid property value (line 3)"},
        {"object P: TPanel\n Color = clPaleRose\n end", "Error reading FrmX.P.Color: Invalid property value (line 3)"},
        {"object L: TLabel\n object E: TEdit\n end\n end",
         "Error reading FrmX: the control E cannot be placed on L"},
        {"object E: TEdit\n Items.Strings = ('a')\n end",
         "Error reading FrmX.E.Items.Strings: Property Items.Strings does not exist"},
    };
    for (const Case& c : cases) {
        struct TFrmX : ui::Form {};
        ui::Component owner;
        auto& form = owner.add<TFrmX>("");
        std::string text = "object FrmX: TFrmX\n" + std::string(c.body) + "\nend";
        try {
            ui::Reader::read(form, {text});
            ADD_FAILURE() << c.body;
        } catch (const rtl::EReadError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(Control, settingATabOrderInCodeRenumbersTheSiblings) {
    ui::Component owner;
    auto& form = owner.add<ui::Form>("F");
    std::vector<ui::TEdit*> edits;
    for (const char* name : {"A", "B", "C"}) {
        auto& e = owner.add<ui::TEdit>(name);
        e.setParent(&form);
        edits.push_back(&e);
    }
    // Each new child goes to the end of its parent's order, so the edits start as A0, B1, C2.
    // Moving C to 0 pushes the other two up by one.
    EXPECT_EQ(edits[2]->tabOrder(), 2);
    edits[2]->setTabOrder(0);
    std::vector<std::string> order;
    for (ui::WinControl* w : form.tabList()) order.push_back(w->name() + std::to_string(w->tabOrder()));
    EXPECT_EQ(order, (std::vector<std::string>{"C0", "A1", "B2"}));
    // A control taken off its parent leaves the parent's list.
    edits[0]->setParent(nullptr);
    EXPECT_EQ(form.controlCount(), 2u);
    // Destroying an edit also takes it off the form, leaving only C. edits[1] points to freed
    // memory from here on.
    owner.destroy(*edits[1]);
    EXPECT_EQ(form.controlCount(), 1u);
}

TEST(Control, focusNeedsAWindowedControlShownAndEnabledUpToItsForm) {
    ui::Component owner;
    auto& form = owner.add<ui::Form>("F");
    auto& panel = owner.add<ui::TPanel>("P");
    auto& edit = owner.add<ui::TEdit>("E");
    auto& label = owner.add<ui::TLabel>("L");
    panel.setParent(&form);
    edit.setParent(&panel);
    label.setParent(&panel);
    EXPECT_FALSE(edit.CanFocus());  // the form is hidden
    form.Show();
    EXPECT_TRUE(edit.CanFocus());
    // The edit itself stays enabled; a disabled parent is enough to keep the focus away.
    panel.setEnabled(false);
    EXPECT_FALSE(edit.CanFocus());
    try {
        edit.SetFocus();
        FAIL();
    } catch (const ui::EInvalidOperation& e) {
        EXPECT_EQ(e.message(), "Cannot focus a disabled or invisible window");
    }
    panel.setEnabled(true);
    edit.SetFocus();
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(ui::screen().activeControl(), &edit);
    // A label has no window of its own, so it cannot take the focus even when it is shown and
    // enabled.
    EXPECT_FALSE(label.CanFocus());
    // Freeing the focused control must clear the form's active control, or the form would keep
    // pointing to it.
    owner.destroy(edit);
    EXPECT_EQ(form.activeControl(), nullptr);
    // The panel belongs to `owner`, not to the form, so it outlives its parent and must lose the
    // link to it.
    owner.destroy(form);
    EXPECT_EQ(panel.parent(), nullptr);
}

}  // namespace
