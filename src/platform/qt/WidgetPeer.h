#pragma once
// The common part of every peer: a Qt widget that mirrors one control of the model. The peer
// owns its widget (a child widget goes with its parent's anyway, so the pointer is guarded).
// It reads the model's state whenever the model says something changed, and turns the user's
// input into the model's actions through the automation interface, never into a handler call.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/Automation.h"
#include "ui/Control.h"
#include "ui/Native.h"

namespace nmqt {

QColor toQColor(rtl::Color color);
// Pixel heights stay pixels (a negative Height); a size in points stays points.
QFont toQFont(const ui::Font& font);
Qt::CursorShape toQtCursor(ui::Cursor cursor);
QString toQString(const std::string& text);
std::string fromQString(const QString& text);
// The caption with its accelerator: "&Selección" stays as Qt writes it too.
QString captionText(const std::string& caption);

// Runs the user's action on the model. An error that the model's own exception handling lets
// through is printed: nothing may be thrown into Qt's event handling.
void userAction(const std::function<void()>& action);

class WidgetPeer : public QObject, public ui::ControlPeer {
public:
    // Takes ownership of `widget`, which the derived peer has made.
    WidgetPeer(ui::Control& control, QWidget* widget);
    ~WidgetPeer() override;

    ui::Control& control() const { return control_; }
    QWidget* widget() const { return widget_.data(); }
    // The widget that holds the control's children (a form's client area, say).
    virtual QWidget* container() const { return widget(); }

    void changed(ui::Change what) override;
    // Applies the whole state once, after the peer is made.
    virtual void syncAll();

    // The automation interface of the control's form; the user acts through it.
    ui::Automation automation() const;

protected:
    virtual void applyBounds();
    virtual void applyText() {}
    virtual void applyVisible();
    virtual void applyEnabled();
    virtual void applyColor();
    virtual void applyFont();
    virtual void applyHint();
    virtual void applyCursor();
    virtual void applyParent();
    // What the other changes mean to one kind of control.
    virtual void applyOther(ui::Change what) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

    // True while the peer writes the model's state into its widget: the widget's signals
    // then are not the user's.
    bool syncing() const { return syncing_ > 0; }
    struct Syncing {
        explicit Syncing(WidgetPeer& peer) : peer_(peer) { ++peer_.syncing_; }
        ~Syncing() { --peer_.syncing_; }
        WidgetPeer& peer_;
    };

private:
    ui::Control& control_;
    QPointer<QWidget> widget_;
    int syncing_ = 0;
};

// The peer of a control, or null when it has none or is not drawn by this backend.
WidgetPeer* peerOf(const ui::Control* control);
// The widget that a control's widget goes into: its parent's container, or null at the top.
QWidget* parentWidgetFor(const ui::Control& control);

}  // namespace nmqt
