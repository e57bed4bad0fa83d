#include "ui/StdCtrls.h"

#include <algorithm>

#include "rtl/Text.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace ui {
namespace {

// Each object pairs a control class with its class name as a string. Nothing else in this file
// refers to them, so a registrar that is left out breaks no other line here.
const ClassRegistrar<TLabel> kLabel("TLabel");
const ClassRegistrar<TEdit> kEdit("TEdit");
const ClassRegistrar<TButton> kButton("TButton");
const ClassRegistrar<TCheckBox> kCheckBox("TCheckBox");
const ClassRegistrar<TRadioButton> kRadioButton("TRadioButton");
const ClassRegistrar<TGroupBox> kGroupBox("TGroupBox");
const ClassRegistrar<TRadioGroup> kRadioGroup("TRadioGroup");
const ClassRegistrar<TComboBox> kComboBox("TComboBox");

std::string applyCase(std::string text, EditCharCase charCase) {
    if (charCase == ecUpperCase) return rtl::upperCase(text);
    if (charCase == ecLowerCase) return rtl::lowerCase(text);
    return text;
}

}  // namespace

TLabel::TLabel() {
    setParentColor(true);
}

// An empty branch after keep() is deliberate: the name has been dealt with and only the final
// return true remains. FocusControl may name a control that does not exist yet, so the callback
// can run well after this method has returned.
bool TLabel::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Alignment") alignment_ = readEnum<Alignment>(value);
    else if (name == "Layout") layout_ = readEnum<TextLayout>(value);
    else if (name == "FocusControl")
        reader.reference<WinControl>(value, [this](WinControl* c) { focusControl_ = c; });
    else if (keep(name, value, {"ShowAccelChar", "EllipsisPosition", "GlowSize"})) {
    } else return Control::readProperty(name, value, reader);
    return true;
}

TEdit::TEdit() {
    setColor(rtl::clWindow);
    setTabStop(true);
}

void TEdit::setText(std::string text) {
    // The case is applied before the comparison, so giving "abc" to an upper-case edit that shows
    // "ABC" counts as no change and raises no OnChange.
    text = applyCase(std::move(text), charCase_);
    if (text == this->text()) return;
    Control::setText(std::move(text));
    if (!reading()) fire(OnChange);
}

void TEdit::setCharCase(EditCharCase charCase) {
    charCase_ = charCase;
    // Sending the present text through setText converts it to the new case; OnChange fires only if
    // a letter really changes.
    setText(text());
}

void TEdit::typeByUser(std::string text) {
    // The limit binds typing only: setText does not cut, so code can store a text longer than
    // MaxLength.
    if (maxLength_ > 0) text = rtl::leftChars(text, static_cast<std::size_t>(maxLength_));
    setText(std::move(text));
}

bool TEdit::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Text") setText(value.asString());
    else if (name == "ReadOnly") readOnly_ = value.asBool();
    else if (name == "MaxLength") maxLength_ = readInt(value);
    else if (name == "CharCase") charCase_ = readEnum<EditCharCase>(value);
    else if (keep(name, value, {"AutoSelect", "BevelInner", "BevelKind", "BevelOuter",
                                "BorderStyle", "HideSelection", "OEMConvert", "PasswordChar",
                                "TextHint", "NumbersOnly", "Alignment"})) {
    } else return WinControl::readProperty(name, value, reader);
    return true;
}

TButton::TButton() {
    setTabStop(true);
}

void TButton::Click() {
    // The form receives its result before the inherited Click runs, so whatever that raises
    // already finds it set. With mrNone, or without a parent form, the click is an ordinary one.
    if (modalResult_ != mrNone)
        if (Form* form = parentForm()) form->setModalResult(modalResult_);
    WinControl::Click();
}

bool TButton::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Default") default_ = value.asBool();
    else if (name == "Cancel") cancel_ = value.asBool();
    else if (name == "ModalResult") modalResult_ = readModalResult(value);
    else if (keep(name, value, {"Images", "ImageIndex", "ImageAlignment", "ImageMargins.",
                                "Style", "CommandLinkHint", "ElevationRequired"})) {
    } else return WinControl::readProperty(name, value, reader);
    return true;
}

TCheckBox::TCheckBox() {
    setTabStop(true);
}

void TCheckBox::setState(CheckBoxState state) {
    if (state == state_) return;
    state_ = state;
    notifyPeer(Change::Checked);
    if (!reading()) Click();
}

void TCheckBox::Toggle() {
    switch (state_) {
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked; without it the box
    // alternates between two states.
    case cbUnchecked: setState(allowGrayed_ ? cbGrayed : cbChecked); break;
    case cbChecked: setState(cbUnchecked); break;
    // This holds even when AllowGrayed is off, since code or a definition can still set cbGrayed.
    case cbGrayed: setState(cbChecked); break;
    }
}

bool TCheckBox::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Checked") setChecked(value.asBool());
    else if (name == "State") setState(readEnum<CheckBoxState>(value));
    else if (name == "AllowGrayed") allowGrayed_ = value.asBool();
    else if (name == "Alignment") alignment_ = readEnum<Alignment>(value);
    else return WinControl::readProperty(name, value, reader);
    return true;
}

TRadioButton::TRadioButton() {
    setTabStop(true);
}

void TRadioButton::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    notifyPeer(Change::Checked);
    if (!checked) return;
    if (WinControl* p = parent())
        for (Control* sibling : p->controls())
            if (auto* radio = dynamic_cast<TRadioButton*>(sibling); radio && radio != this && radio->checked_) {
                radio->checked_ = false;
                radio->notifyPeer(Change::Checked);
            }
    if (!reading()) Click();
}

bool TRadioButton::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Checked") setChecked(value.asBool());
    else if (name == "Alignment") alignment_ = readEnum<Alignment>(value);
    else return WinControl::readProperty(name, value, reader);
    return true;
}

TRadioGroup::TRadioGroup() {
    // The group stands for its buttons, which take part in the tab order.
    setTabStop(true);
    items_.onChange = [this] {
        if (!reading() && itemIndex_ >= items_.Count()) itemIndex_ = items_.Count() - 1;
        notifyPeer(Change::Items);
    };
}

void TRadioGroup::setItemIndex(int index) {
    if (reading()) {
        itemIndex_ = index;
        return;
    }
    index = std::clamp(index, -1, items_.Count() - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    notifyPeer(Change::Selection);
    if (index >= 0) Click();
}

void TRadioGroup::pickByUser(int index) {
    setItemIndex(index);
}

bool TRadioGroup::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Items.Strings") items_.setStrings(value.asStrings());
    else if (name == "ItemIndex") setItemIndex(readInt(value));
    else if (name == "Columns") columns_ = readInt(value);
    else return TGroupBox::readProperty(name, value, reader);
    return true;
}

void TRadioGroup::loaded() {
    TGroupBox::loaded();
    // Writes the field instead of calling setItemIndex, so that loading raises no OnClick.
    itemIndex_ = std::clamp(itemIndex_, -1, items_.Count() - 1);
}

TComboBox::TComboBox() {
    setColor(rtl::clWindow);
    setTabStop(true);
    items_.onChange = [this] { itemsChanged(); };
}

void TComboBox::itemsChanged() {
    if (reading()) return;
    notifyPeer(Change::Items);
    if (items_.Count() == 0) {
        itemIndex_ = -1;
        Control::setText({});
    } else if (itemIndex_ >= items_.Count()) {
        setItemIndex(-1);
    }
}

void TComboBox::setItemIndex(int index) {
    if (reading()) {
        itemIndex_ = index;
        return;
    }
    if (index < -1 || index >= items_.Count()) index = -1;
    itemIndex_ = index;
    Control::setText(index >= 0 ? items_[index] : std::string());
    notifyPeer(Change::Selection);
}

void TComboBox::setText(std::string text) {
    if (reading()) {
        Control::setText(std::move(text));
        return;
    }
    // The lookup ignores case. With items "Red" and "Blue", "blue" gives index 1; a drop-down list
    // then shows the item's "Blue", while the other styles keep "blue", subject to CharCase.
    int index = items_.IndexOf(text);
    if (style_ == csDropDownList) {
        setItemIndex(index);
        return;
    }
    itemIndex_ = index;
    Control::setText(applyCase(std::move(text), charCase_));
}

// The events are raised here because setItemIndex raises none; picking the item already selected
// fires them again.
void TComboBox::pickByUser(int index) {
    setItemIndex(index);
    Click();
    fire(OnChange);
}

bool TComboBox::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Items.Strings") items_.setStrings(value.asStrings());
    else if (name == "ItemIndex") setItemIndex(readInt(value));
    else if (name == "Text") setText(value.asString());
    else if (name == "Style") style_ = readEnum<ComboBoxStyle>(value);
    else if (name == "DropDownCount") dropDownCount_ = readInt(value);
    else if (name == "Sorted") items_.setSorted(value.asBool());
    else if (name == "CharCase") charCase_ = readEnum<EditCharCase>(value);
    else if (name == "MaxLength") maxLength_ = readInt(value);
    else if (keep(name, value, {"ItemHeight", "AutoComplete", "AutoDropDown", "AutoCloseUp",
                                "BevelInner", "BevelKind", "BevelOuter", "TextHint"})) {
    } else return WinControl::readProperty(name, value, reader);
    return true;
}

void TComboBox::loaded() {
    WinControl::loaded();
    // The selection of the definition is read before its items; it takes effect now.
    int index = itemIndex_;
    if (index < -1 || index >= items_.Count()) index = -1;
    itemIndex_ = index;
    // Outside csDropDownList, a text read from the definition survives when no item is selected; a
    // drop-down list shows an item's text or nothing.
    if (index >= 0 || style_ == csDropDownList)
        Control::setText(index >= 0 ? items_[index] : std::string());
}

}  // namespace ui
