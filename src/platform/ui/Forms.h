#pragma once
// Forms, data modules, the application object and the screen.
//
// A root (a form or a data module) is made by createRoot or Application::createForm: the
// object is built and owned, its definitions are read base first, OnCreate runs, and a form
// that its definition leaves visible is shown, so that its OnShow runs inside the creation.
// Errors of a form's or module's own events (OnCreate, OnShow, OnActivate, OnDestroy, a
// control's OnExit or OnEnter) go to Application::HandleException, as the platform's message
// handling does; an error that the exception handling itself raises goes on to the caller.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ui/Control.h"
#include "ui/Menus.h"
#include "ui/Reader.h"

namespace ui {

class TApplicationEvents;

using CloseEvent = std::function<void(Component* Sender, CloseAction& Action)>;
using CloseQueryEvent = std::function<void(Component* Sender, bool& CanClose)>;
using ExceptionEvent = std::function<void(Component* Sender, rtl::Exception* E)>;

class Form : public WinControl {
public:
    NM_COMPONENT_CLASS(TForm)
    Form();
    ~Form() override;

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    BorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(BorderIcons icons) {
        borderIcons_ = icons;
        notifyPeer(Change::Style);
    }
    Position position() const { return position_; }
    void setPosition(Position position) { position_ = position; }
    // The size inside the border, the caption and the menu bar. A bordered form has a frame
    // of 3 pixels (4 when sizeable) and a caption of 22 (18 for tool windows); a main menu
    // takes a bar of 20.
    int clientWidth() const;
    int clientHeight() const;
    void setClientWidth(int width);
    void setClientHeight(int height);
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool value) { keyPreview_ = value; }
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState state) {
        windowState_ = state;
        notifyPeer(Change::Style);
    }
    FormStyle formStyle() const { return formStyle_; }
    void setFormStyle(FormStyle style) { formStyle_ = style; }
    TMainMenu* menu() const { return menu_.get(); }
    void setMenu(TMainMenu* menu) {
        menu_ = menu;
        notifyPeer(Change::Items);
    }
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string file) { helpFile_ = std::move(file); }

    // The control that has, or will have when the form is active, the keyboard focus.
    WinControl* activeControl() const { return activeControl_.get(); }
    // Focuses the control (OnExit and OnEnter run) when the form is active, else only
    // remembers it. A control that cannot take the focus raises EInvalidOperation.
    void setActiveControl(WinControl* control);
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result) { modalResult_ = result; }
    bool modal() const { return modal_; }
    bool active() const;  // the screen's active form

    // The window of another program that holds this form (an embedding host's frame).
    WindowHandle parentWindow() const { return parentWindow_; }
    void setParentWindow(WindowHandle window) {
        parentWindow_ = window;
        notifyPeer(Change::ParentWindow);
    }

    NotifyEvent OnCreate;
    NotifyEvent OnShow;
    NotifyEvent OnHide;
    NotifyEvent OnDestroy;
    NotifyEvent OnActivate;
    NotifyEvent OnDeactivate;
    CloseEvent OnClose;
    CloseQueryEvent OnCloseQuery;

    // Becoming visible raises OnShow (each time) and activates the form; becoming hidden
    // raises OnHide.
    void setVisible(bool visible) override;
    // OnCloseQuery, then OnClose with caHide; then the form hides, minimizes or is released
    // as the handler left Action (caNone keeps it as it is). A modal form only takes the
    // result mrCancel; its modal loop closes it.
    void Close();
    bool CloseQuery();
    // Shows the form modally: the modal-begin event, OnShow, then the dialog service plays
    // the user until the form has a modal result; then OnClose, hiding and the modal-end
    // event. Returns the modal result. A visible or disabled form raises EInvalidOperation
    // "Cannot make a visible window modal".
    ModalResult ShowModal();
    // Frees the form once the application next processes its messages.
    void Release();

    // The next windowed control after `current` (null: from the start) in tab order: each
    // parent's children by TabOrder, depth first, wrapping round. Only controls that can take
    // the focus count; with checkTabStop only those with TabStop; with checkParent only the
    // form's own children.
    WinControl* FindNextControl(WinControl* current, bool goForward, bool checkTabStop,
                                bool checkParent = false) const;
    // Focuses the next control in tab order, if there is one.
    void SelectNext(WinControl* current, bool goForward, bool checkTabStop);
    // Runs the enabled menu item with the shortcut: of the focused control's popup menus up
    // the parent chain, then of the main menu. False when none runs.
    bool IsShortCut(ShortCut shortCut);

    // The form of the handle, or null.
    static Form* fromHandle(WindowHandle handle);

    // Makes the form the screen's active form (OnDeactivate of the former one, OnActivate of
    // this one). With FocusFirst::Yes a form without a focused control focuses its
    // ActiveControl of the definition or else the first control in tab order.
    enum class FocusFirst { No, Yes };
    void activate(FocusFirst focusFirst = FocusFirst::No);
    // Moves the focus to `control` (null: to no control): OnExit of the focused control, then
    // OnEnter of the new one. An exit handler that moves the focus itself wins.
    void focusControl(WinControl* control);
    // The last steps of a creation: OnCreate, then showing when the definition said so.
    void afterCreation();

    bool CanFocus() const override;
    void SetFocus() override { activate(FocusFirst::Yes); }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;
    void loaded() override;
    void beforeDestruction() override;

protected:
    // The children follow the client area, which a change of border or menu leaves as it is.
    void sizeChanged(int dw, int dh) override;

private:
    int frameWidth() const;
    int frameHeight() const;
    int laidOutClientWidth_ = -1;
    int laidOutClientHeight_ = -1;

    BorderStyle borderStyle_ = bsSizeable;
    BorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    Position position_ = poDefaultPosOnly;
    WindowState windowState_ = wsNormal;
    FormStyle formStyle_ = fsNormal;
    bool keyPreview_ = false;
    Ref<TMainMenu> menu_;
    std::string helpFile_;
    Ref<WinControl> activeControl_;
    Ref<WinControl> definedActiveControl_;
    Ref<WinControl> focusRequest_;
    Control* exiting_ = nullptr;
    ModalResult modalResult_ = mrNone;
    bool modal_ = false;
    WindowHandle parentWindow_ = 0;
    bool visibleAtCreation_ = false;
    int definedClientWidth_ = -1;
    int definedClientHeight_ = -1;
};

class DataModule : public Component {
public:
    NM_COMPONENT_CLASS(TDataModule)
    NotifyEvent OnCreate;
    NotifyEvent OnDestroy;

    void afterCreation();
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;
    void beforeDestruction() override;
};

// The application object: owner of the forms and data modules it creates, title, current
// company (Tag), the hint line, the exception handling and the modal level.
class Application : public Component {
public:
    NM_COMPONENT_CLASS(TApplication)
    Application();
    ~Application() override;

    // Creates a root owned by the application (see createRoot). The first form made here
    // becomes the main form.
    template <class T>
    T& createForm();
    // The same, with the reference set as soon as the object exists (so that the form's own
    // start-up finds it) and emptied again when the creation fails.
    template <class T>
    T& createForm(Ref<T>& reference);

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::int32_t tag() const { return static_cast<std::int32_t>(Component::tag()); }
    void setTag(std::int32_t tag) { Component::setTag(tag); }
    // The hint of the control under the pointer; a change raises OnHint.
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint);
    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string file) { helpFile_ = std::move(file); }
    Form* mainForm() const { return mainForm_.get(); }
    void setMainForm(Form* form) { mainForm_ = form; }
    // Whether the format settings follow the system's regional settings when they change.
    bool updateFormatSettings() const { return updateFormatSettings_; }
    void setUpdateFormatSettings(bool value) { updateFormatSettings_ = value; }

    NotifyEvent OnHint;
    ExceptionEvent OnException;
    NotifyEvent OnModalBegin;
    NotifyEvent OnModalEnd;

    // Reports the exception being handled (call it inside a catch block): EAbort is silent;
    // otherwise OnException when set, else the OnException of the application-events
    // components, else ShowException. E is null when nothing is being handled or the thrown
    // object is no exception; std::bad_alloc arrives as the platform's EOutOfMemory, any other
    // std::exception that is not the platform's as an rtl::Exception with its text.
    void HandleException(Component* sender);
    // Reports a given exception object the same way (null: none; an EAbort stays silent).
    void handleException(rtl::Exception* e, Component* sender = nullptr);
    // The default report: a message box with the text, the title as caption, a stop icon.
    void ShowException(const rtl::Exception& e);
    // Runs `work` as the event loop runs a message: an exception goes to HandleException.
    void deliver(Component* sender, const std::function<void()>& work);

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Runs the work posted so far (a released form's freeing, say); counts the calls.
    void ProcessMessages();
    int processMessagesCount() const { return processMessagesCount_; }
    void post(std::function<void()> work);

    // The help command goes to the dialog service with the help file; false without one.
    bool HelpCommand(int command, std::intptr_t data);
    bool HelpContext(int context) { return HelpCommand(HELP_CONTEXT, context); }

    // The first modal window raises the modal-begin event, the last one closing the
    // modal-end event (OnModalBegin/OnModalEnd and those of the application-events
    // components).
    void ModalStarted();
    void ModalFinished();
    int modalLevel() const { return modalLevel_; }

    int MessageBox(std::string_view text, std::string_view caption, int flags);

    // Frees every root and clears every setting and handler: a host or a test starting over.
    void reset();

private:
    friend class TApplicationEvents;
    void raise(NotifyEvent Application::*own, NotifyEvent TApplicationEvents::*each);
    void report(Component* sender, rtl::Exception* e);

    std::string title_;
    std::string hint_;
    std::string helpFile_;
    Ref<Form> mainForm_;
    bool updateFormatSettings_ = true;
    bool terminated_ = false;
    int processMessagesCount_ = 0;
    int modalLevel_ = 0;
    std::deque<std::function<void()>> queue_;
    std::vector<TApplicationEvents*> events_;
};

// The one application object of the process.
Application& application();

// The screen: its cursor, the active form and its focused control, the forms that exist.
class Screen {
public:
    Cursor cursor() const { return cursor_; }
    // The native screen follows, when there is one.
    void setCursor(Cursor cursor);
    Form* activeForm() const { return activeForm_.get(); }
    WinControl* activeControl() const;
    const std::vector<Form*>& forms() const { return forms_; }
    int formCount() const { return static_cast<int>(forms_.size()); }

private:
    friend class Form;
    Cursor cursor_ = crDefault;
    Ref<Form> activeForm_;
    std::vector<Form*> forms_;
};

Screen& screen();

// Shows a cursor on the screen for as long as it lives, then the one that was there before (also
// when an exception leaves the scope). A cursor already set by the caller (an hourglass over a
// whole report) stays: only the default arrow is replaced.
class ScreenCursorWhile {
public:
    explicit ScreenCursorWhile(Cursor cursor) : saved_(screen().cursor()) {
        if (saved_ == crDefault) screen().setCursor(cursor);
    }
    ~ScreenCursorWhile() {
        if (saved_ == crDefault) screen().setCursor(saved_);
    }
    ScreenCursorWhile(const ScreenCursorWhile&) = delete;
    ScreenCursorWhile& operator=(const ScreenCursorWhile&) = delete;

private:
    Cursor saved_;
};

// Sets the screen cursor back to the default arrow when it goes out of scope, also when an
// exception leaves the scope.
class DefaultCursorOnExit {
public:
    DefaultCursorOnExit() = default;
    ~DefaultCursorOnExit() { screen().setCursor(crDefault); }
    DefaultCursorOnExit(const DefaultCursorOnExit&) = delete;
    DefaultCursorOnExit& operator=(const DefaultCursorOnExit&) = delete;
};

// The platform's window calls on a handle. SW_RESTORE shows a form in its normal state,
// SW_MINIMIZE and SW_MAXIMIZE change its state, SW_HIDE hides it; SetFocus gives the window the
// keyboard focus. A handle of no window does nothing and gives false.
bool ShowWindow(WindowHandle window, int command);
bool SetFocus(WindowHandle window);

// Forwards the application's events to handlers of a form's definition; every such component
// gets them, after the application's own handler.
class TApplicationEvents : public Component {
public:
    NM_COMPONENT_CLASS(TApplicationEvents)
    TApplicationEvents();
    ~TApplicationEvents() override;

    NotifyEvent OnHint;
    ExceptionEvent OnException;
    NotifyEvent OnModalBegin;
    NotifyEvent OnModalEnd;

    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;
};

namespace detail {
struct RootDeleter {
    void operator()(Component* root) const;  // its last words, then frees it
};
// Reads the root's definitions, runs OnCreate and shows a visible form. Any exception that
// leaves these steps frees the root (owned by `owner`) and goes on.
void buildRoot(Component& owner, Component& root, const std::vector<std::string_view>& definitions);
}  // namespace detail

// Creates a root of class T owned by `owner`: builds it, reads T::definitions() (base first;
// a class without them reads nothing), runs OnCreate and shows a form that its definition
// leaves visible. A definition that cannot be read frees the half-made object and raises its
// EReadError; so does an exception that the exception handling raises while it reports an
// error of OnCreate or OnShow. `made`, when given, is called with the object as soon as it
// exists.
template <class T>
T& createRoot(Component& owner, const std::function<void(T&)>& made = {}) {
    auto object = std::make_unique<T>();
    T& root = *object;
    owner.insert(std::move(object), {});
    std::vector<std::string_view> definitions;
    if constexpr (requires { T::definitions(); }) definitions = T::definitions();
    if (made) made(root);
    detail::buildRoot(owner, root, definitions);
    return root;
}

// A root that belongs to nobody but the returned pointer (for tests); freeing it runs its
// OnDestroy.
template <class T>
using RootPtr = std::unique_ptr<T, detail::RootDeleter>;

template <class T>
RootPtr<T> createRoot() {
    Component holder;
    T& root = createRoot<T>(holder);
    return RootPtr<T>(static_cast<T*>(holder.extract(root).release()));
}

template <class T>
T& Application::createForm() {
    T& root = createRoot<T>(*this);
    if constexpr (std::is_base_of_v<Form, T>)
        if (!mainForm_) mainForm_ = &root;
    return root;
}

template <class T>
T& Application::createForm(Ref<T>& reference) {
    try {
        T& root = createRoot<T>(*this, [&reference](T& made) { reference = &made; });
        if constexpr (std::is_base_of_v<Form, T>)
            if (!mainForm_) mainForm_ = &root;
        return root;
    } catch (...) {
        reference = nullptr;
        throw;
    }
}

}  // namespace ui
