#pragma once
// The standard controls: labels, edits, buttons, check boxes, radio buttons, group boxes,
// radio groups and combo boxes. Their events fire as the platform fires them: changing an
// edit's text, a check box's state or a radio group's selection in code raises the event
// too; selecting a combo box item in code does not.

#include <string>

#include "ui/Control.h"
#include "ui/Strings.h"

namespace ui {

class TLabel : public Control {
public:
    NM_COMPONENT_CLASS(TLabel)
    TLabel();
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) {
        alignment_ = alignment;
        notifyPeer(Change::Style);
    }
    TextLayout layout() const { return layout_; }
    void setLayout(TextLayout layout) {
        layout_ = layout;
        notifyPeer(Change::Style);
    }
    WinControl* focusControl() const { return focusControl_.get(); }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    Alignment alignment_ = taLeftJustify;
    TextLayout layout_ = tlTop;
    Ref<WinControl> focusControl_;
};

class TEdit : public WinControl {
public:
    NM_COMPONENT_CLASS(TEdit)
    TEdit();
    // Applies CharCase; a change raises OnChange (not while the definition is read).
    void setText(std::string text) override;
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool value) {
        readOnly_ = value;
        notifyPeer(Change::Style);
    }
    int maxLength() const { return maxLength_; }  // in characters; 0 is no limit
    void setMaxLength(int value) {
        maxLength_ = value;
        notifyPeer(Change::Style);
    }
    EditCharCase charCase() const { return charCase_; }
    void setCharCase(EditCharCase charCase);
    // What the user's typing leaves: the text cut to MaxLength characters.
    void typeByUser(std::string text);
    bool takesFocusOnClick() const override { return true; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    bool readOnly_ = false;
    int maxLength_ = 0;
    EditCharCase charCase_ = ecNormal;
};

class TButton : public WinControl {
public:
    NM_COMPONENT_CLASS(TButton)
    TButton();
    bool isDefault() const { return default_; }
    void setDefault(bool value) {
        default_ = value;
        notifyPeer(Change::Style);
    }
    bool cancel() const { return cancel_; }
    void setCancel(bool value) { cancel_ = value; }
    ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult result) { modalResult_ = result; }
    // A button with a modal result gives it to its form before OnClick.
    void Click() override;
    bool takesFocusOnClick() const override { return true; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    ModalResult modalResult_ = mrNone;
};

class TCheckBox : public WinControl {
public:
    NM_COMPONENT_CLASS(TCheckBox)
    TCheckBox();
    bool checked() const { return state_ == cbChecked; }
    void setChecked(bool checked) { setState(checked ? cbChecked : cbUnchecked); }
    CheckBoxState state() const { return state_; }
    // A change raises OnClick (not while the definition is read).
    void setState(CheckBoxState state);
    bool allowGrayed() const { return allowGrayed_; }
    void setAllowGrayed(bool value) { allowGrayed_ = value; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) {
        alignment_ = alignment;
        notifyPeer(Change::Style);
    }
    // Unchecked goes to grayed (when allowed) or checked, checked to unchecked, grayed to
    // checked.
    void Toggle();
    void clickByUser() override { Toggle(); }
    bool takesFocusOnClick() const override { return true; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    CheckBoxState state_ = cbUnchecked;
    bool allowGrayed_ = false;
    Alignment alignment_ = taRightJustify;
};

class TRadioButton : public WinControl {
public:
    NM_COMPONENT_CLASS(TRadioButton)
    TRadioButton();
    bool checked() const { return checked_; }
    // Checking unchecks the radio buttons of the same parent and raises OnClick.
    void setChecked(bool checked);
    Alignment alignment() const { return alignment_; }
    void clickByUser() override { setChecked(true); }
    bool takesFocusOnClick() const override { return true; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    bool checked_ = false;
    Alignment alignment_ = taRightJustify;
};

class TGroupBox : public WinControl {
public:
    NM_COMPONENT_CLASS(TGroupBox)
};

// A group of radio buttons made from its items; ItemIndex -1 selects none.
class TRadioGroup : public TGroupBox {
public:
    NM_COMPONENT_CLASS(TRadioGroup)
    TRadioGroup();
    Strings& items() { return items_; }
    const Strings& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    // Kept within -1 and the last item; a change to an item raises OnClick, as checking its
    // button does (not while the definition is read).
    void setItemIndex(int index);
    int columns() const { return columns_; }
    void setColumns(int columns) { columns_ = columns; }
    // The user clicks the button of an item: a new selection raises OnClick; the selected
    // item again changes nothing.
    void pickByUser(int index);
    bool takesFocusOnClick() const override { return true; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;
    void loaded() override;

private:
    Strings items_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

class TComboBox : public WinControl {
public:
    NM_COMPONENT_CLASS(TComboBox)
    TComboBox();
    // Clearing the items clears the selection and the text.
    Strings& items() { return items_; }
    const Strings& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    // Selects an item (-1: none) and shows its text; raises no event.
    void setItemIndex(int index);
    // The selected item's text in a drop-down list; in the other styles the edited text,
    // which selects the item of that text if there is one.
    void setText(std::string text) override;
    ComboBoxStyle style() const { return style_; }
    void setStyle(ComboBoxStyle style) {
        style_ = style;
        notifyPeer(Change::Style);
    }
    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int count) { dropDownCount_ = count; }
    bool sorted() const { return items_.sorted(); }
    void setSorted(bool sorted) { items_.setSorted(sorted); }
    EditCharCase charCase() const { return charCase_; }
    int maxLength() const { return maxLength_; }
    // The user picks an item from the list: it is selected, then OnClick and OnChange fire.
    void pickByUser(int index);
    bool takesFocusOnClick() const override { return true; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;
    void loaded() override;

private:
    void itemsChanged();

    Strings items_;
    int itemIndex_ = -1;
    ComboBoxStyle style_ = csDropDown;
    int dropDownCount_ = 8;
    EditCharCase charCase_ = ecNormal;
    int maxLength_ = 0;
};

}  // namespace ui
