#include "qt/QtBackend.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>

#include "qt/FormPeer.h"
#include "qt/PeerRegistry.h"
#include "suite/LxFecha.h"
#include "ui/Buttons.h"
#include "ui/Menus.h"

namespace nmqt {
namespace {

// The form peer whose window holds a widget.
FormPeer* formPeerOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        for (FormPeer* peer : formPeers())
            if (peer->widget() == w) return peer;
    return nullptr;
}

std::uint16_t virtualKey(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::uint16_t('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::uint16_t('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return std::uint16_t(0x70 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Insert: return 0x2D;
    default: return 0;
    }
}

// The default (Enter) or cancel (Escape) button of a form, when one is usable.
ui::TButton* specialButton(ui::Form& form, bool isDefault) {
    for (std::size_t i = 0; i < form.componentCount(); ++i) {
        auto* b = dynamic_cast<ui::TButton*>(&form.component(i));
        if (b && (isDefault ? b->isDefault() : b->cancel()) && b->showing() && b->enabledInChain()) return b;
    }
    return nullptr;
}

}  // namespace

// Keys that the model's form handles itself: Tab and Shift+Tab (its tab order and key preview),
// shortcuts of its menus, and Enter and Escape for its default and cancel buttons.
class KeyFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // A key goes to the focused widget first and, when that leaves it, on to its parents;
        // the form takes it once, where it arrives first. (A window that is not active has no
        // focused widget; its keys come straight to their widget.)
        if (!widget || !widget->isWidgetType()) return false;
        if (QWidget* focused = QApplication::focusWidget(); focused && focused != widget) return false;
        FormPeer* peer = formPeerOf(widget);
        if (!peer) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        ui::Form& form = peer->form();
        ui::ShiftState shift;
        if (key->modifiers() & Qt::ShiftModifier) shift.insert(ui::ssShift);
        if (key->modifiers() & Qt::ControlModifier) shift.insert(ui::ssCtrl);
        if (key->modifiers() & Qt::AltModifier) shift.insert(ui::ssAlt);
        bool handled = false;
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            if (key->key() == Qt::Key_Backtab) shift.insert(ui::ssShift);
            ui::WinControl* focused = form.activeControl();
            userAction([&] { ui::Automation(form).pressKey(u'\t', shift); });
            peer->applyFocus();
            // A control that keeps Tab for itself (a grid moving between its cells) gets it.
            handled = !(focused && focused->wantTabs() && form.activeControl() == focused);
        } else if (shift.contains(ui::ssCtrl) || shift.contains(ui::ssAlt)) {
            if (std::uint16_t vk = virtualKey(key->key()))
                userAction([&] { handled = ui::Automation(form).pressShortcut(ui::MakeShortCut(vk, shift)); });
        } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
            bool isDefault = key->key() != Qt::Key_Escape;
            if (ui::TButton* button = specialButton(form, isDefault)) {
                userAction([&] { ui::Automation(form).click(*button); });
                handled = true;
            }
        }
        return handled;
    }
};

QtBackend::QtBackend() {
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "nmtavix";
        static char* argv[] = {name, nullptr};
        ownApplication_ = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // The module's fonts are Windows fonts; Liberation Sans has Arial's widths, which the
    // definitions' sizes were made for, where a desktop's default sans would be wider.
    for (const char* windowsFont : {"Tahoma", "MS Sans Serif", "Arial", "Verdana", "Segoe UI"})
        QFont::insertSubstitution(windowsFont, "Liberation Sans");
    keys_ = std::make_unique<KeyFilter>();
    qApp->installEventFilter(keys_.get());
    // The suite's date buttons offer the calendar.
    suite::setDatePicker([this] { return dialogs_.ExecuteDateDialog("Fecha", std::nullopt); });
}

QtBackend::~QtBackend() {
    suite::setDatePicker({});
    if (qApp) qApp->removeEventFilter(keys_.get());
}

std::unique_ptr<ui::ControlPeer> QtBackend::createPeer(ui::Control& control) {
    return makePeer(control);
}

void QtBackend::run(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer tick;
    tick.start(30);
    while (!done()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void QtBackend::processEvents() {
    QCoreApplication::processEvents();
}

void QtBackend::screenCursorChanged() {
    ui::Cursor cursor = ui::screen().cursor();
    if (overrideCursor_) {
        QApplication::restoreOverrideCursor();
        overrideCursor_ = false;
    }
    if (cursor != ui::crDefault) {
        QApplication::setOverrideCursor(QCursor(toQtCursor(cursor)));
        overrideCursor_ = true;
    }
    // The change shows at once, also while the request that follows keeps the thread busy.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtBackend::menuChanged(ui::Component& menu) {
    for (FormPeer* peer : formPeers())
        if (peer->form().menu() == &menu) peer->rebuildMenu();
}

bool QtBackend::savePicture(ui::Control& control, const std::string& file) {
    WidgetPeer* peer = peerOf(&control);
    if (!peer || !peer->widget()) return false;
    QCoreApplication::processEvents();
    return peer->widget()->grab().save(toQString(file), "PNG");
}

bool QtBackend::saveMessageBoxPicture(const std::string& text, const std::string& caption, int flags,
                                      const std::string& file) {
    auto box = makeMessageBox(text, caption, flags);
    // Laid out as it would be shown, without waiting for an answer.
    box->show();
    QCoreApplication::processEvents();
    bool saved = box->grab().save(toQString(file), "PNG");
    box->hide();
    return saved;
}

}  // namespace nmqt

extern "C" __attribute__((visibility("default"))) ui::NativeBackend* nmCreateNativeBackend() {
    // One backend for the life of the process: the toolkit cannot start twice.
    static nmqt::QtBackend* backend = new nmqt::QtBackend;
    return backend;
}
