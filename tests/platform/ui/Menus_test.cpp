/*
 * Checks how shortcut texts turn into key codes and back, and how a form finds the menu item for a
 * shortcut. The form reads a main menu and a popup menu from its definition, and both hold an item
 * with the same shortcut, so the handler's log tells which one was chosen. The last part frees
 * items and checks that the links between menus, items and parents are undone.
 */
#include "ui/Menus.h"

#include <gtest/gtest.h>

#include "ui/Forms.h"

namespace {

TEST(Menus, shortcutTextsAndCodes) {
    struct Case {
        std::string_view text;
        ui::ShortCut code;
        std::string_view back;  // as ShortCutToText writes it
    };
    // A code is the key plus one bit for each modifier: Ctrl+Q is 16384 + 81 = 16465, and Alt+Q is
    // 32768 + 81 = 32849. Case is ignored on reading, and writing puts Shift before Ctrl. Text
    // that cannot be read gives 0, which is written back as an empty text.
    const Case cases[] = {
        {"Ctrl+Q", 16465, "Ctrl+Q"},
        {"Alt+Q", 32849, "Alt+Q"},
        {"ctrl+shift+del", ui::scCtrl | ui::scShift | 0x2E, "Shift+Ctrl+Del"},
        {"Shift+F5", ui::scShift | 0x74, "Shift+F5"},
        {"F12", 0x7B, "F12"},
        {"Ctrl+1", ui::scCtrl | '1', "Ctrl+1"},
        {"Ctrl+", 0, ""},
        {"Hyper+Q", 0, ""},
        {"F13", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::TextToShortCut(c.text), c.code) << c.text;
        EXPECT_EQ(ui::ShortCutToText(c.code), c.back) << c.text;
    }
}

class TFrmMenu : public ui::Form {
public:
    static std::vector<std::string_view> definitions() {
        return {R"(object FrmMenu: TFrmMenu
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object Archivo1: TMenuItem
      Caption = '&Archivo'
      object Imprimir1: TMenuItem
        Caption = 'Imprimir ...'
        ShortCut = 16464
        OnClick = Imprimir
      end
      object PrepararPgina1: TMenuItem
        Caption = 'Preparar P'#225'gina ...'
        ShortCut = 'Ctrl+G'
        Enabled = False
        OnClick = Imprimir
      end
    end
  end
  object PpMGrilla: TPopupMenu
    object ColorFoco1: TMenuItem
      Caption = 'Color Foco'
      ShortCut = 16464
      OnClick = Imprimir
    end
  end
end)"};
    }
    TFrmMenu() { publish("Imprimir", &TFrmMenu::Imprimir); }
    // The item's name tells apart the items that share this handler.
    void Imprimir(ui::Component* sender) { log += sender->name() + ";"; }
    std::string log;
};

TEST(Menus, itemsKeepTheirOrderAndTheFocusedControlsPopupMenuComesFirst) {
    ui::Component owner;
    auto& form = ui::createRoot<TFrmMenu>(owner);
    auto& archivo = form.get<ui::TMenuItem>("Archivo1");
    auto& menu = form.get<ui::TMainMenu>("MainMenu1");
    ASSERT_EQ(menu.items().Count(), 1);
    EXPECT_EQ(&menu.items().Items(0), &archivo);
    EXPECT_EQ(archivo.Items(1).caption(), "Preparar Página ...");
    EXPECT_EQ(archivo.menu(), &menu);

    // Ctrl+P is 16384 + 80 = 16464, the number both menus use. No control with a popup menu has
    // the focus yet, so the main menu's item runs.
    EXPECT_TRUE(form.IsShortCut(ui::TextToShortCut("Ctrl+P")));
    EXPECT_FALSE(form.IsShortCut(ui::TextToShortCut("Ctrl+G")));  // disabled
    EXPECT_EQ(form.log, "Imprimir1;");

    auto& edit = owner.add<ui::WinControl>("Grilla");
    edit.setParent(&form);
    edit.setTabStop(true);
    edit.setPopupMenu(&form.get<ui::TPopupMenu>("PpMGrilla"));
    form.Show();
    edit.SetFocus();
    form.log.clear();
    EXPECT_TRUE(form.IsShortCut(ui::TextToShortCut("Ctrl+P")));
    EXPECT_EQ(form.log, "ColorFoco1;");

    // An item freed goes from its menu; a menu freed leaves its items without a parent.
    auto& imprimir = form.get<ui::TMenuItem>("Imprimir1");
    form.destroy(form.get<ui::TMenuItem>("PrepararPgina1"));
    EXPECT_EQ(archivo.Count(), 1);
    // Imprimir1 outlives its parent item because the form owns it, so the reference taken above
    // stays valid.
    form.destroy(archivo);
    EXPECT_EQ(imprimir.parentItem(), nullptr);
    EXPECT_EQ(menu.items().Count(), 0);
    EXPECT_THROW(imprimir.Items(0), rtl::EListError);
}

}  // namespace
