/*
 * Keeps one Qt widget in step with one control of the model, in both directions. State flows out
 * through syncAll and changed, which raise the syncing counter while the apply methods read the
 * control and set the widget. Input flows in through eventFilter, which acts on the model through
 * the form's automation interface, inside userAction. The free functions convert colours, fonts,
 * cursors and strings between the two sides, and find the widget that a control's widget goes
 * into.
 */
#include "qt/WidgetPeer.h"

#include <QEvent>
#include <QFocusEvent>
#include <iostream>

#include "rtl/Exceptions.h"
#include "ui/Forms.h"

namespace nmqt {

QColor toQColor(rtl::Color color) {
    // The low byte is red: 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
    rtl::Color c = rtl::colorToRgb(color);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QFont toQFont(const ui::Font& font) {
    QFont f(QString::fromStdString(font.name));
    // Both signs end as pixels: -13 and 13 each give 13. Zero sets no size, so the QFont keeps its
    // default one.
    if (font.height < 0) f.setPixelSize(-font.height);
    else if (font.height > 0) f.setPixelSize(font.height);
    f.setBold(font.style.contains(ui::fsBold));
    f.setItalic(font.style.contains(ui::fsItalic));
    f.setUnderline(font.style.contains(ui::fsUnderline));
    f.setStrikeOut(font.style.contains(ui::fsStrikeOut));
    return f;
}

Qt::CursorShape toQtCursor(ui::Cursor cursor) {
    switch (cursor) {
    case ui::crCross: return Qt::CrossCursor;
    case ui::crIBeam: return Qt::IBeamCursor;
    case ui::crHourGlass:
    case ui::crSQLWait: return Qt::WaitCursor;
    case ui::crHandPoint: return Qt::PointingHandCursor;
    case ui::crNo:
    case ui::crNoDrop: return Qt::ForbiddenCursor;
    case ui::crHSplit: return Qt::SplitHCursor;
    case ui::crVSplit: return Qt::SplitVCursor;
    case ui::crAppStart: return Qt::BusyCursor;
    case ui::crHelp: return Qt::WhatsThisCursor;
    case ui::crSizeAll: return Qt::SizeAllCursor;
    case ui::crSizeNS: return Qt::SizeVerCursor;
    case ui::crSizeWE: return Qt::SizeHorCursor;
    case ui::crUpArrow: return Qt::UpArrowCursor;
    default: return Qt::ArrowCursor;
    }
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

QString captionText(const std::string& caption) {
    return toQString(caption);
}

// An EAutomationError needs its own clause, or one of the later ones would print it. This also
// silences the error that automation() raises for a control without a form.
void userAction(const std::function<void()>& action) {
    try {
        action();
    } catch (const ui::EAutomationError&) {
        // The control cannot take the action now (disabled meanwhile); nothing happens.
    } catch (const rtl::Exception& e) {
        std::cerr << "nmqt: " << e.message() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "nmqt: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "nmqt: unknown error\n";
    }
}

// The widget must not be null. The state is not applied here, because a virtual call from this
// constructor would not reach the derived peer's overrides; syncAll does it afterwards.
WidgetPeer::WidgetPeer(ui::Control& control, QWidget* widget) : control_(control), widget_(widget) {
    widget->setObjectName(toQString(control.name()));
    widget->installEventFilter(this);
}

WidgetPeer::~WidgetPeer() {
    // Qt may have deleted the widget along with its parent; the guarded pointer is then null,
    // which prevents a second delete.
    if (QWidget* w = widget_.data()) {
        // Nothing the widget does while it goes is the user's.
        w->removeEventFilter(this);
        w->blockSignals(true);
        delete w;
    }
}

ui::Automation WidgetPeer::automation() const {
    ui::Form* form = control_.parentForm();
    if (!form) throw ui::EAutomationError(control_.name() + " is not on a form");
    return ui::Automation(*form);
}

// Visibility comes last, so that the widget is shown with its text, look and geometry already set.
// The parent is not applied here, and the widget must still exist.
void WidgetPeer::syncAll() {
    Syncing guard(*this);
    applyFont();
    applyColor();
    applyText();
    applyHint();
    applyCursor();
    applyEnabled();
    applyBounds();
    applyVisible();
}

void WidgetPeer::changed(ui::Change what) {
    if (!widget_) return;
    // The guard counts instead of setting a flag, so a change nested in another one (1, 2, then
    // back to 1) leaves syncing() true until the outer one ends.
    Syncing guard(*this);
    switch (what) {
    case ui::Change::Bounds: applyBounds(); break;
    case ui::Change::Text: applyText(); break;
    case ui::Change::Enabled: applyEnabled(); break;
    case ui::Change::Visible: applyVisible(); break;
    case ui::Change::Color: applyColor(); break;
    case ui::Change::Font: applyFont(); break;
    case ui::Change::Hint: applyHint(); break;
    case ui::Change::Cursor: applyCursor(); break;
    case ui::Change::Parent: applyParent(); break;
    default: applyOther(what); break;
    }
}

void WidgetPeer::applyBounds() {
    widget_->setGeometry(control_.left(), control_.top(), control_.width(), control_.height());
}

void WidgetPeer::applyVisible() {
    widget_->setVisible(control_.visible());
}

void WidgetPeer::applyEnabled() {
    widget_->setEnabled(control_.enabled());
}

void WidgetPeer::applyColor() {
    // Starting from the widget's current palette keeps the roles not set here. The font's colour
    // goes into three roles because different kinds of widget draw their text with different ones.
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, toQColor(control_.color()));
    palette.setColor(QPalette::WindowText, toQColor(control_.font().color));
    palette.setColor(QPalette::ButtonText, toQColor(control_.font().color));
    palette.setColor(QPalette::Text, toQColor(control_.font().color));
    widget_->setPalette(palette);
}

void WidgetPeer::applyFont() {
    widget_->setFont(toQFont(control_.font()));
    // A QFont carries no colour, so a changed font colour reaches the widget only through the
    // palette.
    applyColor();
}

void WidgetPeer::applyHint() {
    // "Save|Saves the file" gives the tooltip "Save". Without a "|", find returns npos and substr
    // takes the whole hint.
    const std::string& hint = control_.hint();
    // The short part before "|" is the tooltip; the status line takes the long one.
    std::string shortHint = hint.substr(0, hint.find('|'));
    widget_->setToolTip(control_.showHint() ? toQString(shortHint) : QString());
}

void WidgetPeer::applyCursor() {
    // Unsetting lets the widget show its parent's cursor, which an explicit arrow would override.
    if (control_.cursor() == ui::crDefault) widget_->unsetCursor();
    else widget_->setCursor(toQtCursor(control_.cursor()));
}

void WidgetPeer::applyParent() {
    QWidget* parent = parentWidgetFor(control_);
    // Qt hides a widget when its parent is set, so an unchanged parent is left alone, and after a
    // real move the bounds and visibility are applied again.
    if (widget_->parentWidget() == parent) return;
    widget_->setParent(parent);
    applyBounds();
    applyVisible();
}

// The result is false on every path, so the widget still handles the event itself.
bool WidgetPeer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_.data()) return false;
    switch (event->type()) {
    case QEvent::Enter:
        userAction([this] { automation().mouseEnter(control_); });
        break;
    case QEvent::Leave:
        userAction([this] { automation().mouseLeave(control_); });
        break;
    case QEvent::FocusIn: {
        // The model decides where the focus is: an exit handler may keep it elsewhere, and
        // then the screen follows the model back.
        auto* win = dynamic_cast<ui::WinControl*>(&control_);
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a focus move by the user goes to the model. A plain setFocus() call carries
        // OtherFocusReason and a window activation has its own reason, so neither does; a Tab into
        // a control that the model has not focused does.
        if (win && !syncing() && reason != Qt::OtherFocusReason && reason != Qt::ActiveWindowFocusReason &&
            !win->Focused()) {
            userAction([this, win] { automation().focus(*win); });
        }
        break;
    }
    default: break;
    }
    return false;
}

WidgetPeer* peerOf(const ui::Control* control) {
    return control ? dynamic_cast<WidgetPeer*>(control->peer()) : nullptr;
}

QWidget* parentWidgetFor(const ui::Control& control) {
    WidgetPeer* parent = peerOf(control.parent());
    return parent ? parent->container() : nullptr;
}

}  // namespace nmqt
