#include "ui/Menus.h"

#include <algorithm>
#include <array>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "ui/Native.h"
#include "ui/Reader.h"

namespace ui {
namespace {

const ClassRegistrar<TMenuItem> kMenuItem("TMenuItem");
const ClassRegistrar<TMainMenu> kMainMenu("TMainMenu");
const ClassRegistrar<TPopupMenu> kPopupMenu("TPopupMenu");

struct KeyName {
    std::string_view name;
    std::uint16_t key;
};

// Both directions search this table from the front. Del and Delete share 0x2E, so a text may use
// either, but keyName meets Del first and writes that one.
constexpr std::array<KeyName, 16> kKeyNames{{
    {"BkSp", 0x08}, {"Tab", 0x09}, {"Enter", 0x0D}, {"Esc", 0x1B}, {"Space", 0x20},
    {"PgUp", 0x21}, {"PgDn", 0x22}, {"End", 0x23}, {"Home", 0x24}, {"Left", 0x25},
    {"Up", 0x26}, {"Right", 0x27}, {"Down", 0x28}, {"Ins", 0x2D}, {"Del", 0x2E},
    {"Delete", 0x2E},
}};

std::string keyName(std::uint16_t key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
    // The function keys are consecutive: 0x74 - 0x70 + 1 is 5, which gives F5.
    if (key >= 0x70 && key <= 0x7B) {
        std::string name = "F";
        name += std::to_string(key - 0x70 + 1);
        return name;
    }
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return std::string(k.name);
    return {};
}

std::uint16_t keyOfName(std::string_view name) {
    if (name.size() == 1) {
        char c = rtl::upperCase(name)[0];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return std::uint16_t(c);
    }
    // A lone F was taken as a letter above. Longer names with F are settled here, since no name in
    // the table begins with it: F12 gives 0x70 + 12 - 1 = 0x7B, while F0 and F13 give 0.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return 0;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 12 ? std::uint16_t(0x70 + n - 1) : 0;
    }
    for (const KeyName& k : kKeyNames)
        if (rtl::sameText(k.name, name)) return k.key;
    return 0;
}

bool accepted(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Strips the modifiers from the front one by one, in whatever order they come, and leaves the rest
// to keyOfName. Ctrl+Shift+Del collects 0x4000 and 0x2000, leaves Del (0x2E) and returns 0x602E.
// An unknown modifier makes the whole result 0.
ShortCut TextToShortCut(std::string_view text) {
    ShortCut modifiers = 0;
    std::string_view rest = text;
    for (;;) {
        auto plus = rest.find('+');
        // A lone "+" at the end is the key itself ("Ctrl++").
        if (plus == std::string_view::npos || plus + 1 >= rest.size()) break;
        std::string_view part = rest.substr(0, plus);
        if (rtl::sameText(part, "Shift")) modifiers |= scShift;
        else if (rtl::sameText(part, "Ctrl")) modifiers |= scCtrl;
        else if (rtl::sameText(part, "Alt")) modifiers |= scAlt;
        else return 0;
        rest = rest.substr(plus + 1);
    }
    std::uint16_t key = keyOfName(rest);
    return key ? ShortCut(key | modifiers) : 0;
}

// The mask removes the modifier bits before the key is looked up; a key without a name gives the
// empty text whatever the modifiers. Their order is fixed here, so Ctrl+Shift+Del comes back as
// Shift+Ctrl+Del.
std::string ShortCutToText(ShortCut shortCut) {
    std::string key = keyName(shortCut & 0x0FFF);
    if (key.empty()) return {};
    std::string out;
    if (shortCut & scShift) out += "Shift+";
    if (shortCut & scCtrl) out += "Ctrl+";
    if (shortCut & scAlt) out += "Alt+";
    return out + key;
}

// Unhooks both sides, so that neither the parent's list nor the items below keep a pointer to this
// one. The items below are not deleted.
TMenuItem::~TMenuItem() {
    detach();
    for (TMenuItem* item : items_) item->parent_ = nullptr;
}

TMenuItem& TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem& item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem& item) {
    for (TMenuItem* p = this; p; p = p->parent_)
        if (p == &item) throw EComponentError("A menu item cannot be placed below itself");
    item.detach();
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, &item);
    item.parent_ = this;
    changed();
}

void TMenuItem::changed() const {
    NativeBackend* backend = nativeBackend();
    if (!backend) return;
    if (TMenu* m = menu()) backend->menuChanged(*m);
}

void TMenuItem::Remove(TMenuItem& item) {
    if (item.parent_ == this) item.detach();
}

int TMenuItem::IndexOf(const TMenuItem& item) const {
    auto it = std::find(items_.begin(), items_.end(), &item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Only a root item has menu_ set, so the walk must reach the top; an item outside a menu gives
// null.
TMenu* TMenuItem::menu() const {
    const TMenuItem* top = this;
    while (top->parent_) top = top->parent_;
    return top->menu_;
}

void TMenuItem::detach() {
    if (!parent_) return;
    TMenuItem* former = parent_;
    auto& siblings = parent_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    former->changed();
}

void TMenuItem::Click() {
    if (!enabled_) return;
    // Toggled before the event, so the handler sees the new state.
    if (autoCheck_) checked_ = !checked_;
    if (OnClick) OnClick(this);
}

TMenuItem* TMenuItem::findShortCut(ShortCut shortCut) {
    // Items without a shortcut hold 0, so a search for 0 would match the first of them.
    if (shortCut == 0) return nullptr;
    // The root item is passed over, as it stands for the menu and is no entry.
    if (shortCut_ == shortCut && menu_ == nullptr) return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->findShortCut(shortCut)) return found;
    return nullptr;
}

bool TMenuItem::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Caption") caption_ = value.asString();
    else if (name == "ShortCut") {
        if (value.kind == DefValue::Kind::String) {
            shortCut_ = TextToShortCut(value.text);
            // A 0 from a text that is not empty means it was not understood; an empty text simply
            // leaves the item without a shortcut.
            if (!shortCut_ && !value.text.empty()) invalidPropertyValue(value);
        } else {
            // A number is taken as the finished value, modifier bits included: 16465 is 0x4051,
            // Ctrl+Q.
            shortCut_ = static_cast<ShortCut>(value.asInteger());
        }
    } else if (name == "Enabled") enabled_ = value.asBool();
    else if (name == "Visible") visible_ = value.asBool();
    else if (name == "Checked") checked_ = value.asBool();
    else if (name == "AutoCheck") autoCheck_ = value.asBool();
    else if (name == "Hint") hint_ = value.asString();
    else if (name == "Bitmap.Data") bitmap_.setData(readBinary(value));
    else if (name == "OnClick") reader.bindEvent(OnClick, value);
    else if (accepted(name, {"GroupIndex", "RadioItem", "ImageIndex", "Default", "Break",
                             "HelpContext", "SubMenuImages"})) {
        // Kept by the platform for drawing and grouping, which nothing here does.
    } else return Component::readProperty(name, value, reader);
    return true;
}

void TMenuItem::readParent(Component& enclosing) {
    if (auto* item = dynamic_cast<TMenuItem*>(&enclosing)) item->Add(*this);
    else if (auto* menu = dynamic_cast<TMenu*>(&enclosing)) menu->items().Add(*this);
    else
        throw rtl::EReadError("Error reading " + (owner() ? owner()->name() : std::string()) +
                              ": the menu item " + name() + " is not inside a menu");
}

TMenu::TMenu() : root_(std::make_unique<TMenuItem>()) {
    root_->menu_ = this;
}

// Destroying the root item clears the parent pointer of the entries, which outlive the menu if
// their owner keeps them.
TMenu::~TMenu() = default;

bool TMenu::IsShortCut(ShortCut shortCut) {
    TMenuItem* item = root_->findShortCut(shortCut);
    if (!item) return false;
    // An item whose parent item is disabled cannot be reached either.
    for (TMenuItem* p = item; p; p = p->parentItem())
        if (!p->enabled()) return false;
    // From here the result is true even if no handler is set, as the shortcut has found its item.
    item->Click();
    return true;
}

bool TMenu::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (accepted(name, {"Images", "AutoHotkeys", "AutoLineReduction", "AutoMerge", "BiDiMode",
                        "OwnerDraw", "ParentBiDiMode"})) {
        // Drawing options of the platform's menus, nothing to act on here.
        return true;
    }
    return Component::readProperty(name, value, reader);
}

void TPopupMenu::Popup(int, int) {
    if (OnPopup) OnPopup(this);
}

// Names not handled here go on to TMenu and from there to Component, so each level needs to know
// only its own.
bool TPopupMenu::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "OnPopup") reader.bindEvent(OnPopup, value);
    else if (accepted(name, {"Alignment", "AutoPopup", "HelpContext", "MenuAnimation",
                             "TrackButton"})) {
    } else return TMenu::readProperty(name, value, reader);
    return true;
}

}  // namespace ui
