#pragma once
// Menus: the main menu of a form, popup menus and their items. Items belong to the form like any
// other component; a menu or a parent item only lists them, in order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Component.h"
#include "ui/Graphics.h"
#include "ui/Types.h"

namespace ui {

class TMenu;

// A shortcut: a virtual key with the modifier bits scShift, scCtrl and scAlt.
using ShortCut = std::uint16_t;
inline constexpr ShortCut scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

// "Ctrl+Q", "Alt+Q", "Shift+F5", "Ctrl+Shift+Del" in any case; 0 for a text that is no shortcut.
ShortCut TextToShortCut(std::string_view text);
// "Ctrl+Q"; the empty text for 0.
std::string ShortCutToText(ShortCut shortCut);
inline ShortCut MakeShortCut(std::uint16_t key, ShiftState shift) {
    return ShortCut(key | (shift.contains(ssShift) ? scShift : 0) |
                    (shift.contains(ssCtrl) ? scCtrl : 0) | (shift.contains(ssAlt) ? scAlt : 0));
}

class TMenuItem : public Component {
public:
    NM_COMPONENT_CLASS(TMenuItem)
    TMenuItem() = default;
    ~TMenuItem() override;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        caption_ = std::move(caption);
        changed();
    }
    ShortCut shortCut() const { return shortCut_; }
    void setShortCut(ShortCut shortCut) {
        shortCut_ = shortCut;
        changed();
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        enabled_ = enabled;
        changed();
    }
    bool visible() const { return visible_; }
    void setVisible(bool visible) {
        visible_ = visible;
        changed();
    }
    bool checked() const { return checked_; }
    void setChecked(bool checked) {
        checked_ = checked;
        changed();
    }
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }
    const Bitmap& bitmap() const { return bitmap_; }
    void setBitmap(const Bitmap& bitmap) { bitmap_ = bitmap; }

    NotifyEvent OnClick;

    // The items below this one, in order. Adding an item takes it off its former parent.
    int Count() const { return static_cast<int>(items_.size()); }
    // An index outside the list raises rtl::EListError "List index out of bounds (N)".
    TMenuItem& Items(int index) const;
    void Add(TMenuItem& item);
    void Insert(int index, TMenuItem& item);
    void Remove(TMenuItem& item);
    int IndexOf(const TMenuItem& item) const;
    TMenuItem* parentItem() const { return parent_; }
    // The menu at the top of the item chain, or null.
    TMenu* menu() const;

    // Raises OnClick when the item is enabled (a checked auto-check item toggles first).
    virtual void Click();
    // The first item at or below this one with the shortcut, in menu order.
    TMenuItem* findShortCut(ShortCut shortCut);

    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;
    void readParent(Component& enclosing) override;

private:
    friend class TMenu;
    void detach();
    // Tells the native backend that the menu of this item changed.
    void changed() const;

    std::string caption_;
    ShortCut shortCut_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    bool autoCheck_ = false;
    std::string hint_;
    Bitmap bitmap_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr;  // only the root item of a menu has it
    std::vector<TMenuItem*> items_;
};

class TMenu : public Component {
public:
    NM_COMPONENT_CLASS(TMenu)
    TMenu();
    ~TMenu() override;

    // The menu's own root item; the menu's entries are its items.
    TMenuItem& items() { return *root_; }
    const TMenuItem& items() const { return *root_; }
    // Runs the enabled item with the shortcut; false when there is none or it is disabled.
    bool IsShortCut(ShortCut shortCut);

    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    std::unique_ptr<TMenuItem> root_;
};

class TMainMenu : public TMenu {
public:
    NM_COMPONENT_CLASS(TMainMenu)
};

class TPopupMenu : public TMenu {
public:
    NM_COMPONENT_CLASS(TPopupMenu)
    NotifyEvent OnPopup;
    Component* popupComponent() const { return popupComponent_.get(); }
    // Opens the menu at a place of the screen: raises OnPopup. The user's choice is a click
    // on one of its items.
    void Popup(int x, int y);
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    friend class Automation;
    Ref<Component> popupComponent_;
};

}  // namespace ui
