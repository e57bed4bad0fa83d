/*
 * Turns a dataset into the titles and rows of text that a grid shows. Both titles() and rows()
 * start from shownColumns(), so the cells of a row line up with the titles. Explicit columns come
 * from addColumn or a form definition; without them the dataset's visible fields stand in. rows()
 * walks the dataset's own cursor, so it disables the controls first and puts the position back
 * afterwards, also when the walk fails.
 */
#include "data/DBGrids.h"

#include "data/DatabaseError.h"
#include "rtl/Exceptions.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {

const ui::ClassRegistrar<TDBGrid> kDBGrid("TDBGrid");

// Pixels of one character of the grid's font, and the margin of a cell.
constexpr int kCharWidth = 7;
constexpr int kCellMargin = 4;
constexpr int kDefaultColumnWidth = 64;

// substr stops at the end of the text, so a text shorter than the prefix compares unequal and
// raises nothing.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// Looks the field up by name on each call and keeps no pointer, so the answer follows a change of
// the grid's dataset. Null when there is no dataset, no field name or no such field.
TField* TColumn::field() const {
    TDataSet* dataSet = grid_.dataSet();
    if (!dataSet || fieldName_.empty()) return nullptr;
    return dataSet->findField(fieldName_);
}

// The column's own caption wins, then the field's label, then the bare field name. An empty
// caption counts as not set, so a column cannot be given a blank title this way.
std::string TColumn::titleCaption() const {
    if (!titleCaption_.empty()) return titleCaption_;
    if (TField* f = field()) return f->displayLabel();
    return fieldName_;
}

int TColumn::width() const {
    // A negative width means not set; 0 is a real width and is returned as it is.
    if (width_ >= 0) return width_;
    // A field 10 characters wide gives 10 * 7 + 4 = 74 pixels.
    if (TField* f = field()) return f->displayWidth() * kCharWidth + kCellMargin;
    return kDefaultColumnWidth;
}

// Returns false for a name it does not know, leaving the caller to deal with it. Names accepted
// without effect still return true, so definitions that carry them load.
bool TColumn::readProperty(std::string_view name, const ui::DefValue& value) {
    if (name == "FieldName") fieldName_ = value.asString();
    else if (name == "Title.Caption") titleCaption_ = value.asString();
    else if (name == "Width") width_ = ui::readInt(value);
    else if (name == "Visible") visible_ = value.asBool();
    else if (name == "Expanded") expanded_ = value.asBool();
    else if (name == "ReadOnly") readOnly_ = value.asBool();
    else if (name == "Alignment") alignment_ = ui::readEnum<ui::Alignment>(value);
    else if (name == "Color") color_ = ui::readColor(value);
    // Looks that nothing here draws.
    else if (name == "Title.Alignment") ui::readEnum<ui::Alignment>(value);
    else if (startsWith(name, "Title.Font.") || startsWith(name, "Font.") || name == "ButtonStyle" ||
             name == "DropDownRows" || name == "PickList.Strings") {
    } else return false;
    return true;
}

TColumn& TDBGridColumns::operator[](int index) const {
    if (index < 0 || index >= count())
        throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *columns_[static_cast<std::size_t>(index)];
}

TColumn& TDBGridColumns::add() {
    // Each column is its own heap object, so a reference returned here survives later additions,
    // though not clear().
    columns_.push_back(std::make_unique<TColumn>(grid_));
    return *columns_.back();
}

TDBGrid::TDBGrid() {
    setColor(rtl::clWindow);
    setTabStop(true);
}

TDBGrid::~TDBGrid() {
    // The peer reads the grid's rows; it goes while the grid is whole.
    destroyPeer();
}

TColumn& TDBGrid::addColumn(std::string_view fieldName) {
    TDataSet* ds = dataSet();
    if (!ds) databaseError("Missing data set", this);
    // The field is looked up before the column is added, so a lookup that raises leaves the
    // columns unchanged.
    TField& f = ds->fieldByName(fieldName);
    TColumn& column = columns_.add();
    column.setField(&f);
    return column;
}

std::vector<TDBGrid::Shown> TDBGrid::shownColumns() const {
    std::vector<Shown> shown;
    // One explicit column is enough to switch the fields off. If every explicit column is hidden
    // the result is empty, with no return to the fields, and a field's own visible flag is not
    // consulted for an explicit column.
    if (columns_.count() > 0) {
        for (const auto& c : columns_)
            if (c->visible()) shown.push_back({c->titleCaption(), c->fieldName()});
    } else if (TDataSet* ds = dataSet()) {
        for (TField* f : ds->fields())
            if (f->visible()) shown.push_back({f->displayLabel(), f->fieldName()});
    }
    return shown;
}

std::vector<std::string> TDBGrid::titles() const {
    std::vector<std::string> titles;
    for (const Shown& s : shownColumns()) titles.push_back(s.title);
    return titles;
}

std::vector<std::vector<std::string>> TDBGrid::rows() const {
    std::vector<std::vector<std::string>> rows;
    TDataSet* ds = dataSet();
    if (!ds || !ds->active()) return rows;
    std::vector<Shown> shown = shownColumns();
    std::vector<TField*> fields;
    // Fields are resolved once for the whole walk. A column without a field keeps its place as
    // null and yields empty cells, so later cells do not shift under the wrong title.
    for (const Shown& s : shown) fields.push_back(s.fieldName.empty() ? nullptr : ds->findField(s.fieldName));

    // Must come before the first move, or the controls bound to this dataset would follow every
    // step of the walk.
    ds->disableControls();
    TBookmark mark = ds->bookmark();
    // Going back to the mark loads the record again, which recomputes its calculated fields;
    // the controls are enabled only after that, so the grid's followers see one change.
    auto restore = [&] {
        // An empty or no longer valid mark is skipped, and the cursor then stays where the walk
        // left it.
        if (!mark.empty() && ds->bookmarkValid(mark)) ds->gotoBookmark(mark);
        ds->freeBookmark(mark);
        ds->enableControls();
    };
    try {
        for (ds->first(); !ds->eof(); ds->next()) {
            std::vector<std::string> row;
            row.reserve(fields.size());
            for (TField* f : fields) row.push_back(f ? f->displayText() : std::string());
            rows.push_back(std::move(row));
        }
    } catch (...) {
        try {
            restore();
        } catch (...) {
            // The walk's own error is the one to report.
        }
        // Rethrows the walk's exception: the inner handler has finished by now, so a failure in
        // restore() does not replace it.
        throw;
    }
    // Kept outside the try block; inside it, an error raised here would run restore() a second
    // time on a mark that may already be freed.
    restore();
    return rows;
}

bool TDBGrid::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "DataSource") {
        reader.reference<TDataSource>(value, [this](TDataSource* source) { setDataSource(source); });
    } else if (name == "Columns") {
        // The kind is checked before the clear below, so a malformed value leaves the existing
        // columns in place.
        if (value.kind != ui::DefValue::Kind::Collection) ui::invalidPropertyValue(value);
        // A definition gives the whole collection; a derived form's replaces the base one's.
        columns_.clear();
        for (const auto& item : value.items) {
            TColumn& column = columns_.add();
            reader.forEach(item, [&column](std::string_view n, const ui::DefValue& v) {
                return column.readProperty(n, v);
            });
        }
    } else if (name == "Options") {
        options_ = ui::readSet<DBGridOption>(value);
    } else if (keep(name, value, {"TitleFont.", "FixedColor", "DefaultDrawing", "ReadOnly", "BorderStyle",
                                  "Ctl3D", "ParentCtl3D", "DrawingStyle", "GradientEndColor",
                                  "GradientStartColor"})) {
    } else {
        return ui::WinControl::readProperty(name, value, reader);
    }
    return true;
}

}  // namespace data
