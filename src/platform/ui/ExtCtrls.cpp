/*
 * Loads the properties of panels, grids, scroll boxes, images, bevels, timers and image lists from
 * parsed definition values. Each readProperty compares the name with those its class knows,
 * converts the value into a member and returns true; other names go on to the base class, so a
 * grid's property may pass through TPanel to WinControl. Some names are accepted without being
 * stored in a member here. The grid also reads nested collections, whose cells refer to other
 * controls by name and get their pointers through a callback.
 */
#include "ui/ExtCtrls.h"

#include <algorithm>

#include "ui/Reader.h"

namespace ui {
namespace {

const ClassRegistrar<TPanel> kPanel("TPanel");
const ClassRegistrar<TGridPanel> kGridPanel("TGridPanel");
const ClassRegistrar<TScrollBox> kScrollBox("TScrollBox");
const ClassRegistrar<TImage> kImage("TImage");
const ClassRegistrar<TBevel> kBevel("TBevel");
const ClassRegistrar<TTimer> kTimer("TTimer");
const ClassRegistrar<TImageList> kImageList("TImageList");

// Checks the kind before giving access to the items, since `items` is just empty in a value of
// another kind. The reference points into `value` and must not outlive it.
const std::vector<std::vector<DefProperty>>& collection(const DefValue& value) {
    if (value.kind != DefValue::Kind::Collection) invalidPropertyValue(value);
    return value.items;
}

}  // namespace

// A name for which `keep` returns true is finished here; only after that does WinControl see it.
// Put a new property before the `keep` branch.
bool TPanel::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "BevelInner") bevelInner_ = readEnum<BevelCut>(value);
    else if (name == "BevelOuter") bevelOuter_ = readEnum<BevelCut>(value);
    else if (name == "BevelWidth") bevelWidth_ = readInt(value);
    else if (name == "BorderWidth") borderWidth_ = readInt(value);
    else if (name == "BorderStyle") borderStyle_ = readEnum<BorderStyle>(value);
    else if (name == "Alignment") alignment_ = readEnum<Alignment>(value);
    else if (keep(name, value, {"BevelKind", "BevelEdges", "FullRepaint", "Locked",
                                "UseDockManager", "DockSite", "VerticalAlignment", "ShowCaption"})) {
    } else return WinControl::readProperty(name, value, reader);
    return true;
}

// Builds the bands in a local list, so a bad value raises its error before columns_ or rows_
// changes. A successful read replaces the former bands as a whole.
std::vector<TGridPanel::Band> TGridPanel::readBands(const DefValue& value, Reader& reader) {
    std::vector<Band> bands;
    for (const auto& item : collection(value)) {
        Band band;
        // The function returns whether it knows the name; false tells the reader that the item's
        // property was not handled.
        reader.forEach(item, [&](std::string_view n, const DefValue& v) {
            if (n == "SizeStyle") band.sizeStyle = readEnum<SizeStyle>(v);
            else if (n == "Value") band.value = v.asFloat();
            else return false;
            return true;
        });
        bands.push_back(band);
    }
    return bands;
}

bool TGridPanel::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "ColumnCollection") columns_ = readBands(value, reader);
    else if (name == "RowCollection") rows_ = readBands(value, reader);
    else if (name == "ControlCollection") {
        // Fetched before the cells are cleared, so a value of the wrong kind leaves the present
        // cells alone.
        const auto& items = collection(value);
        // Clearing first gives each cell its default values. resize alone would keep the spans and
        // controls of a former collection in the cells that remain.
        cells_.clear();
        // The cells are sized first, so that the references below point into a stable list.
        cells_.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            Cell& cell = cells_[i];
            reader.forEach(items[i], [&](std::string_view n, const DefValue& v) {
                if (n == "Column") cell.column = readInt(v);
                else if (n == "Row") cell.row = readInt(v);
                else if (n == "ColumnSpan") cell.columnSpan = readInt(v);
                else if (n == "RowSpan") cell.rowSpan = readInt(v);
                else if (n == "Control")
                    reader.reference<Control>(v, [this, i](Control* c) {
                        // The callback holds the index, not the cell, and checks it again, because
                        // cells_ may have been replaced by the time it runs. With index 3 and a
                        // new list of two cells it does nothing. It also holds `this`, so the grid
                        // must still exist then.
                        if (i < cells_.size()) cells_[i].control = c;
                    });
                else return false;
                return true;
            });
        }
    } else if (keep(name, value, {"ExpandStyle"})) {
    } else return TPanel::readProperty(name, value, reader);
    return true;
}

bool TScrollBox::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "BorderStyle") borderStyle_ = readEnum<BorderStyle>(value);
    else if (keep(name, value, {"HorzScrollBar.", "VertScrollBar.", "AutoScroll", "BevelKind",
                                "BevelInner", "BevelOuter"})) {
    } else return WinControl::readProperty(name, value, reader);
    return true;
}

bool TImage::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    // The dotted name is one property here, and its value is a block of bytes written as
    // hexadecimal digits.
    if (name == "Picture.Data") picture_.setData(readBinary(value));
    else if (name == "Stretch") stretch_ = value.asBool();
    else if (name == "Center") center_ = value.asBool();
    else if (keep(name, value, {"Proportional", "IncrementalDisplay"})) {
    } else return Control::readProperty(name, value, reader);
    return true;
}

bool TBevel::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Shape") shape_ = readEnum<BevelShape>(value);
    else if (name == "Style") style_ = readEnum<BevelStyle>(value);
    else return Control::readProperty(name, value, reader);
    return true;
}

// Does not look at the interval; whoever calls it decides when a tick is due. A disabled timer, or
// one without a handler, ignores the call.
void TTimer::tick() {
    if (enabled_ && OnTimer) OnTimer(this);
}

bool TTimer::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    if (name == "Enabled") enabled_ = value.asBool();
    else if (name == "Interval") interval_ = readInt(value);
    else if (name == "OnTimer") reader.bindEvent(OnTimer, value);
    else return Component::readProperty(name, value, reader);
    return true;
}

bool TImageList::readProperty(std::string_view name, const DefValue& value, Reader& reader) {
    // Names that are accepted and dropped. They are compared as whole strings, so a new name must
    // be spelled exactly as the definition writes it.
    static constexpr std::string_view kAccepted[] = {
        "AllocBy", "BkColor", "BlendColor", "DrawingStyle", "ImageType", "Masked", "ShareImages",
        "ColorDepth"};
    // Width and Height are just stored; the bytes of "Bitmap" are kept as read and not compared
    // with them.
    if (name == "Width") width_ = readInt(value);
    else if (name == "Height") height_ = readInt(value);
    else if (name == "Bitmap") data_ = readBinary(value);
    else if (std::find(std::begin(kAccepted), std::end(kAccepted), name) != std::end(kAccepted)) {
    } else return Component::readProperty(name, value, reader);
    return true;
}

}  // namespace ui
