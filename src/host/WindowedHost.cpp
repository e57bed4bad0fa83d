/*
 * Opens a native frame window, puts the module's window inside it and keeps both at the same size.
 * The constructor has to load the native backend first, because embedding, pictures and the event
 * loop all go through it. embed then fills module_ and resize_, which the frame's resize handler
 * reads on each later change. The current dialog service is a global setting that this code swaps,
 * so the order of swapping and restoring matters. run blocks until the frame, the application or a
 * signal ends the session.
 */
#include "host/WindowedHost.h"

#include <csignal>
#include <filesystem>
#include <iostream>

#include "rtl/Exceptions.h"
#include "ui/Automation.h"
#include "ui/Native.h"

namespace host {
namespace {

// Written by a signal handler, hence volatile sig_atomic_t; the handler does nothing but set it,
// and run's condition reads it.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

}  // namespace

// The menu program's main window: nothing but the place where the module's window goes.
class WindowedSession::Frame : public ui::Form {
public:
    NM_COMPONENT_CLASS(TFrmMarco)
};

// Forwards every dialog to the host's own and keeps a picture of each message box and of each
// form shown modally (the report preview), as it opens.
class WindowedSession::PicturingDialogs : public ui::DialogService {
public:
    // Holds only a reference to the inner service, which must outlive this object.
    PicturingDialogs(ui::DialogService& inner, std::string folder) : inner_(inner), folder_(std::move(folder)) {}
    int MessageBox(const std::string& text, const std::string& caption, int flags) override {
        // The picture comes first because the inner call returns only once the box has been
        // answered.
        picture(text, caption, flags);
        return inner_.MessageBox(text, caption, flags);
    }
    ui::ModalResult MessageDlg(const std::string& text, const std::string& caption, ui::MsgDlgType type,
                               ui::MsgDlgButtons buttons, int helpContext) override {
        return inner_.MessageDlg(text, caption, type, buttons, helpContext);
    }
    void ShowMessage(const std::string& text, const std::string& caption) override {
        // ShowMessage has no flags of its own, so it is pictured as a box with a plain OK button.
        picture(text, caption, ui::MB_OK);
        inner_.ShowMessage(text, caption);
    }
    std::optional<std::string> ExecuteSaveDialog(const ui::TSaveDialog& dialog) override {
        return inner_.ExecuteSaveDialog(dialog);
    }
    std::optional<std::string> ExecuteOpenDialog(const ui::TSaveDialog& dialog) override {
        return inner_.ExecuteOpenDialog(dialog);
    }
    std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                          const std::string& value) override {
        return inner_.InputQuery(caption, prompt, value);
    }
    std::optional<rtl::Color> ExecuteColorDialog(const ui::TColorDialog& dialog) override {
        return inner_.ExecuteColorDialog(dialog);
    }
    std::optional<rtl::DateTime> ExecuteDateDialog(const std::string& caption,
                                                   std::optional<rtl::DateTime> initial) override {
        return inner_.ExecuteDateDialog(caption, initial);
    }
    std::optional<std::vector<ui::QueryCriterion>> ExecuteQueryDialog(const std::string& caption,
                                                                      const std::vector<ui::QueryField>& fields) override {
        return inner_.ExecuteQueryDialog(caption, fields);
    }
    std::optional<std::string> ExecutePrintDialog(const ui::TPrintDialog& dialog) override {
        return inner_.ExecutePrintDialog(dialog);
    }
    void ShowModal(ui::Form& form) override {
        // The name comes from the form, so opening the same form again uses the same file, unlike
        // the numbered message pictures.
        std::string file = folder_ + "/" + form.name() + ".png";
        if (ui::nativeBackend() && ui::nativeBackend()->savePicture(form, file))
            std::cout << "Imagen escrita: " << file << "\n";
        inner_.ShowModal(form);
    }
    void ShowHelp(const std::string& helpFile, int command, std::intptr_t data) override {
        inner_.ShowHelp(helpFile, command, data);
    }

private:
    void picture(const std::string& text, const std::string& caption, int flags) {
        // Counts from 1 and advances even when no picture could be saved, so the numbers on disk
        // may have gaps.
        std::string file = folder_ + "/mensaje-" + std::to_string(++count_) + ".png";
        if (ui::nativeBackend() && ui::nativeBackend()->saveMessageBoxPicture(text, caption, flags, file))
            std::cout << "Imagen escrita: " << file << "\n";
    }
    ui::DialogService& inner_;
    std::string folder_;
    int count_ = 0;
};

WindowedSession::WindowedSession(int width, int height) {
    if (!ui::displayAvailable()) throw rtl::Exception("--window needs a display (DISPLAY is not set)");
    // Loading the backend installs its dialogs; the host's stay until useScreenDialogs.
    ui::DialogService* hosts = &ui::dialogService();
    ui::loadNativeBackend();
    ui::setDialogService(hosts);
    frame_ = ui::createRoot<Frame>();
    frame_->setName("FrmMarco");
    frame_->setCaption("NUBERO HCM");
    frame_->setPosition(ui::poScreenCenter);
    frame_->setClientWidth(width);
    frame_->setClientHeight(height);
    frame_->OnResize = [this](ui::Component*) {
        // module_ is empty until embed sets it, so size changes of the bare frame are ignored.
        if (!module_) return;
        if (resize_) resize_(frame_->clientHeight(), frame_->clientWidth());
        // Checked again because the callback runs the module's code, after which module_ may be
        // empty.
        if (!module_) return;
        module_->SetBounds(0, 0, frame_->clientWidth(), frame_->clientHeight());
        std::cout << "Tamaño: " << module_->width() << "x" << module_->height() << std::endl;
    };
    frame_->Show();
    // Replaces the default action, which would kill the process before the module is unloaded and
    // the exports are settled. A signal that arrives before run stays recorded in the flag.
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
}

WindowedSession::~WindowedSession() {
    // Only a completed swap is undone; otherwise former_ is null and must not be installed.
    if (screenDialogs_) ui::setDialogService(former_);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

ui::WindowHandle WindowedSession::frame() const {
    return frame_->Handle();
}

void WindowedSession::embed(ui::WindowHandle window, std::function<void(int, int)> resize) {
    ui::Automation::embed(window, frame(), frame_->clientWidth(), frame_->clientHeight());
    // Set after the embedding, so resize events raised during it do not reach the module through
    // the frame's handler.
    module_ = ui::Form::fromHandle(window);
    resize_ = std::move(resize);
    // The menu program passes its size as soon as the window is in its frame, and on every
    // change.
    if (resize_) resize_(frame_->clientHeight(), frame_->clientWidth());
    if (module_) module_->SetBounds(0, 0, frame_->clientWidth(), frame_->clientHeight());
    std::cout << "Marco: " << frame() << std::endl;
    // Handles the events already waiting, since the loop itself starts only in run.
    ui::nativeBackend()->processEvents();
}

void WindowedSession::useScreenDialogs() {
    // A second swap would store the screen's own dialogs in former_, and the destructor would then
    // restore those instead of the host's.
    if (screenDialogs_) return;
    former_ = ui::setDialogService(&ui::nativeBackend()->dialogs());
    screenDialogs_ = true;
}

void WindowedSession::run() {
    useScreenDialogs();
    ui::nativeBackend()->run([this] {
        // Tested by the backend's loop; any one of the three ends it.
        return stopRequested || !frame_->visible() || ui::application().Terminated();
    });
}

bool WindowedSession::saveWindowPicture(ui::WindowHandle window) {
    ui::Form* form = ui::Form::fromHandle(window);
    // Fails without touching the disk when no folder is set or the handle belongs to no form.
    if (pictures_.empty() || !form) return false;
    std::filesystem::create_directories(pictures_);
    std::string file = pictures_ + "/" + form->name() + ".png";
    if (!ui::nativeBackend()->savePicture(*form, file)) return false;
    std::cout << "Imagen escrita: " << file << "\n";
    return true;
}

ui::DialogService& WindowedSession::picturing(ui::DialogService& dialogs) {
    std::filesystem::create_directories(pictures_);
    // The session owns the wrapper, so the returned reference lasts until the session ends or this
    // is called again. The folder is copied here, so setPictureFolder must be called before.
    picturing_ = std::make_unique<PicturingDialogs>(dialogs, pictures_);
    return *picturing_;
}

}  // namespace host
