/*
 * Carries out the clicks and loads the properties of the two button classes. A TBitBtn takes its
 * caption, modal result and default and cancel roles from its kind, which also decides whether
 * Click closes the form, opens help or goes the ordinary way. TSpeedButtons with the same group
 * index under one parent exclude each other; clickByUser settles the down state through setDown
 * before Click runs.
 */
#include "ui/Buttons.h"

#include <array>

#include "ui/Forms.h"
#include "ui/Reader.h"

namespace ui {
namespace {

const ClassRegistrar<TBitBtn> kBitBtn("TBitBtn");
const ClassRegistrar<TSpeedButton> kSpeedButton("TSpeedButton");

// The rows of kKinds are found by the kind's number, so the table must keep the enum's order.
struct KindInfo {
    std::string_view caption;
    ModalResult result;
};

// By BitBtnKind.
constexpr std::array<KindInfo, 11> kKinds{{
    {"", mrNone},          {"OK", mrOk},          {"Cancel", mrCancel}, {"&Help", mrNone},
    {"&Yes", mrYes},       {"&No", mrNo},         {"&Close", mrNone},   {"Abort", mrAbort},
    {"&Retry", mrRetry},   {"&Ignore", mrIgnore}, {"&All", mrAll},
}};

}  // namespace

void TBitBtn::setKind(BitBtnKind kind) {
    kind_ = kind;
    if (kind == bkCustom) return;
    setDefault(kind == bkOK || kind == bkYes);
    setCancel(kind == bkCancel || kind == bkNo);
    const KindInfo& info = kKinds[static_cast<std::size_t>(kind)];
    setModalResult(info.result);
    // While loading, a caption already read wins over the kind's text; at run time the kind
    // replaces it.
    if (!reading() || caption().empty()) setCaption(std::string(info.caption));
}

void TBitBtn::Click() {
    if (kind_ == bkClose) {
        if (Form* form = parentForm()) {
            form->Close();
            return;
        }
    } else if (kind_ == bkHelp) {
        // The nearest help context from the button upwards is used; with none set, the press goes
        // on as an ordinary click.
        for (Control* c = this; c; c = c->parent())
            if (c->helpContext() != 0) {
                application().HelpContext(c->helpContext());
                return;
            }
    }
    TButton::Click();
}

bool TBitBtn::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Kind") setKind(readEnum<BitBtnKind>(value));
    else if (name == "Glyph.Data") glyph_.setData(readBinary(value));
    else if (name == "NumGlyphs") numGlyphs_ = readInt(value);
    else if (name == "Layout") layout_ = readEnum<ButtonLayout>(value);
    else if (name == "Margin") margin_ = readInt(value);
    else if (name == "Spacing") spacing_ = readInt(value);
    else return TButton::readProperty(name, value, reader);
    return true;
}

void TSpeedButton::setDown(bool down) {
    if (down == down_) return;
    // In a group without AllowAllUp a down button refuses to be raised, except while its
    // properties are being loaded.
    if (!down && groupIndex_ != 0 && !allowAllUp_ && !reading()) return;
    down_ = down;
    notifyPeer(Change::Checked);
    if (!down_ || groupIndex_ == 0 || !parent()) return;
    for (Control* sibling : parent()->controls())
        if (auto* b = dynamic_cast<TSpeedButton*>(sibling); b && b != this && b->groupIndex_ == groupIndex_ && b->down_) {
            // Written directly, because setDown(false) would be refused in a group without
            // AllowAllUp.
            b->down_ = false;
            b->notifyPeer(Change::Checked);
        }
}

void TSpeedButton::clickByUser() {
    if (groupIndex_ != 0) {
        if (down_) {
            if (allowAllUp_) setDown(false);
        } else {
            setDown(true);
        }
    }
    // Runs even if the press left the state as it was, as with a down button without AllowAllUp.
    Click();
}

bool TSpeedButton::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Glyph.Data") glyph_.setData(readBinary(value));
    else if (name == "NumGlyphs") numGlyphs_ = readInt(value);
    else if (name == "Flat") flat_ = value.asBool();
    else if (name == "GroupIndex") groupIndex_ = readInt(value);
    else if (name == "Down") setDown(value.asBool());
    else if (name == "AllowAllUp") allowAllUp_ = value.asBool();
    else if (name == "Layout") layout_ = readEnum<ButtonLayout>(value);
    else if (name == "Margin") margin_ = readInt(value);
    else if (name == "Spacing") spacing_ = readInt(value);
    else return Control::readProperty(name, value, reader);
    return true;
}

}  // namespace ui
