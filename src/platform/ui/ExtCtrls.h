/*
 * Holds the state of container, picture and helper components, while native peers are told when
 * the look of a control changes. Each class takes its published values in readProperty() while a
 * definition is read, and plain accessors hand them out. The setters of the panel and the image
 * store the new value first and then call notifyPeer() with the kind of change, so the peer finds
 * the new value when it looks. The timer and the image list are plain components, and their
 * setters tell no peer anything.
 */
#pragma once
// Panels, the grid panel, scroll boxes, images, bevels, timers and image lists.

#include <string>
#include <vector>

#include "ui/Control.h"

namespace ui {

// Only the bevel cuts and the alignment can be changed through setters here; the widths and the
// border style have none and come from the definition.
class TPanel : public WinControl {
public:
    NM_COMPONENT_CLASS(TPanel)
    BevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(BevelCut cut) {
        bevelInner_ = cut;
        notifyPeer(Change::Style);
    }
    BevelCut bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(BevelCut cut) {
        bevelOuter_ = cut;
        notifyPeer(Change::Style);
    }
    int bevelWidth() const { return bevelWidth_; }
    int borderWidth() const { return borderWidth_; }
    BorderStyle borderStyle() const { return borderStyle_; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) {
        alignment_ = alignment;
        notifyPeer(Change::Style);
    }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    BevelCut bevelInner_ = bvNone;
    BevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    BorderStyle borderStyle_ = bsNone;
    Alignment alignment_ = taCenter;
};

// A panel that places its controls in the cells of rows and columns.
class TGridPanel : public TPanel {
public:
    NM_COMPONENT_CLASS(TGridPanel)
    struct Band {
        SizeStyle sizeStyle = ssPercent;
        double value = 0;
    };
    // Places one control in the grid, counted from column 0 and row 0. A control in column 1 with
    // a columnSpan of 2 covers columns 1 and 2. The reference does not own the control, so test it
    // before use.
    struct Cell {
        Ref<Control> control;
        int column = 0;
        int row = 0;
        int columnSpan = 1;
        int rowSpan = 1;
    };
    const std::vector<Band>& columns() const { return columns_; }
    const std::vector<Band>& rows() const { return rows_; }
    const std::vector<Cell>& cells() const { return cells_; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    std::vector<Band> readBands(const DefValue& value, Reader& reader);

    std::vector<Band> columns_;
    std::vector<Band> rows_;
    std::vector<Cell> cells_;
};

class TScrollBox : public WinControl {
public:
    NM_COMPONENT_CLASS(TScrollBox)
    BorderStyle borderStyle() const { return borderStyle_; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    BorderStyle borderStyle_ = bsSingle;
};

class TImage : public Control {
public:
    NM_COMPONENT_CLASS(TImage)
    const Picture& picture() const { return picture_; }
    // Keeps its own copy of the picture, so the caller's object may change or go afterwards
    // without affecting the image.
    void setPicture(const Picture& picture) {
        picture_ = picture;
        notifyPeer(Change::Glyph);
    }
    bool stretch() const { return stretch_; }
    bool center() const { return center_; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    Picture picture_;
    bool stretch_ = false;
    bool center_ = false;
};

class TBevel : public Control {
public:
    NM_COMPONENT_CLASS(TBevel)
    BevelShape shape() const { return shape_; }
    BevelStyle style() const { return style_; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    BevelShape shape_ = bsBox;
    BevelStyle style_ = bsLowered;
};

// A timer never fires by itself here; tick() is the interval passing.
class TTimer : public Component {
public:
    NM_COMPONENT_CLASS(TTimer)
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    int interval() const { return interval_; }
    // Stores the number and nothing more. Whoever calls tick() must read interval() again to
    // follow a change.
    void setInterval(int ms) { interval_ = ms; }
    NotifyEvent OnTimer;
    // Raises OnTimer when the timer is enabled.
    void tick();
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    bool enabled_ = true;
    int interval_ = 1000;
};

// Kept for the controls that name it; its pictures are not drawn.
class TImageList : public Component {
public:
    NM_COMPONENT_CLASS(TImageList)
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& data() const { return data_; }
    bool readProperty(std::string_view name, const DefValue& value, Reader& reader) override;

private:
    int width_ = 16;
    int height_ = 16;
    std::string data_;
};

}  // namespace ui
