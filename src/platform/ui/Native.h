#pragma once
// Native windows. The headless controls stay the model: they keep every property and run every
// event. When a native backend is installed (a shared library of its own, loaded when the
// program has a display or is asked to), each control gets a peer once its form is first shown
// or its window handle is asked for. The control owns its peer and destroys it before itself;
// its setters store the value and then tell the peer what changed, and the peer reads the new
// state from the control. A peer turns the user's input into the control's own events through
// the automation interface, so a click on the screen and an automated click take one path.

#include <functional>
#include <memory>
#include <string>

#include "ui/Types.h"

namespace ui {

class Component;
class Control;
class DialogService;

// What changed on a control; the peer reads the new value from the control.
enum class Change {
    Bounds,
    Text,
    Enabled,
    Visible,
    Color,
    Font,
    Hint,
    Cursor,
    Items,      // a list's items, a grid's columns, a menu
    Selection,  // item index, current record
    Checked,
    Glyph,
    Focus,      // the form's focused control
    Data,       // a grid's dataset moved or changed
    Parent,
    ParentWindow,
    TabOrder,
    Style,      // any other look: alignment, bevels, border, kind
};

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void changed(Change what) = 0;
    // The native window id of a form's window; 0 for a control inside a form.
    virtual WindowHandle nativeHandle() { return 0; }
};

class NativeBackend {
public:
    virtual ~NativeBackend() = default;
    // The peer of a control, or null when its class has none. The control owns the result.
    virtual std::unique_ptr<ControlPeer> createPeer(Control& control) = 0;
    // The dialogs drawn on the screen; installed with the backend.
    virtual DialogService& dialogs() = 0;
    // Runs the event loop until `done` returns true (asked between events and at least every
    // few milliseconds).
    virtual void run(const std::function<bool()>& done) = 0;
    // Handles the events that are waiting, then returns.
    virtual void processEvents() = 0;
    // The screen's cursor changed (an hourglass while a request runs).
    virtual void screenCursorChanged() {}
    // A menu's items or one of their properties changed; its form's peer redraws it.
    virtual void menuChanged(Component& menu) {}
    // Writes a PNG picture of the control as it is on the screen (a form with its children);
    // false when it has no peer or the file cannot be written.
    virtual bool savePicture(Control& control, const std::string& file) { return false; }
    // Writes a PNG picture of the message box that MessageBox would show.
    virtual bool saveMessageBoxPicture(const std::string& text, const std::string& caption, int flags,
                                       const std::string& file) {
        return false;
    }
};

// The installed backend, or null while the program is headless.
NativeBackend* nativeBackend();
// Installs a backend (null: headless again) and its dialog service; returns the former one.
// Peers already made stay with their controls; install a backend before the first form shows.
NativeBackend* setNativeBackend(NativeBackend* backend);

// Loads the Qt backend library (libnmqt.so, found beside the platform library or on the
// loader's path) and installs it. The library stays loaded for the rest of the process.
// Raises rtl::Exception naming the library when it cannot be loaded or has no backend.
NativeBackend& loadNativeBackend();
// Whether the environment gives a display: DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM set.
bool displayAvailable();

}  // namespace ui
