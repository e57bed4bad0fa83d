#pragma once
// The host's windowed mode: a real main window, the menu program's frame, that embeds the
// module's window by its handle (the native window id), passes its size to the module when the
// person resizes it, and ends the session when it is closed.
//
// While the host plays the command line's actions, dialogs stay with the host's terminal, so a
// script never waits for a person; then the screen's dialogs take over.

#include <functional>
#include <memory>
#include <string>

#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace host {

class WindowedSession {
public:
    // Loads the native windows and opens the frame with a client area of width by height.
    // Raises rtl::Exception when there is no display or the window library cannot be loaded.
    WindowedSession(int width, int height);
    ~WindowedSession();
    WindowedSession(const WindowedSession&) = delete;
    WindowedSession& operator=(const WindowedSession&) = delete;

    // The frame's native window id.
    ui::WindowHandle frame() const;
    // Embeds the module's window in the frame at the frame's client size; from then on each
    // change of the frame's size goes to `resize` (height, width) and then to the window.
    void embed(ui::WindowHandle window, std::function<void(int alto, int ancho)> resize);
    // The screen's dialogs, in place of the ones given (which are given back at the end).
    void useScreenDialogs();
    // Runs the event loop until the frame is closed, the application asks to end, or the
    // process is told to stop (SIGTERM, SIGINT).
    void run();

    // Pictures for the documentation: with a folder set, the module's window is written as
    // <folder>/<form>.png by saveWindowPicture, and every message box shown through
    // `dialogs` as <folder>/mensaje-N.png.
    void setPictureFolder(std::string folder) { pictures_ = std::move(folder); }
    bool saveWindowPicture(ui::WindowHandle window);
    // Wraps the host's dialogs so that message boxes are also pictured; install the result.
    ui::DialogService& picturing(ui::DialogService& dialogs);

private:
    class Frame;
    class PicturingDialogs;
    ui::RootPtr<Frame> frame_;
    ui::Ref<ui::Form> module_;
    std::function<void(int, int)> resize_;
    std::unique_ptr<PicturingDialogs> picturing_;
    ui::DialogService* former_ = nullptr;
    bool screenDialogs_ = false;
    std::string pictures_;
};

}  // namespace host
