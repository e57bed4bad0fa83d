#pragma once
// The automation interface: what a host or a test does to a form as its user would. Each action
// checks that the user could do it (the control exists, is visible and enabled up to its form)
// and raises EAutomationError naming what was asked otherwise; then it runs as the event loop
// runs the user's input, so that an error of an event handler goes to the application's
// exception handling and not to the caller.

#include <string>
#include <string_view>
#include <vector>

#include "rtl/Exceptions.h"
#include "ui/Forms.h"

namespace ui {

class TEdit;

class EAutomationError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

class Automation {
public:
    explicit Automation(Form& form) : form_(form) {}
    // The form of a window handle: "No window has the handle N" when there is none.
    static Automation window(WindowHandle handle);
    Form& form() const { return form_; }

    // The component of that name in the form, case ignored: "FrmX has no control named Y".
    Component& find(std::string_view name) const;

    // Clicks a control or a menu item. A control that takes the focus on a click (a button, a
    // check box, an edit) gets it first, so the focused edit's OnExit runs before; when an exit
    // handler keeps the focus, the click does not happen and the result is false.
    bool click(std::string_view name);
    // Focuses an edit, then gives it the text (cut to MaxLength): OnChange. False when the
    // focus could not move there.
    bool type(std::string_view name, std::string_view text);
    // The focused control loses the focus to the next one in tab order (or to none): OnExit.
    void leave(std::string_view name);
    // Clicks a check box or radio button when its state differs from the wanted one.
    bool check(std::string_view name, bool checked);
    // Picks an item of a combo box (OnClick, OnChange) or a radio group (OnClick when the
    // selection changes), by index or by text.
    bool pick(std::string_view name, int index);
    bool pick(std::string_view name, std::string_view item);
    // A key on the form's focused control: OnKeyDown and OnKeyPress of the form (with
    // KeyPreview) and of the control; a Tab that nobody consumed (Key set to 0) moves the focus
    // in tab order, backwards with Shift, unless the control keeps tabs.
    void pressKey(char16_t key, ShiftState shift = {});
    void pressTab(ShiftState shift = {}) { pressKey(u'\t', shift); }
    // A shortcut ("Ctrl+Q"): runs the enabled menu item that has it; false when none does.
    bool pressShortcut(std::string_view shortcut);
    bool pressShortcut(ShortCut shortcut);
    // The pointer moves onto or off a control: the application's hint takes the hint under
    // the pointer (the control's, or its nearest parent's; the part after "|" when there is
    // one), then OnMouseEnter or OnMouseLeave.
    void mouseEnter(std::string_view name);
    void mouseLeave(std::string_view name);

    // The same actions on a component of the form itself, as a native window reports them.
    bool click(Component& component);
    bool type(TEdit& edit, std::string_view text);
    bool pick(Control& control, int index);
    void mouseEnter(Control& control);
    void mouseLeave(Control& control);
    // The user clicks into a control that takes the focus: false when the focus stays away.
    bool focus(WinControl& control);

    // What the user sees.
    std::string caption(std::string_view name) const;
    std::string text(std::string_view name) const;
    bool enabled(std::string_view name) const;
    bool visible(std::string_view name) const;
    bool checked(std::string_view name) const;  // check box, radio button, menu item, speed button
    int itemIndex(std::string_view name) const;
    std::vector<std::string> items(std::string_view name) const;
    rtl::Color color(std::string_view name) const;
    // The name of the focused control; empty when none has the focus.
    std::string focused() const;

    // Embeds the window in a host's frame: the form takes the frame's client size, as far as
    // its constraints allow, and is shown.
    static void embed(WindowHandle window, WindowHandle frame, int width, int height);

private:
    template <class T>
    T& findAs(std::string_view name, std::string_view what) const;
    void requireUsable(const Control& control) const;
    std::string describe(const Component& component) const;
    // Focuses a control before the user's action on it; false when the focus did not arrive.
    bool focusFor(Control& control);

    Form& form_;
};

}  // namespace ui
