// The peers of the standard controls: containers, labels, edits, buttons, check boxes, radio
// buttons and groups, combo boxes, panels, images and bevels.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "qt/PeerRegistry.h"
#include "qt/WidgetPeer.h"
#include "ui/Buttons.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"

namespace nmqt {
namespace {

// A windowed control that is only a place for others.
class ContainerPeer : public WidgetPeer {
public:
    explicit ContainerPeer(ui::WinControl& control) : WidgetPeer(control, new QWidget(parentWidgetFor(control))) {
        widget()->setAutoFillBackground(true);
    }
};

class LabelPeer : public WidgetPeer {
public:
    explicit LabelPeer(ui::TLabel& label)
        : WidgetPeer(label, new QLabel(parentWidgetFor(label))), label_(label) {}

protected:
    void applyText() override { view()->setText(captionText(label_.caption())); }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Style) applyAlignment();
    }
    void applyColor() override {
        WidgetPeer::applyColor();
        // A label with its parent's colour shows the parent through it.
        view()->setAutoFillBackground(!label_.parentColor());
    }
    void applyBounds() override {
        WidgetPeer::applyBounds();
        applyAlignment();
    }

private:
    QLabel* view() const { return static_cast<QLabel*>(widget()); }
    void applyAlignment() {
        Qt::Alignment h = label_.alignment() == ui::taCenter        ? Qt::AlignHCenter
                          : label_.alignment() == ui::taRightJustify ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        Qt::Alignment v = label_.layout() == ui::tlCenter   ? Qt::AlignVCenter
                          : label_.layout() == ui::tlBottom ? Qt::AlignBottom
                                                            : Qt::AlignTop;
        view()->setAlignment(h | v);
    }
    ui::TLabel& label_;
};

class EditPeer : public WidgetPeer {
public:
    explicit EditPeer(ui::TEdit& edit) : WidgetPeer(edit, new QLineEdit(parentWidgetFor(edit))), edit_(edit) {
        QObject::connect(view(), &QLineEdit::textEdited, [this](const QString& text) {
            if (syncing()) return;
            ui::Ref<ui::TEdit> ref(&edit_);
            std::string typed = fromQString(text);
            userAction([this, typed] { automation().type(edit_, typed); });
            // The model may have cut or changed the text (MaxLength, CharCase).
            if (ref && fromQString(view()->text()) != edit_.text()) {
                Syncing guard(*this);
                int cursor = view()->cursorPosition();
                view()->setText(toQString(edit_.text()));
                view()->setCursorPosition(cursor);
            }
        });
    }

protected:
    void applyText() override {
        if (fromQString(view()->text()) != edit_.text()) view()->setText(toQString(edit_.text()));
    }
    void applyColor() override {
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Base, toQColor(edit_.color()));
        palette.setColor(QPalette::Text, toQColor(edit_.font().color));
        view()->setPalette(palette);
    }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Style) {
            view()->setReadOnly(edit_.readOnly());
            view()->setMaxLength(edit_.maxLength() > 0 ? edit_.maxLength() : 32767);
        }
    }

public:
    void syncAll() override {
        WidgetPeer::syncAll();
        Syncing guard(*this);
        applyOther(ui::Change::Style);
    }

private:
    QLineEdit* view() const { return static_cast<QLineEdit*>(widget()); }
    ui::TEdit& edit_;
};

// Push buttons, bitmap buttons included; a click is the user's click of the model's button.
class ButtonPeer : public WidgetPeer {
public:
    explicit ButtonPeer(ui::TButton& button)
        : WidgetPeer(button, new QPushButton(parentWidgetFor(button))), button_(button) {
        QObject::connect(view(), &QPushButton::clicked, [this] {
            if (!syncing()) userAction([this] { automation().click(button_); });
        });
    }

protected:
    void applyText() override { view()->setText(captionText(button_.caption())); }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Style) view()->setDefault(button_.isDefault());
    }
    QPushButton* view() const { return static_cast<QPushButton*>(widget()); }

private:
    ui::TButton& button_;
};

const PeerRegistrar<ui::WinControl, ContainerPeer> kContainerPeer(1);
const PeerRegistrar<ui::TLabel, LabelPeer> kLabelPeer(1);
const PeerRegistrar<ui::TEdit, EditPeer> kEditPeer(2);
const PeerRegistrar<ui::TButton, ButtonPeer> kButtonPeer(2);

}  // namespace
}  // namespace nmqt
