#pragma once
// Buttons with pictures: the bitmap button, whose kind gives it a caption and a modal result,
// and the speed button, a flat picture button that never takes the focus.

#include "ui/StdCtrls.h"

namespace ui {

class TBitBtn : public TButton {
public:
    NM_COMPONENT_CLASS(TBitBtn)
    BitBtnKind kind() const { return kind_; }
    // A kind other than bkCustom sets Default, Cancel and the modal result of that kind, and
    // the kind's caption ("OK", "Cancel", "&Help"...); while the definition is read the
    // caption only when it has none yet.
    void setKind(BitBtnKind kind);
    const Bitmap& glyph() const { return glyph_; }
    void setGlyph(const Bitmap& glyph) {
        glyph_ = glyph;
        notifyPeer(Change::Glyph);
    }
    int numGlyphs() const { return numGlyphs_; }
    void setNumGlyphs(int count) {
        numGlyphs_ = count;
        notifyPeer(Change::Glyph);
    }
    ButtonLayout layout() const { return layout_; }
    int margin() const { return margin_; }
    int spacing() const { return spacing_; }
    // A close button closes its form instead of raising OnClick; a help button shows the
    // help context of the first control up the chain that has one, or else raises OnClick.
    void Click() override;
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    BitBtnKind kind_ = bkCustom;
    Bitmap glyph_;
    int numGlyphs_ = 1;
    ButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
};

class TSpeedButton : public Control {
public:
    NM_COMPONENT_CLASS(TSpeedButton)
    const Bitmap& glyph() const { return glyph_; }
    void setGlyph(const Bitmap& glyph) {
        glyph_ = glyph;
        notifyPeer(Change::Glyph);
    }
    int numGlyphs() const { return numGlyphs_; }
    void setNumGlyphs(int count) {
        numGlyphs_ = count;
        notifyPeer(Change::Glyph);
    }
    bool flat() const { return flat_; }
    void setFlat(bool flat) {
        flat_ = flat;
        notifyPeer(Change::Style);
    }
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index) { groupIndex_ = index; }
    bool down() const { return down_; }
    // Pressing one button of a group releases the others of the same parent and group.
    void setDown(bool down);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool value) { allowAllUp_ = value; }
    ButtonLayout layout() const { return layout_; }
    int margin() const { return margin_; }
    int spacing() const { return spacing_; }
    // A button of a group stays down (or comes up again when all may be up), then clicks.
    void clickByUser() override;
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    Bitmap glyph_;
    int numGlyphs_ = 1;
    bool flat_ = false;
    int groupIndex_ = 0;
    bool down_ = false;
    bool allowAllUp_ = false;
    ButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
};

}  // namespace ui
