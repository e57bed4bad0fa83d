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

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <qdrawutil.h>

#include "data/DBCtrls.h"
#include "qt/Glyphs.h"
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
    // A plain child QWidget lets its parent show through. Filling the background makes the
    // container paint its own palette colour.
    explicit ContainerPeer(ui::WinControl& control) : WidgetPeer(control, new QWidget(parentWidgetFor(control))) {
        widget()->setAutoFillBackground(true);
    }
};

// Text, font and bounds all end in applyBounds, because each of them can change the width an
// automatically sized label needs.
class LabelPeer : public WidgetPeer {
public:
    explicit LabelPeer(ui::TLabel& label)
        : WidgetPeer(label, new QLabel(parentWidgetFor(label))), label_(label) {}

protected:
    // The alignment and layout of the text are applied under Style; other kinds of change are
    // ignored here.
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
        // A label that sizes itself to its text (the platform's default) is never cut, even
        // where the screen's font is wider than the one the definition was made with.
        const ui::DefValue* autoSize = label_.keptProperty("AutoSize");
        // A missing AutoSize property counts as true; just an explicit false keeps the width of
        // the model.
        if (!autoSize || autoSize->asBool()) {
            // A label 40 wide whose text needs 52 is shown 52 wide, at the model's height. The
            // widget grows while the model keeps 40. This is limited to left-justified text,
            // because growing to the right would shift centred or right-aligned text away from its
            // place.
            int wanted = view()->sizeHint().width();
            if (wanted > label_.width() && label_.alignment() == ui::taLeftJustify)
                view()->resize(wanted, label_.height());
        }
        applyAlignment();
    }
    // The new text must be in the view before applyBounds, which measures it through sizeHint.
    void applyText() override {
        view()->setText(captionText(label_.caption()));
        applyBounds();
    }
    // The font is set first, since the size hint that applyBounds reads depends on it.
    void applyFont() override {
        WidgetPeer::applyFont();
        applyBounds();
    }

private:
    QLabel* view() const { return static_cast<QLabel*>(widget()); }
    // Combines the horizontal alignment with the vertical layout. Values other than those tested
    // fall back to left and top.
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
        // QLineEdit emits textEdited for the user's edits and not for setText, so text coming from
        // the model does not return here as typing.
        QObject::connect(view(), &QLineEdit::textEdited, [this](const QString& text) {
            if (syncing()) return;
            // Typing runs model code that may destroy the edit. The reference is tested before the
            // model or the view is touched again.
            ui::Ref<ui::TEdit> ref(&edit_);
            std::string typed = fromQString(text);
            userAction([this, typed] { automation().type(edit_, typed); });
            // The model may have cut or changed the text (MaxLength, CharCase).
            if (ref && fromQString(view()->text()) != edit_.text()) {
                // The corrected text is written back under the guard. setText moves the cursor to
                // the end, so its position is saved and restored: with upper case in force, an "x"
                // typed in the middle of a word becomes "X" and the cursor stays behind it.
                Syncing guard(*this);
                int cursor = view()->cursorPosition();
                view()->setText(toQString(edit_.text()));
                view()->setCursorPosition(cursor);
            }
        });
    }

protected:
    void applyText() override {
        // Equal text is not written again, because setText would move the cursor to the end and
        // clear the undo history.
        if (fromQString(view()->text()) != edit_.text()) view()->setText(toQString(edit_.text()));
    }
    // Does not call the base method: a line edit draws its field with the Base palette role and
    // its letters with Text, so those two are set directly.
    void applyColor() override {
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Base, toQColor(edit_.color()));
        palette.setColor(QPalette::Text, toQColor(edit_.font().color));
        view()->setPalette(palette);
    }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Style) {
            view()->setReadOnly(edit_.readOnly());
            // A maximum of 0 means no limit in the model, while Qt would accept no characters at
            // all. It is therefore turned into 32767, QLineEdit's own default.
            view()->setMaxLength(edit_.maxLength() > 0 ? edit_.maxLength() : 32767);
        }
    }

public:
    // Read-only state and maximum length are applied explicitly after the base synchronisation,
    // through the same path that a later Style change takes.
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
            // The signal covers the mouse and the keyboard alike. The click is passed to the
            // model's button through automation, and nothing is done to the view here.
            if (!syncing()) userAction([this] { automation().click(button_); });
        });
    }

    // Default state and glyph are applied as if both had just changed, so the first display and
    // later changes share one path.
    void syncAll() override {
        WidgetPeer::syncAll();
        Syncing guard(*this);
        applyOther(ui::Change::Style);
        applyOther(ui::Change::Glyph);
    }

protected:
    void applyText() override { view()->setText(captionText(button_.caption())); }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Style) view()->setDefault(button_.isDefault());
        if (what == ui::Change::Glyph)
            if (auto* bit = dynamic_cast<ui::TBitBtn*>(&button_)) {
                // glyphIcon reports the size of a single image here. If it leaves the size
                // invalid, the view keeps Qt's usual icon size. A plain TButton fails the cast
                // above and gets no icon.
                QSize size;
                view()->setIcon(glyphIcon(bit->glyph(), bit->numGlyphs(), &size));
                if (size.isValid()) view()->setIconSize(size);
            }
    }
    QPushButton* view() const { return static_cast<QPushButton*>(widget()); }

private:
    ui::TButton& button_;
};

// Check boxes and radio buttons: the model decides the state, the button shows it.
template <class Model, class View>
class CheckPeer : public WidgetPeer {
public:
    explicit CheckPeer(Model& model) : WidgetPeer(model, new View(parentWidgetFor(model))), model_(model) {
        // Qt would otherwise make radio buttons with the same parent exclude one another and
        // refuse to uncheck the checked one. Exclusion is the model's work, so the view must
        // accept any state it is given.
        view()->setAutoExclusive(false);
        QObject::connect(view(), &QAbstractButton::clicked, [this] {
            if (syncing()) return;
            // By now Qt has already toggled the view. The model may settle on another state, so
            // applyChecked runs after the click and puts the model's state back on the button.
            userAction([this] { automation().click(model_); });
            Syncing guard(*this);
            applyChecked();
        });
    }
    void syncAll() override {
        WidgetPeer::syncAll();
        Syncing guard(*this);
        applyChecked();
    }

protected:
    void applyText() override { view()->setText(captionText(model_.caption())); }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Checked) applyChecked();
    }
    // The branch is chosen at compile time: just QCheckBox has a third state, and a radio button's
    // model is asked for no more than checked().
    void applyChecked() {
        if constexpr (std::is_same_v<View, QCheckBox>) {
            // A box that allows grey cycles through three states when clicked, so this follows the
            // model each time the state is shown.
            view()->setTristate(model_.allowGrayed());
            view()->setCheckState(model_.state() == ui::cbChecked  ? Qt::Checked
                                  : model_.state() == ui::cbGrayed ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
        } else {
            view()->setChecked(model_.checked());
        }
    }
    View* view() const { return static_cast<View*>(widget()); }

private:
    Model& model_;
};

// Also the base of RadioGroupPeer, which adds the buttons inside the frame and reuses the title
// handling.
class GroupBoxPeer : public WidgetPeer {
public:
    explicit GroupBoxPeer(ui::TGroupBox& box) : WidgetPeer(box, new QGroupBox(parentWidgetFor(box))), box_(box) {}

protected:
    void applyText() override { static_cast<QGroupBox*>(widget())->setTitle(captionText(box_.caption())); }
    ui::TGroupBox& box_;
};

// A radio group draws one radio button per item, in columns, as the platform arranges them.
class RadioGroupPeer : public GroupBoxPeer {
public:
    explicit RadioGroupPeer(ui::TRadioGroup& group) : GroupBoxPeer(group), group_(group) {}
    // The buttons are made after the base synchronisation and not in the constructor, so they are
    // built from the group's items at that time.
    void syncAll() override {
        GroupBoxPeer::syncAll();
        Syncing guard(*this);
        rebuild();
    }

protected:
    // The buttons have no layout manager, so they are placed again whenever the group's size
    // changes.
    void applyBounds() override {
        GroupBoxPeer::applyBounds();
        arrange();
    }
    // The height of a text line enters the placement, so a new font moves the buttons.
    void applyFont() override {
        GroupBoxPeer::applyFont();
        arrange();
    }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Items) rebuild();
        if (what == ui::Change::Selection) applySelection();
    }

private:
    // Replaces the buttons altogether. Deleting a button also removes it from its parent widget,
    // and the list must be cleared so that no dangling pointers stay in it. The placement and the
    // selection follow once the new list is complete.
    void rebuild() {
        for (QRadioButton* b : buttons_) delete b;
        buttons_.clear();
        for (int i = 0; i < group_.items().Count(); ++i) {
            auto* b = new QRadioButton(toQString(group_.items()[i]), widget());
            b->setObjectName(toQString(group_.name() + "_" + std::to_string(i)));
            // With Qt's own exclusion on, the checked button could not be unchecked, and an item
            // index of -1 could not be shown as no selection.
            b->setAutoExclusive(false);
            // The index is captured by value and is the item's position. It stays right because a
            // change of the items rebuilds the buttons.
            QObject::connect(b, &QRadioButton::clicked, [this, i] {
                if (syncing()) return;
                userAction([this, i] { automation().pick(group_, i); });
                Syncing guard(*this);
                // Qt has already toggled the clicked button. Showing the selection again brings
                // all the buttons into line with the item index the model ended up with.
                applySelection();
            });
            // A child added to a parent that is already visible stays hidden until it is shown.
            b->show();
            buttons_.push_back(b);
        }
        arrange();
        applySelection();
    }
    void arrange() {
        int count = static_cast<int>(buttons_.size());
        // There may be no items, or the bounds may be applied before the first rebuild. Returning
        // here also keeps the division by perColumn away from zero.
        if (count == 0) return;
        int columns = std::max(1, group_.columns());
        // Rounds up and fills column by column: 5 items in 2 columns give (5 + 2 - 1) / 2 = 3, so
        // items 0 to 2 stand in the first column and 3 and 4 in the second.
        int perColumn = (count + columns - 1) / columns;
        int textHeight = QFontMetrics(widget()->font()).height();
        // The title line and 5 pixels are taken off the height. With height 105, a text height of
        // 16 and 3 rows, room is 84, each button is 28 high and the top margin is 17. The pixels
        // left by the division are halved into the top margin.
        int room = group_.height() - textHeight - 5;
        int buttonHeight = room / perColumn;
        int topMargin = textHeight + 1 + (room % perColumn) / 2;
        // With width 200 and 2 columns each button is 95 wide. Item 4 of the 5 above falls in
        // column 1, row 1, so it lands at x = 95 + 8 = 103 and y = 28 + 17 = 45.
        int buttonWidth = (group_.width() - 10) / columns;
        for (int i = 0; i < count; ++i)
            buttons_[i]->setGeometry((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + topMargin,
                                     buttonWidth, buttonHeight);
    }
    // Every button is set, checked or not, since nothing else unchecks the previous one. An item
    // index of -1 leaves them all unchecked.
    void applySelection() {
        for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) buttons_[i]->setChecked(i == group_.itemIndex());
    }
    ui::TRadioGroup& group_;
    std::vector<QRadioButton*> buttons_;
};

class ComboBoxPeer : public WidgetPeer {
public:
    explicit ComboBoxPeer(ui::TComboBox& combo) : WidgetPeer(combo, new QComboBox(parentWidgetFor(combo))), combo_(combo) {
        // activated is emitted for a choice made by the user, even of the item already current,
        // and not for setCurrentIndex. The view is then set back to the model's index, in case the
        // model did not accept the choice.
        QObject::connect(view(), QOverload<int>::of(&QComboBox::activated), [this](int index) {
            if (syncing()) return;
            userAction([this, index] { automation().pick(combo_, index); });
            Syncing guard(*this);
            applySelection();
        });
    }
    void syncAll() override {
        WidgetPeer::syncAll();
        Syncing guard(*this);
        // The style comes before the items because applyItems ends in applyText, which writes the
        // text just when the combo box is already editable.
        applyOther(ui::Change::Style);
        applyItems();
    }

protected:
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Items) applyItems();
        if (what == ui::Change::Selection) applySelection();
        if (what == ui::Change::Style) {
            // Two styles let the user type; the others offer the list alone.
            view()->setEditable(combo_.style() == ui::csDropDown || combo_.style() == ui::csSimple);
            view()->setMaxVisibleItems(std::max(1, combo_.dropDownCount()));
        }
    }
    void applyText() override {
        // A combo box that is not editable shows its current item, so there is no separate text to
        // set.
        if (view()->isEditable()) view()->setEditText(toQString(combo_.text()));
    }
    void applyColor() override {
        QPalette palette = view()->palette();
        palette.setColor(QPalette::Base, toQColor(combo_.color()));
        palette.setColor(QPalette::Text, toQColor(combo_.font().color));
        view()->setPalette(palette);
    }

private:
    // Adding the first item to an empty QComboBox makes it current. The selection is therefore
    // applied last, to restore the model's index.
    void applyItems() {
        view()->clear();
        for (const std::string& item : combo_.items()) view()->addItem(toQString(item));
        applySelection();
    }
    void applySelection() {
        // Changing the index puts that item's text in the edit field, so the model's own text is
        // written after it. An index of -1 leaves no item current.
        view()->setCurrentIndex(combo_.itemIndex());
        applyText();
    }
    QComboBox* view() const { return static_cast<QComboBox*>(widget()); }
    ui::TComboBox& combo_;
};

// A panel draws its bevels and its caption under its children.
class PanelWidget : public QWidget {
public:
    PanelWidget(ui::TPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel) { setAutoFillBackground(true); }

protected:
    // Works from the outside inwards, shrinking one rectangle: outer bevel, border, inner bevel,
    // then the caption in what remains. With a bevel width of 1, a border of 2 and no inner bevel,
    // the caption's area starts 3 pixels in from each edge.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect();
        auto bevel = [&](ui::BevelCut cut) {
            // bvNone takes no room, while bvSpace draws nothing but still takes the bevel's width.
            if (cut == ui::bvNone) return;
            if (cut != ui::bvSpace)
                qDrawShadePanel(&p, r, palette(), cut == ui::bvLowered, panel_.bevelWidth());
            r.adjust(panel_.bevelWidth(), panel_.bevelWidth(), -panel_.bevelWidth(), -panel_.bevelWidth());
        };
        bevel(panel_.bevelOuter());
        r.adjust(panel_.borderWidth(), panel_.borderWidth(), -panel_.borderWidth(), -panel_.borderWidth());
        bevel(panel_.bevelInner());
        if (panel_.caption().empty()) return;
        Qt::Alignment h = panel_.alignment() == ui::taLeftJustify   ? Qt::AlignLeft
                          : panel_.alignment() == ui::taRightJustify ? Qt::AlignRight
                                                                      : Qt::AlignHCenter;
        // The pen is chosen by the enabled state, so the caption of a disabled panel is drawn in
        // the palette's disabled text colour.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // The caption keeps 2 pixels clear of the bevels on the left and right and is centred
        // vertically.
        p.drawText(r.adjusted(2, 0, -2, 0), static_cast<int>(h | Qt::AlignVCenter), toQString(panel_.caption()));
    }

private:
    ui::TPanel& panel_;
};

class PanelPeer : public WidgetPeer {
public:
    explicit PanelPeer(ui::TPanel& panel) : WidgetPeer(panel, new PanelWidget(panel, parentWidgetFor(panel))) {}

protected:
    // PanelWidget reads the caption and bevels from the model while painting and keeps no copy, so
    // asking for a repaint is enough. The same holds for Style below.
    void applyText() override { widget()->update(); }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Style) widget()->update();
    }
};

class ScrollBoxPeer : public WidgetPeer {
public:
    explicit ScrollBoxPeer(ui::TScrollBox& box) : WidgetPeer(box, new QFrame(parentWidgetFor(box))) {
        auto* frame = static_cast<QFrame*>(widget());
        frame->setAutoFillBackground(true);
        // The border style is read here, when the peer is made; the class has no handler for later
        // changes.
        if (box.borderStyle() == ui::bsSingle) frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    }
};

// Controls without a window of their own that a click reaches: images and speed buttons.
class ImagePeer : public WidgetPeer {
public:
    explicit ImagePeer(ui::TImage& image) : WidgetPeer(image, new QLabel(parentWidgetFor(image))), image_(image) {}
    void syncAll() override {
        WidgetPeer::syncAll();
        Syncing guard(*this);
        applyOther(ui::Change::Glyph);
    }

protected:
    // Picture, stretching and centring are applied together under Glyph, so one such change
    // refreshes all three.
    void applyOther(ui::Change what) override {
        if (what != ui::Change::Glyph) return;
        auto* label = static_cast<QLabel*>(widget());
        label->setPixmap(toPixmap(image_.picture()));
        label->setScaledContents(image_.stretch());
        // Without centring, the picture sits in the top left corner.
        label->setAlignment(image_.center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // QLabel has no clicked signal, so a click is recognised from the release of the left
        // button. A release outside the image does not count, which lets the user drag away to
        // give up the click. The event still goes on to the base filter.
        if (watched == widget() && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && widget()->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            userAction([this] { automation().click(image_); });
        return WidgetPeer::eventFilter(watched, event);
    }

private:
    ui::TImage& image_;
};

class SpeedButtonPeer : public WidgetPeer {
public:
    explicit SpeedButtonPeer(ui::TSpeedButton& button)
        : WidgetPeer(button, new QToolButton(parentWidgetFor(button))), button_(button) {
        // Without focus of its own, a speed button leaves the keyboard with the control the user
        // was working in.
        view()->setFocusPolicy(Qt::NoFocus);
        QObject::connect(view(), &QToolButton::clicked, [this] {
            if (syncing()) return;
            userAction([this] { automation().click(button_); });
            Syncing guard(*this);
            // Qt toggles a checkable button by itself on a click. This sets it back to the model's
            // down state, which has the last word.
            applyDown();
        });
    }
    void syncAll() override {
        WidgetPeer::syncAll();
        Syncing guard(*this);
        applyOther(ui::Change::Glyph);
        applyOther(ui::Change::Style);
        applyDown();
    }

protected:
    void applyText() override {
        view()->setText(captionText(button_.caption()));
        // Whether the caption stands beside the icon depends on the caption being present, so the
        // glyph step is repeated after a change of text.
        applyOther(ui::Change::Glyph);
    }
    void applyOther(ui::Change what) override {
        if (what == ui::Change::Glyph) {
            QSize size;
            view()->setIcon(glyphIcon(button_.glyph(), button_.numGlyphs(), &size));
            if (size.isValid()) view()->setIconSize(size);
            bool text = !button_.caption().empty();
            // Reads the icon set just above, so it must come after setIcon. No icon gives text
            // alone, an icon with a caption gives both, and an icon without a caption stands
            // alone.
            view()->setToolButtonStyle(view()->icon().isNull() ? Qt::ToolButtonTextOnly
                                       : text                  ? Qt::ToolButtonTextBesideIcon
                                                               : Qt::ToolButtonIconOnly);
        }
        if (what == ui::Change::Style) view()->setAutoRaise(button_.flat());
        if (what == ui::Change::Checked) applyDown();
    }

private:
    void applyDown() {
        // A button with group index 0 does not stay down. This line must come first, because Qt
        // ignores setChecked(true) on a button that is not checkable.
        view()->setCheckable(button_.groupIndex() != 0);
        view()->setChecked(button_.down());
    }
    QToolButton* view() const { return static_cast<QToolButton*>(widget()); }
    ui::TSpeedButton& button_;
};

class BevelPeer : public WidgetPeer {
public:
    // Shadow and shape are taken from the model once, when the peer is made. Styles other than
    // raised are drawn sunken.
    explicit BevelPeer(ui::TBevel& bevel) : WidgetPeer(bevel, new QFrame(parentWidgetFor(bevel))) {
        auto* frame = static_cast<QFrame*>(widget());
        frame->setFrameShadow(bevel.style() == ui::bsRaised ? QFrame::Raised : QFrame::Sunken);
        switch (bevel.shape()) {
        case ui::bsTopLine:
        case ui::bsBottomLine: frame->setFrameShape(QFrame::HLine); break;
        case ui::bsLeftLine:
        case ui::bsRightLine: frame->setFrameShape(QFrame::VLine); break;
        case ui::bsSpacer: frame->setFrameShape(QFrame::NoFrame); break;
        // Shapes not named above are drawn as a panel around the whole area.
        default: frame->setFrameShape(QFrame::Panel); break;
        }
    }
};

// The data-bound label shows its field's text, which the model keeps as its caption.
class DBTextPeer : public WidgetPeer {
public:
    explicit DBTextPeer(data::TDBText& text) : WidgetPeer(text, new QLabel(parentWidgetFor(text))), text_(text) {}

protected:
    // The text is field data and is converted as it stands, without the captionText step LabelPeer
    // uses. The alignment is set together with the text, and the text is held at the top.
    void applyText() override {
        auto* label = static_cast<QLabel*>(widget());
        label->setText(toQString(text_.caption()));
        label->setAlignment((text_.alignment() == ui::taCenter        ? Qt::AlignHCenter
                             : text_.alignment() == ui::taRightJustify ? Qt::AlignRight
                                                                        : Qt::AlignLeft) |
                            Qt::AlignTop);
    }

private:
    data::TDBText& text_;
};

// Each constant ties a model type to the peer class that shows it, so a new peer class needs a
// constant of its own here. They are objects at namespace scope and are constructed during static
// initialisation.
const PeerRegistrar<ui::WinControl, ContainerPeer> kContainerPeer(1);
const PeerRegistrar<ui::TLabel, LabelPeer> kLabelPeer(1);
const PeerRegistrar<ui::TEdit, EditPeer> kEditPeer(2);
const PeerRegistrar<ui::TButton, ButtonPeer> kButtonPeer(2);
// One template serves this line and the next. The QCheckBox view selects the branch with three
// states, the QRadioButton view the one with two.
const PeerRegistrar<ui::TCheckBox, CheckPeer<ui::TCheckBox, QCheckBox>> kCheckBoxPeer(2);
const PeerRegistrar<ui::TRadioButton, CheckPeer<ui::TRadioButton, QRadioButton>> kRadioButtonPeer(2);
const PeerRegistrar<ui::TGroupBox, GroupBoxPeer> kGroupBoxPeer(2);
const PeerRegistrar<ui::TRadioGroup, RadioGroupPeer> kRadioGroupPeer(3);
const PeerRegistrar<ui::TComboBox, ComboBoxPeer> kComboBoxPeer(2);
const PeerRegistrar<ui::TPanel, PanelPeer> kPanelPeer(2);
const PeerRegistrar<ui::TScrollBox, ScrollBoxPeer> kScrollBoxPeer(2);
const PeerRegistrar<ui::TImage, ImagePeer> kImagePeer(1);
const PeerRegistrar<ui::TSpeedButton, SpeedButtonPeer> kSpeedButtonPeer(1);
const PeerRegistrar<ui::TBevel, BevelPeer> kBevelPeer(1);
const PeerRegistrar<data::TDBText, DBTextPeer> kDBTextPeer(1);

}  // namespace
}  // namespace nmqt
