/*
 * Runs the life of forms and data modules, together with the application and screen objects they
 * share. buildRoot() reads a definition, then afterCreation() delivers OnCreate and shows a form
 * that asked for it; RootDeleter later delivers OnDestroy before the object goes. Handlers for
 * creation, showing, activation and focus run through Application::deliver(), which turns an error
 * into a report so that the step under way can finish. The screen keeps the list of forms and the
 * active one, while the application keeps the posted work and the depth of modal dialogs. Posted
 * work, such as the freeing of a released form, waits for ProcessMessages().
 */
#include "ui/Forms.h"

#include <algorithm>
#include <new>

#include "rtl/Exceptions.h"
#include "ui/Dialogs.h"

namespace ui {
namespace {

const ClassRegistrar<TApplicationEvents> kApplicationEvents("TApplicationEvents");

constexpr int kMenuBarHeight = 20;

// A user who cannot close a modal form gives up after this many tries instead of hanging.
constexpr int kModalTries = 100;

// Lists a control before its own children, depth first: a panel P holding A and B, followed by C,
// gives P, A, B, C. Controls that cannot take the focus are listed too; FindNextControl() filters
// them out.
void collectTabOrder(const WinControl& parent, std::vector<WinControl*>& list) {
    for (WinControl* child : parent.tabList()) {
        list.push_back(child);
        collectTabOrder(*child, list);
    }
}

}  // namespace

// Calls the base class's setVisible() because the form's own version is for real showing and
// hiding, with events and activation.
Form::Form() {
    // A form is hidden until it is shown; one that its definition makes visible is shown
    // once it has been created.
    Control::setVisible(false);
    setParentColor(false);
    setParentFont(false);
    setParentShowHint(false);
    screen().forms_.push_back(this);
}

Form::~Form() {
    auto& forms = screen().forms_;
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

// The client size must be read before the style changes, since it is computed from the frame. A
// bsSizeable form 308 wide has a client width of 300, so bsNone makes it 300 wide. While a
// definition is read this is left to loaded().
void Form::setBorderStyle(BorderStyle style) {
    // The client size stays; the frame grows or shrinks round it.
    int w = clientWidth();
    int h = clientHeight();
    borderStyle_ = style;
    notifyPeer(Change::Style);
    if (!reading()) {
        setClientWidth(w);
        setClientHeight(h);
    }
}

int Form::frameWidth() const {
    switch (borderStyle_) {
    case bsNone: return 0;
    case bsSizeable:
    case bsSizeToolWin: return 8;
    default: return 6;
    }
}

// The menu bar counts as frame. A bsSizeable form with a menu has 8 + 22 + 20 = 50, so a height of
// 350 leaves 300 for the client area.
int Form::frameHeight() const {
    int menuBar = menu_ ? kMenuBarHeight : 0;
    switch (borderStyle_) {
    case bsNone: return menuBar;
    case bsSizeable: return 8 + 22 + menuBar;
    case bsSizeToolWin: return 8 + 18 + menuBar;
    case bsToolWindow: return 6 + 18 + menuBar;
    default: return 6 + 22 + menuBar;
    }
}

// Never negative: a width of 5 inside a frame of 8 gives 0.
int Form::clientWidth() const {
    return std::max(0, width() - frameWidth());
}

int Form::clientHeight() const {
    return std::max(0, height() - frameHeight());
}

void Form::setClientWidth(int width) {
    // Border style and menu may still follow in the definition, so the frame is not known yet. The
    // size is put aside and loaded() adds the frame.
    if (reading()) {
        definedClientWidth_ = width;
        return;
    }
    setWidth(width + frameWidth());
}

void Form::setClientHeight(int height) {
    if (reading()) {
        definedClientHeight_ = height;
        return;
    }
    setHeight(height + frameHeight());
}

// On the active form the change goes through focusControl() and its exit and enter handlers. On
// another form only the field changes and no handler runs.
void Form::setActiveControl(WinControl* control) {
    if (!control) {
        if (active()) focusControl(nullptr);
        else activeControl_ = nullptr;
        return;
    }
    // The control must belong to this form even while reading, but whether it can take the focus
    // is not asked then, because the form is still hidden and being built.
    if (control->parentForm() != this || (!reading() && !control->CanFocus()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (reading()) definedActiveControl_ = control;
    else if (active()) focusControl(control);
    else activeControl_ = control;
}

bool Form::active() const {
    return screen().activeForm() == this;
}

void Form::setVisible(bool visible) {
    // Only the wish is recorded here; afterCreation() acts on it once OnCreate has run.
    if (reading()) {
        visibleAtCreation_ = visible;
        return;
    }
    if (visible == this->visible()) {
        if (visible) activate();
        return;
    }
    // A form gets its native window when it is first shown.
    if (visible) ensurePeer();
    Control::setVisible(visible);
    if (visible) {
        // The platform reports an error of the show handler and goes on showing the form.
        application().deliver(this, [this] { fire(OnShow); });
        // The show handler may have hidden the form again, and a hidden form must not become the
        // active one.
        if (this->visible()) activate(FocusFirst::Yes);
    } else {
        application().deliver(this, [this] { fire(OnHide); });
        // OnDeactivate runs while this is still the screen's active form, so the handler can see
        // it as such. No other form is activated here; ShowModal() does that for the form it
        // interrupted.
        if (active()) {
            application().deliver(this, [this] { fire(OnDeactivate); });
            screen().activeForm_ = nullptr;
        }
    }
}

// The order is fixed: the former form hears OnDeactivate while it is still active, then the screen
// switches, then this form hears OnActivate.
void Form::activate(FocusFirst focusFirst) {
    Screen& s = screen();
    if (s.activeForm() != this) {
        if (Form* former = s.activeForm())
            application().deliver(former, [former] {
                if (former->OnDeactivate) former->OnDeactivate(former);
            });
        s.activeForm_ = this;
        application().deliver(this, [this] { fire(OnActivate); });
    }
    // A control that already has the form's focus, set in OnShow for example, is kept. The form is
    // checked for being active again because a handler may have activated another one. The control
    // named by the definition comes first if it can take the focus now, otherwise the first tab
    // stop.
    if (focusFirst == FocusFirst::Yes && !activeControl_ && active()) {
        WinControl* first = definedActiveControl_.get();
        if (!first || !first->CanFocus()) first = FindNextControl(nullptr, true, true);
        if (first) focusControl(first);
    }
}

// Moves the focus, with OnExit of the old control before OnEnter of the new one. Moving from A to
// B sets focusRequest_ to B and runs A's OnExit. If that handler asks for A again, focusRequest_
// becomes A and the nested call returns at once; back here the request is no longer B, so A keeps
// the focus. If it asks for C, the nested call completes the move without a second OnExit for A,
// since A is marked as exiting_.
void Form::focusControl(WinControl* control) {
    focusRequest_ = control;
    Control* former = activeControl_.get();
    if (former == control) return;
    if (former && former != exiting_) {
        // An exit handler may move the focus itself (back to its own control, as a check of
        // the text does); then its move wins over this one.
        Control* savedExiting = exiting_;
        exiting_ = former;
        try {
            application().deliver(former, [former] {
                if (former->OnExit) former->OnExit(former);
            });
        } catch (...) {
            // deliver() reports the handler's own error, but an exception handler may raise
            // another. Without this reset the control would stay marked as exiting and its next
            // OnExit would be skipped.
            exiting_ = savedExiting;
            throw;
        }
        exiting_ = savedExiting;
        if (focusRequest_.get() != control) return;
    }
    // Set before OnEnter runs, so the handler already finds its control as the active one.
    activeControl_ = control;
    notifyPeer(Change::Focus);
    if (control) application().deliver(control, [control] {
        if (control->OnEnter) control->OnEnter(control);
    });
}

// Walks the tab order in a circle from the current control. With three controls and no current
// one, forward starts at 2 and tries 0 first, while backward starts at 0 and tries 2 first. The
// starting control is tried last, so a form with one usable control finds that control again. The
// result is null when none qualifies; checkParent admits only direct children of the form.
WinControl* Form::FindNextControl(WinControl* current, bool goForward, bool checkTabStop,
                                  bool checkParent) const {
    std::vector<WinControl*> list;
    collectTabOrder(*this, list);
    if (list.empty()) return nullptr;
    int count = static_cast<int>(list.size());
    auto found = std::find(list.begin(), list.end(), current);
    int start = found == list.end() ? (goForward ? count - 1 : 0) : static_cast<int>(found - list.begin());
    int i = start;
    do {
        i = goForward ? (i + 1) % count : (i + count - 1) % count;
        WinControl* c = list[static_cast<std::size_t>(i)];
        if (c->CanFocus() && (!checkTabStop || c->tabStop()) && (!checkParent || c->parent() == this))
            return c;
    } while (i != start);
    return nullptr;
}

void Form::SelectNext(WinControl* current, bool goForward, bool checkTabStop) {
    if (WinControl* next = FindNextControl(current, goForward, checkTabStop)) next->SetFocus();
}

// The nearest popup menu wins: the search climbs from the active control through its parents and
// asks the main menu last.
bool Form::IsShortCut(ShortCut shortCut) {
    for (Control* c = activeControl(); c; c = c->parent())
        if (TPopupMenu* popup = c->popupMenu(); popup && popup->IsShortCut(shortCut)) return true;
    return menu_ && menu_->IsShortCut(shortCut);
}

Form* Form::fromHandle(WindowHandle handle) {
    return dynamic_cast<Form*>(WinControl::fromHandle(handle));
}

bool Form::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void Form::Close() {
    // A modal form is only marked as cancelled here. The loop in ShowModal() sees the result and
    // runs the close query and OnClose itself, so they do not run twice.
    if (modal_) {
        modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    CloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    switch (action) {
    case caNone: break;
    case caHide: Hide(); break;
    case caMinimize: windowState_ = wsMinimized; break;
    case caFree: Release(); break;
    }
}

// Shows the form, lets the dialog service play the user and repeats until the close handlers
// agree. The form must be hidden and enabled beforehand.
ModalResult Form::ShowModal() {
    if (visible() || !enabled()) throw EInvalidOperation("Cannot make a visible window modal");
    Application& app = application();
    // A reference rather than a pointer, because handlers may free that form while the modal one
    // is up.
    Ref<Form> former = screen().activeForm();
    // Stands outside the try block: if a modal-begin handler raises an error, ModalStarted() has
    // already taken its count back and there is nothing to undo.
    app.ModalStarted();
    modal_ = true;
    modalResult_ = mrNone;
    try {
        Show();
        for (int tries = 0;; ++tries) {
            // Reached after 100 rounds in which the form stayed open.
            if (tries == kModalTries)
                throw EInvalidOperation("The modal form " + name() + " does not close");
            dialogService().ShowModal(*this);
            if (app.Terminated() || modalResult_ == mrNone) modalResult_ = mrCancel;
            // Closing a modal form: its handlers may keep it open (caNone), and their errors
            // are reported without closing it.
            CloseAction action = caNone;
            // A veto or an error in the close query leaves the action at caNone, which keeps the
            // form open. The action is caHide before OnClose starts, so that is what counts when
            // there is no handler or it changes nothing.
            app.deliver(this, [&] {
                if (CloseQuery()) {
                    action = caHide;
                    if (OnClose) OnClose(this, action);
                }
            });
            if (action == caNone) {
                // Cleared so that the next round needs a fresh answer from the user instead of
                // closing on the old one.
                modalResult_ = mrNone;
                continue;
            }
            // Release() only posts the freeing, so the form still exists for the lines below that
            // read its result and hide it.
            if (action == caFree) Release();
            break;
        }
    } catch (...) {
        // Errors raised while cleaning up are dropped, so the caller gets the one that ended the
        // dialog.
        modal_ = false;
        try {
            Hide();
            app.ModalFinished();
        } catch (...) {
        }
        throw;
    }
    // No longer modal before hiding, so a Close() from the hide handler takes the ordinary path.
    // The result is copied first because that handler may change it.
    modal_ = false;
    ModalResult result = modalResult_;
    Hide();
    app.ModalFinished();
    if (former && former->visible()) former->activate();
    return result;
}

// Freeing is posted because one of the form's own handlers may be running. The reference is empty
// once the form has gone, so a second Release() does no harm. A form without an owner is left
// alone.
void Form::Release() {
    application().post([form = Ref<Form>(this)] {
        if (form && form->owner()) form->owner()->destroy(*form);
    });
}

// An error in OnCreate is reported and the form is still shown. Reading must be over by now, or
// setVisible() would only record the wish again.
void Form::afterCreation() {
    application().deliver(this, [this] { fire(OnCreate); });
    if (visibleAtCreation_) setVisible(true);
}

bool Form::CanFocus() const {
    return visible() && enabled();
}

// Marks the form as being read first, since the client size setters depend on it. Fields such as
// the border style are set directly, without telling the peer. Names passed to keep() set no field
// here, and the rest go to the base class.
bool Form::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    markReading();
    if (name == "BorderStyle") borderStyle_ = readEnum<BorderStyle>(value);
    else if (name == "BorderIcons") borderIcons_ = readSet<BorderIcon>(value);
    else if (name == "Position") position_ = readEnum<Position>(value);
    else if (name == "ClientWidth") setClientWidth(readInt(value));
    else if (name == "ClientHeight") setClientHeight(readInt(value));
    else if (name == "KeyPreview") keyPreview_ = value.asBool();
    else if (name == "WindowState") windowState_ = readEnum<WindowState>(value);
    else if (name == "FormStyle") formStyle_ = readEnum<FormStyle>(value);
    else if (name == "HelpFile") helpFile_ = value.asString();
    else if (name == "Menu") reader.reference<TMainMenu>(value, [this](TMainMenu* m) { menu_ = m; });
    else if (name == "ActiveControl")
        reader.reference<WinControl>(value, [this](WinControl* c) { definedActiveControl_ = c; });
    else if (name == "OnCreate") reader.bindEvent(OnCreate, value);
    else if (name == "OnShow") reader.bindEvent(OnShow, value);
    else if (name == "OnHide") reader.bindEvent(OnHide, value);
    else if (name == "OnDestroy") reader.bindEvent(OnDestroy, value);
    else if (name == "OnActivate") reader.bindEvent(OnActivate, value);
    else if (name == "OnDeactivate") reader.bindEvent(OnDeactivate, value);
    else if (name == "OnClose") reader.bindEvent(OnClose, value);
    else if (name == "OnCloseQuery") reader.bindEvent(OnCloseQuery, value);
    else if (keep(name, value, {"OldCreateOrder", "PixelsPerInch", "TextHeight", "Scaled",
                                "Icon.Data", "HorzScrollBar.", "VertScrollBar.", "AutoScroll",
                                "DefaultMonitor", "GlassFrame.", "ScreenSnap", "SnapBuffer",
                                "AlphaBlend", "AlphaBlendValue", "TransparentColor",
                                "TransparentColorValue", "PrintScale", "Ctl3D"})) {
    } else return WinControl::readProperty(name, value, reader);
    return true;
}

// Children must follow the client area, not the outer size. When a form with a client width of 300
// goes from a frame of 8 to none, its width drops from 308 to 300, yet the difference passed on is
// 300 - 300 = 0. The given differences are used only while no client size has been laid out yet.
void Form::sizeChanged(int dw, int dh) {
    if (laidOutClientWidth_ >= 0) {
        dw = clientWidth() - laidOutClientWidth_;
        dh = clientHeight() - laidOutClientHeight_;
    }
    laidOutClientWidth_ = clientWidth();
    laidOutClientHeight_ = clientHeight();
    WinControl::sizeChanged(dw, dh);
}

void Form::loaded() {
    // The client size of the definition holds once border and menu are known.
    if (definedClientWidth_ >= 0) SetBounds(left(), top(), definedClientWidth_ + frameWidth(), height());
    if (definedClientHeight_ >= 0) SetBounds(left(), top(), width(), definedClientHeight_ + frameHeight());
    // Back to -1, meaning none, so the sizes are applied once. The client size reached here
    // becomes the base from which sizeChanged() measures.
    definedClientWidth_ = definedClientHeight_ = -1;
    laidOutClientWidth_ = clientWidth();
    laidOutClientHeight_ = clientHeight();
    WinControl::loaded();
}

void Form::beforeDestruction() {
    application().deliver(this, [this] { fire(OnDestroy); });
}

void DataModule::afterCreation() {
    application().deliver(this, [this] {
        if (OnCreate) OnCreate(this);
    });
}

bool DataModule::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "OnCreate") reader.bindEvent(OnCreate, value);
    else if (name == "OnDestroy") reader.bindEvent(OnDestroy, value);
    else if (name == "OldCreateOrder" || name == "Height" || name == "Width" ||
             name == "HorizontalOffset" || name == "VerticalOffset" || name == "PixelsPerInch") {
        // The designer's window of the module.
    } else return Component::readProperty(name, value, reader);
    return true;
}

void DataModule::beforeDestruction() {
    application().deliver(this, [this] {
        if (OnDestroy) OnDestroy(this);
    });
}

namespace detail {

// The last handlers run before delete, while the object is still whole; in the base destructor its
// derived parts would be gone.
void RootDeleter::operator()(Component* root) const {
    root->beforeDestruction();
    delete root;
}

// An error in the OnCreate handler is reported by afterCreation() and normally leaves the root
// alive. The catch is for errors in reading the definition, or ones raised by an exception
// handler.
void buildRoot(Component& owner, Component& root, const std::vector<std::string_view>& definitions) {
    try {
        if (!definitions.empty()) Reader::read(root, definitions);
        if (auto* form = dynamic_cast<Form*>(&root)) form->afterCreation();
        else if (auto* module = dynamic_cast<DataModule*>(&root)) module->afterCreation();
    } catch (...) {
        // A half-made root goes without its last words: its handlers may rely on what the
        // creation did not get to.
        owner.extract(root).reset();
        throw;
    }
}

}  // namespace detail

Application::Application() = default;

Application::~Application() {
    // The forms go while the application is whole, since their last words may use it.
    while (componentCount() > 0) destroy(component(componentCount() - 1));
}

// An unchanged hint raises no event, so a handler that sets the same text again does not start a
// loop.
void Application::setHint(std::string hint) {
    if (hint == hint_) return;
    hint_ = std::move(hint);
    raise(&Application::OnHint, &TApplicationEvents::OnHint);
}

// The application's own handler runs first, then those of the events components. Errors are not
// caught here: the first one skips the remaining handlers and reaches the caller. The list is
// copied because handlers may add or free components while it is walked.
void Application::raise(NotifyEvent Application::*own, NotifyEvent TApplicationEvents::*each) {
    if (this->*own) (this->*own)(this);
    // A handler may free a form and with it its application-events component.
    std::vector<Ref<TApplicationEvents>> targets(events_.begin(), events_.end());
    for (auto& target : targets)
        if (target && (*target).*each) ((*target).*each)(this);
}

// The application's own OnException takes the error alone. Otherwise each events component with a
// handler gets it, and the message box appears only if there was none. A null exception means an
// error of unknown type; handlers still hear of it, but no box is shown.
void Application::report(Component* sender, rtl::Exception* e) {
    if (OnException) {
        OnException(sender, e);
        return;
    }
    bool handled = false;
    std::vector<Ref<TApplicationEvents>> targets(events_.begin(), events_.end());
    for (auto& target : targets)
        if (target && target->OnException) {
            target->OnException(sender, e);
            handled = true;
        }
    if (!handled && e) ShowException(*e);
}

// Meant to be called from a catch block, as it rethrows the current exception to sort it by type.
// EAbort has to come before its base class, or silent exceptions would be reported.
void Application::HandleException(Component* sender) {
    std::exception_ptr current = std::current_exception();
    if (!current) {
        report(sender, nullptr);
        return;
    }
    try {
        std::rethrow_exception(current);
    } catch (const rtl::EAbort&) {
        // A silent exception.
    } catch (rtl::Exception& e) {
        report(sender, &e);
    } catch (const std::bad_alloc&) {
        // The platform's own class, thrown and caught here, so that a handler that raises
        // the out-of-memory error again raises this one and not the library's.
        try {
            throw rtl::EOutOfMemory("Out of memory");
        } catch (rtl::Exception& e) {
            report(sender, &e);
        }
    } catch (const std::exception& e) {
        // This object lives only until report() returns, so a handler must not keep the pointer.
        rtl::Exception wrapped(e.what());
        report(sender, &wrapped);
    } catch (...) {
        report(sender, nullptr);
    }
}

// For an exception already in hand, with the same silence for EAbort. A null exception is passed
// on as an unknown error, and a null sender becomes the application.
void Application::handleException(rtl::Exception* e, Component* sender) {
    if (dynamic_cast<rtl::EAbort*>(e)) return;
    report(sender ? sender : this, e);
}

void Application::ShowException(const rtl::Exception& e) {
    // The ui:: prefix is needed because the member function MessageBox would hide the free one.
    ui::MessageBox(e.message(), title_, MB_OK | MB_ICONSTOP);
}

// Callers carry on after this even when the work failed. An error can still get out if an
// exception handler raises one.
void Application::deliver(Component* sender, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        HandleException(sender);
    }
}

// With work a and b queued, where a posts c, this call runs a and b and leaves c for the next one.
// Each piece is delivered on its own, so a failure in a is reported and b still runs.
void Application::ProcessMessages() {
    ++processMessagesCount_;
    // Work posted meanwhile waits for the next call, as messages posted by a handler do.
    std::deque<std::function<void()>> pending;
    pending.swap(queue_);
    for (auto& work : pending) deliver(this, work);
}

void Application::post(std::function<void()> work) {
    queue_.push_back(std::move(work));
}

bool Application::HelpCommand(int command, std::intptr_t data) {
    if (helpFile_.empty()) return false;
    dialogService().ShowHelp(helpFile_, command, data);
    return true;
}

// Nested dialogs count as one: going from 0 to 1 raises the begin event and from 1 to 2 raises
// nothing. If a handler fails, the count goes back, so the caller must not call ModalFinished()
// for it.
void Application::ModalStarted() {
    if (++modalLevel_ != 1) return;
    try {
        raise(&Application::OnModalBegin, &TApplicationEvents::OnModalBegin);
    } catch (...) {
        --modalLevel_;
        throw;
    }
}

void Application::ModalFinished() {
    // Keeps the count from going below zero when a call has no matching start, as after reset()
    // inside a dialog.
    if (modalLevel_ == 0) return;
    if (--modalLevel_ == 0) raise(&Application::OnModalEnd, &TApplicationEvents::OnModalEnd);
}

int Application::MessageBox(std::string_view text, std::string_view caption, int flags) {
    return ui::MessageBox(text, caption, flags);
}

// Components go first, while title, handlers and queue are intact, since their last handlers may
// use them. The queue is emptied afterwards because those handlers may post more work.
void Application::reset() {
    while (componentCount() > 0) destroy(component(componentCount() - 1));
    title_.clear();
    hint_.clear();
    helpFile_.clear();
    setTag(0);
    mainForm_ = nullptr;
    updateFormatSettings_ = true;
    terminated_ = false;
    processMessagesCount_ = 0;
    modalLevel_ = 0;
    queue_.clear();
    OnHint = nullptr;
    OnException = nullptr;
    OnModalBegin = nullptr;
    OnModalEnd = nullptr;
    screen().setCursor(crDefault);
}

Application& application() {
    // Never destroyed: the forms still alive at exit would otherwise run their handlers while
    // the rest of the program is being torn down. A host frees its forms before it ends.
    static Application* app = new Application;
    return *app;
}

void Screen::setCursor(Cursor cursor) {
    cursor_ = cursor;
    if (NativeBackend* backend = nativeBackend()) backend->screenCursorChanged();
}

WinControl* Screen::activeControl() const {
    Form* form = activeForm();
    return form ? form->activeControl() : nullptr;
}

Screen& screen() {
    // Forms still alive when the application frees them at exit remove themselves here, so
    // the screen outlives the application.
    static Screen* instance = new Screen;
    return *instance;
}

// The result says whether the handle was known, not whether the window was visible before. A
// form's window state is set ahead of Show(), so it is already right when the show handler runs;
// other controls are simply shown.
bool ShowWindow(WindowHandle window, int command) {
    WinControl* control = WinControl::fromHandle(window);
    if (!control) return false;
    auto* form = dynamic_cast<Form*>(control);
    switch (command) {
    case SW_HIDE: control->Hide(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        if (form) form->setWindowState(wsMinimized);
        control->Show();
        break;
    case SW_MAXIMIZE:
        if (form) form->setWindowState(wsMaximized);
        control->Show();
        break;
    case SW_RESTORE:
        if (form) form->setWindowState(wsNormal);
        control->Show();
        break;
    default: control->Show(); break;
    }
    return true;
}

// True means the request was made. An exit handler may still have kept the focus elsewhere, and an
// error is reported with the control as sender.
bool SetFocus(WindowHandle window) {
    WinControl* control = WinControl::fromHandle(window);
    if (!control || !control->CanFocus()) return false;
    application().deliver(control, [control] { control->SetFocus(); });
    return true;
}

// Joins the list that raise() and report() walk, so handlers are called in the order in which the
// components were created. The destructor takes it out again.
TApplicationEvents::TApplicationEvents() {
    application().events_.push_back(this);
}

TApplicationEvents::~TApplicationEvents() {
    auto& events = application().events_;
    events.erase(std::remove(events.begin(), events.end(), this), events.end());
}

bool TApplicationEvents::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "OnHint") reader.bindEvent(OnHint, value);
    else if (name == "OnException") reader.bindEvent(OnException, value);
    else if (name == "OnModalBegin") reader.bindEvent(OnModalBegin, value);
    else if (name == "OnModalEnd") reader.bindEvent(OnModalEnd, value);
    else return Component::readProperty(name, value, reader);
    return true;
}

}  // namespace ui
