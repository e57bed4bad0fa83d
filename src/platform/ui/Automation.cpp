/*
 * Performs a user's actions on a form and reads back what the user would see. Clicking, typing and
 * picking find the component, check that it is usable, move the focus as a mouse click would and
 * hand the rest to the application's deliver; the overloads that take a name end in those that
 * take a component. A refused action raises EAutomationError before anything is delivered, while
 * false means that the focus did not arrive or that no shortcut ran. The queries skip the
 * usability checks, so they also read hidden or disabled components.
 */
#include "ui/Automation.h"

#include "ui/Buttons.h"
#include "ui/StdCtrls.h"

namespace ui {
namespace {

// Holds the modifier keys down for the length of one key press.
class HeldKeys {
public:
    // The destructor brings back the state that was in force, so the modifiers are released also
    // when the scope ends by an exception, and a nested key press returns to the outer one's keys.
    explicit HeldKeys(ShiftState keys) : saved_(keyboardShiftState()) { setKeyboardShiftState(keys); }
    ~HeldKeys() { setKeyboardShiftState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    ShiftState saved_;
};

// Letters of both cases give the upper-case code: u'q' is 16 places after u'a', and 16 + 'A' is
// 'Q'. Zero stands for a character without a code here, such as a comma, for which pressKey skips
// the key-down handlers.
std::uint16_t virtualKeyOf(char16_t key) {
    switch (key) {
    case u'\t': return VK_TAB;
    case u'\r': return VK_RETURN;
    case 27: return VK_ESCAPE;
    case 8: return VK_BACK;
    case u' ': return VK_SPACE;
    default: break;
    }
    if (key >= u'a' && key <= u'z') return std::uint16_t(key - u'a' + 'A');
    if ((key >= u'A' && key <= u'Z') || (key >= u'0' && key <= u'9')) return std::uint16_t(key);
    return 0;
}

// The hint shown for a control: its own, else its nearest parent's; the long part after "|".
std::string hintUnder(const Control* control) {
    for (const Control* c = control; c; c = c->parent()) {
        if (c->hint().empty()) continue;
        // A hint "Save|Saves the record" gives "Saves the record"; one that ends in the bar gives
        // an empty text, and the parents are not asked.
        auto bar = c->hint().find('|');
        return bar == std::string::npos ? c->hint() : c->hint().substr(bar + 1);
    }
    return {};
}

}  // namespace

Automation Automation::window(WindowHandle handle) {
    Form* form = Form::fromHandle(handle);
    if (!form) throw EAutomationError("No window has the handle " + std::to_string(handle));
    return Automation(*form);
}

Component& Automation::find(std::string_view name) const {
    Component* c = form_.findComponent(name);
    if (!c) throw EAutomationError(form_.name() + " has no control named " + std::string(name));
    return *c;
}

template <class T>
T& Automation::findAs(std::string_view name, std::string_view what) const {
    Component& c = find(name);
    auto* typed = dynamic_cast<T*>(&c);
    if (!typed)
        throw EAutomationError(describe(c) + " is a " + std::string(c.className()) + ", which " +
                               std::string(what));
    return *typed;
}

std::string Automation::describe(const Component& component) const {
    return form_.name() + "." + component.name();
}

void Automation::requireUsable(const Control& control) const {
    if (!control.showing()) throw EAutomationError(describe(control) + " is not visible");
    if (!control.enabledInChain()) throw EAutomationError(describe(control) + " is disabled");
}

// True lets the action go on, and that includes controls that take no focus on a click or cannot
// have it now. Otherwise the answer is read from Focused() after the delivery, since an exit
// handler may keep the focus or raise an error that deliver does not pass on.
bool Automation::focusFor(Control& control) {
    if (!control.takesFocusOnClick() || !control.CanFocus()) return true;
    application().deliver(&control, [&] { control.SetFocus(); });
    return control.Focused();
}

bool Automation::click(std::string_view name) {
    return click(find(name));
}

bool Automation::click(Component& c) {
    if (auto* item = dynamic_cast<TMenuItem*>(&c)) {
        // Up to the menu's own root item, which the user never sees.
        for (TMenuItem* p = item; p && !(p->parentItem() == nullptr && p->menu()); p = p->parentItem()) {
            // A hidden or disabled menu above the item blocks it as well, because the user could
            // not open the way to it. The error still names the item asked for, not the ancestor.
            if (!p->visible()) throw EAutomationError(describe(*item) + " is not visible");
            if (!p->enabled()) throw EAutomationError(describe(*item) + " is disabled");
        }
        application().deliver(item, [item] { item->Click(); });
        return true;
    }
    auto* control = dynamic_cast<Control*>(&c);
    if (!control) throw EAutomationError(describe(c) + " cannot be clicked");
    requireUsable(*control);
    if (!focusFor(*control)) return false;
    application().deliver(control, [control] { control->clickByUser(); });
    return true;
}

bool Automation::type(std::string_view name, std::string_view text) {
    return type(findAs<TEdit>(name, "cannot be typed into"), text);
}

bool Automation::type(TEdit& edit, std::string_view text) {
    requireUsable(edit);
    if (edit.readOnly()) throw EAutomationError(describe(edit) + " is read-only");
    if (!focusFor(edit)) return false;
    application().deliver(&edit, [&] { edit.typeByUser(std::string(text)); });
    return true;
}

void Automation::leave(std::string_view name) {
    auto& control = findAs<WinControl>(name, "cannot have the focus");
    if (!control.Focused()) throw EAutomationError(describe(control) + " does not have the focus");
    WinControl* next = form_.FindNextControl(&control, true, true);
    application().deliver(&control, [&] {
        // Where the search gave no neighbour, or the control itself, the focus is cleared instead,
        // so that the control still loses it.
        if (next && next != &control) next->SetFocus();
        else form_.focusControl(nullptr);
    });
}

bool Automation::check(std::string_view name, bool checked) {
    Component& c = find(name);
    if (auto* box = dynamic_cast<TCheckBox*>(&c)) {
        // A box already in the wanted state counts as done: no click, so no event, and no check
        // that the user could reach it.
        if (box->checked() == checked) return true;
        return click(name);
    }
    if (auto* radio = dynamic_cast<TRadioButton*>(&c)) {
        if (radio->checked() == checked) return true;
        // A click on a checked radio button would not clear it; that takes a click on another one
        // of its group.
        if (!checked) throw EAutomationError(describe(c) + " cannot be unchecked by the user");
        return click(name);
    }
    throw EAutomationError(describe(c) + " is a " + std::string(c.className()) +
                           ", which cannot be checked");
}

bool Automation::pick(std::string_view name, int index) {
    Component& c = find(name);
    auto* combo = dynamic_cast<TComboBox*>(&c);
    auto* group = dynamic_cast<TRadioGroup*>(&c);
    if (!combo && !group)
        throw EAutomationError(describe(c) + " is a " + std::string(c.className()) +
                               ", which has no items to pick");
    return pick(static_cast<Control&>(c), index);
}

bool Automation::pick(Control& control, int index) {
    auto* combo = dynamic_cast<TComboBox*>(&control);
    auto* group = dynamic_cast<TRadioGroup*>(&control);
    if (!combo && !group)
        throw EAutomationError(describe(control) + " is a " + std::string(control.className()) +
                               ", which has no items to pick");
    const Strings& list = combo ? combo->items() : group->items();
    // With three items 0 to 2 pass, while -1 and 3 raise, so a pick cannot clear the selection.
    if (index < 0 || index >= list.Count())
        throw EAutomationError(describe(control) + " has no item " + std::to_string(index));
    requireUsable(control);
    if (!focusFor(control)) return false;
    application().deliver(&control, [&] {
        if (combo) combo->pickByUser(index);
        else group->pickByUser(index);
    });
    return true;
}

// Compares the whole text, case included, and takes the first of equal items. A menu item gets
// past items(), which lists its captions, but the pick by index then refuses it.
bool Automation::pick(std::string_view name, std::string_view item) {
    std::vector<std::string> list = items(name);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == item) return pick(name, static_cast<int>(i));
    throw EAutomationError(describe(find(name)) + " has no item '" + std::string(item) + "'");
}

void Automation::pressKey(char16_t key, ShiftState shift) {
    if (!form_.showing()) throw EAutomationError(form_.name() + " is not visible");
    if (!form_.enabled()) throw EAutomationError(form_.name() + " is disabled");
    HeldKeys held(shift);
    // Taken once, before the handlers run: if a key-down handler moves the focus, the character
    // still goes to the control that had it at the start.
    WinControl* target = form_.activeControl();
    Component* sender = target ? static_cast<Component*>(target) : &form_;
    application().deliver(sender, [&] {
        std::uint16_t vk = virtualKeyOf(key);
        if (vk) {
            if (form_.keyPreview() && form_.OnKeyDown) form_.OnKeyDown(&form_, vk, shift);
            if (vk && target && target->OnKeyDown) target->OnKeyDown(target, vk, shift);
            if (!vk) return;
        }
        // The character travels in its own copy: a handler consumes it by setting k to 0, which
        // also stops a Tab from moving the focus.
        char16_t k = key;
        if (form_.keyPreview() && form_.OnKeyPress) form_.OnKeyPress(&form_, k);
        if (k && target && target->OnKeyPress) target->OnKeyPress(target, k);
        // With Shift held the second argument is false and the move goes backwards. A control that
        // wants tabs keeps the focus; without a focused control SelectNext is given null.
        if (k == u'\t' && !(target && target->wantTabs()))
            form_.SelectNext(target, !shift.contains(ssShift), true);
    });
}

bool Automation::pressShortcut(std::string_view shortcut) {
    ShortCut code = TextToShortCut(shortcut);
    if (!code) throw EAutomationError("'" + std::string(shortcut) + "' is not a shortcut");
    return pressShortcut(code);
}

bool Automation::pressShortcut(ShortCut code) {
    if (!form_.showing()) throw EAutomationError(form_.name() + " is not visible");
    if (!form_.enabled()) throw EAutomationError(form_.name() + " is disabled");
    // The modifier bits of the code become held keys, so a handler that asks for the keyboard
    // state during Ctrl+Shift+Q finds ssCtrl and ssShift.
    ShiftState held;
    if (code & scShift) held.insert(ssShift);
    if (code & scCtrl) held.insert(ssCtrl);
    if (code & scAlt) held.insert(ssAlt);
    HeldKeys keys(held);
    bool ran = false;
    application().deliver(&form_, [&] { ran = form_.IsShortCut(code); });
    return ran;
}

void Automation::mouseEnter(std::string_view name) {
    mouseEnter(findAs<Control>(name, "is not on the screen"));
}

void Automation::mouseEnter(Control& control) {
    if (!control.showing()) throw EAutomationError(describe(control) + " is not visible");
    application().deliver(&control, [&] {
        // The hint is set before the handler runs, so the handler can replace it. A disabled
        // control still shows its hint but gets no event.
        application().setHint(hintUnder(&control));
        if (control.enabledInChain() && control.OnMouseEnter) control.OnMouseEnter(&control);
    });
}

void Automation::mouseLeave(std::string_view name) {
    mouseLeave(findAs<Control>(name, "is not on the screen"));
}

void Automation::mouseLeave(Control& control) {
    if (!control.showing()) throw EAutomationError(describe(control) + " is not visible");
    application().deliver(&control, [&] {
        // The pointer is over the parent now.
        application().setHint(hintUnder(control.parent()));
        if (control.enabledInChain() && control.OnMouseLeave) control.OnMouseLeave(&control);
    });
}

// Unlike focusFor, this answers false for a control that cannot take the focus, because here the
// focus itself is what was asked for.
bool Automation::focus(WinControl& control) {
    requireUsable(control);
    if (control.Focused()) return true;
    if (!control.CanFocus()) return false;
    application().deliver(&control, [&] { control.SetFocus(); });
    return control.Focused();
}

std::string Automation::caption(std::string_view name) const {
    Component& c = find(name);
    if (auto* item = dynamic_cast<TMenuItem*>(&c)) return item->caption();
    if (auto* control = dynamic_cast<Control*>(&c)) return control->caption();
    throw EAutomationError(describe(c) + " has no caption");
}

std::string Automation::text(std::string_view name) const {
    return findAs<Control>(name, "has no text").text();
}

// Reads the component's own flag, so true does not mean that click would accept it: requireUsable
// asks enabledInChain().
bool Automation::enabled(std::string_view name) const {
    Component& c = find(name);
    if (auto* item = dynamic_cast<TMenuItem*>(&c)) return item->enabled();
    return findAs<Control>(name, "cannot be enabled").enabled();
}

bool Automation::visible(std::string_view name) const {
    Component& c = find(name);
    if (auto* item = dynamic_cast<TMenuItem*>(&c)) return item->visible();
    return findAs<Control>(name, "is not on the screen").visible();
}

bool Automation::checked(std::string_view name) const {
    Component& c = find(name);
    if (auto* box = dynamic_cast<TCheckBox*>(&c)) return box->checked();
    if (auto* radio = dynamic_cast<TRadioButton*>(&c)) return radio->checked();
    if (auto* item = dynamic_cast<TMenuItem*>(&c)) return item->checked();
    if (auto* button = dynamic_cast<TSpeedButton*>(&c)) return button->down();
    throw EAutomationError(describe(c) + " is a " + std::string(c.className()) +
                           ", which cannot be checked");
}

int Automation::itemIndex(std::string_view name) const {
    Component& c = find(name);
    if (auto* combo = dynamic_cast<TComboBox*>(&c)) return combo->itemIndex();
    if (auto* group = dynamic_cast<TRadioGroup*>(&c)) return group->itemIndex();
    throw EAutomationError(describe(c) + " is a " + std::string(c.className()) +
                           ", which has no items to pick");
}

std::vector<std::string> Automation::items(std::string_view name) const {
    Component& c = find(name);
    if (auto* combo = dynamic_cast<TComboBox*>(&c)) return combo->items().strings();
    if (auto* group = dynamic_cast<TRadioGroup*>(&c)) return group->items().strings();
    if (auto* item = dynamic_cast<TMenuItem*>(&c)) {
        std::vector<std::string> captions;
        for (int i = 0; i < item->Count(); ++i) captions.push_back(item->Items(i).caption());
        return captions;
    }
    throw EAutomationError(describe(c) + " is a " + std::string(c.className()) + ", which has no items");
}

rtl::Color Automation::color(std::string_view name) const {
    return findAs<Control>(name, "has no colour").color();
}

std::string Automation::focused() const {
    WinControl* c = form_.activeControl();
    return c ? c->name() : std::string();
}

// An unknown window handle raises before anything changes. The form gets its parent and bounds
// before it is shown, so it does not first appear outside the frame; a form already visible is
// moved without a second Show.
void Automation::embed(WindowHandle window, WindowHandle frame, int width, int height) {
    Form& form = Automation::window(window).form();
    form.setParentWindow(frame);
    form.SetBounds(0, 0, width, height);
    if (!form.visible()) form.Show();
}

}  // namespace ui
