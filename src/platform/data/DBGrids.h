#pragma once
// The data grid: a windowed control that shows the records of a data source's dataset in
// columns bound to its fields. Nothing is painted; a host reads what the grid shows through
// titles() and rows().
//
// Columns come from the definition (`Columns = < item FieldName = 'COD_EMPL' Width = 90 end >`)
// or from code. A column names its field; the field is looked up in the dataset by name each
// time it is needed, so a column follows its dataset through closes and reopens. A grid
// without columns of its own shows every visible field of the dataset.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataSource.h"
#include "data/Field.h"
#include "ui/Control.h"
#include "ui/Types.h"

namespace data {

enum DBGridOption {
    dgEditing, dgAlwaysShowEditor, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines,
    dgTabs, dgRowSelect, dgAlwaysShowSelection, dgConfirmDelete, dgCancelOnExit, dgMultiSelect,
    dgTitleClick, dgTitleHotTrack
};
using DBGridOptions = ui::Set<DBGridOption>;

class TDBGrid;

class TColumn {
public:
    explicit TColumn(TDBGrid& grid) : grid_(grid) {}

    const std::string& fieldName() const { return fieldName_; }
    void setFieldName(std::string name) { fieldName_ = std::move(name); }
    // The field of that name in the grid's dataset; null when there is none.
    TField* field() const;
    // Binds the column to the field by its name.
    void setField(const TField* field) { fieldName_ = field ? field->fieldName() : std::string(); }

    // The title given to the column, or else the field's display label, or else its name.
    std::string titleCaption() const;
    void setTitleCaption(std::string caption) { titleCaption_ = std::move(caption); }
    // The width given to the column, or else one from the field's display width.
    int width() const;
    void setWidth(int width) { width_ = width; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool expanded() const { return expanded_; }
    void setExpanded(bool expanded) { expanded_ = expanded; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    ui::Alignment alignment() const { return alignment_; }
    void setAlignment(ui::Alignment alignment) { alignment_ = alignment; }
    rtl::Color color() const { return color_; }
    void setColor(rtl::Color color) { color_ = color; }

    // One property of a collection item of a definition; false for a name it does not know.
    bool readProperty(std::string_view name, const ui::DefValue& value);

private:
    TDBGrid& grid_;
    std::string fieldName_;
    std::string titleCaption_;
    int width_ = -1;
    bool visible_ = true;
    bool expanded_ = true;
    bool readOnly_ = false;
    ui::Alignment alignment_ = ui::taLeftJustify;
    rtl::Color color_ = rtl::clWindow;
};

// The grid's own columns, in order. The grid owns them.
class TDBGridColumns {
public:
    explicit TDBGridColumns(TDBGrid& grid) : grid_(grid) {}
    int count() const { return static_cast<int>(columns_.size()); }
    // Out of range: rtl::EListError "List index out of bounds (<i>)".
    TColumn& operator[](int index) const;
    // Appends an unbound column.
    TColumn& add();
    void clear() { columns_.clear(); }
    auto begin() const { return columns_.begin(); }
    auto end() const { return columns_.end(); }

private:
    TDBGrid& grid_;
    std::vector<std::unique_ptr<TColumn>> columns_;
};

class TDBGrid : public ui::WinControl {
public:
    NM_COMPONENT_CLASS(TDBGrid)
    TDBGrid();
    ~TDBGrid() override;

    TDataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(TDataSource* source) { link_.setDataSource(source); }
    // The data source's dataset, or null.
    TDataSet* dataSet() const { return link_.dataSet(); }

    TDBGridColumns& columns() { return columns_; }
    const TDBGridColumns& columns() const { return columns_; }
    // Appends a column bound to the dataset's field of that name. Without a dataset it raises
    // EDatabaseError "<grid>: Missing data set"; a missing field raises the dataset's
    // "<dataset>: Field 'X' not found".
    TColumn& addColumn(std::string_view fieldName);

    DBGridOptions options() const { return options_; }
    void setOptions(DBGridOptions options) { options_ = options; }

    // The titles of the columns shown: the visible columns of the grid's own, or the visible
    // fields of the dataset when it has none.
    std::vector<std::string> titles() const;
    // The display texts of the columns shown, one row per record, first to last. The walk
    // keeps the dataset's controls disabled and returns to the current record afterwards,
    // also after an error. A closed dataset, or no dataset, shows no rows; a column whose
    // field is missing shows empty texts.
    std::vector<std::vector<std::string>> rows() const;

    // The grid keeps Tab for moving between its cells.
    bool wantTabs() const override { return true; }
    bool takesFocusOnClick() const override { return true; }

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    // A column of the grid's own, or one made for a field when it has none.
    struct Shown {
        std::string title;
        std::string fieldName;
    };
    std::vector<Shown> shownColumns() const;

    // Tells the grid's peer when the dataset opens, closes, moves or changes.
    class GridLink : public TDataLink {
    public:
        explicit GridLink(TDBGrid& grid) : grid_(grid) {}

    protected:
        void activeChanged() override { grid_.notifyPeer(ui::Change::Data); }
        void dataSetChanged() override { grid_.notifyPeer(ui::Change::Data); }
        void dataSetScrolled() override { grid_.notifyPeer(ui::Change::Selection); }
        void layoutChanged() override { grid_.notifyPeer(ui::Change::Items); }

    private:
        TDBGrid& grid_;
    };
    GridLink link_{*this};
    TDBGridColumns columns_{*this};
    DBGridOptions options_{dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines,
                           dgTabs, dgConfirmDelete, dgCancelOnExit, dgTitleClick, dgTitleHotTrack};
};

}  // namespace data

namespace ui {
template <>
struct EnumNames<data::DBGridOption> {
    static constexpr std::string_view names[] = {
        "dgEditing",     "dgAlwaysShowEditor",    "dgTitles",        "dgIndicator",
        "dgColumnResize", "dgColLines",           "dgRowLines",      "dgTabs",
        "dgRowSelect",   "dgAlwaysShowSelection", "dgConfirmDelete", "dgCancelOnExit",
        "dgMultiSelect", "dgTitleClick",          "dgTitleHotTrack"};
};
}  // namespace ui
