#pragma once
// Data-bound controls: the data-bound label, which shows one field of the current record.

#include <string>
#include <string_view>

#include "data/DataSource.h"
#include "ui/Control.h"
#include "ui/Types.h"

namespace data {

// Shows the display text of its field in the current record as its caption; the empty text
// while the dataset is closed, the data source has none or the field does not exist. The
// caption follows every open, close, move and change that the data source passes on.
class TDBText : public ui::Control {
public:
    NM_COMPONENT_CLASS(TDBText)
    TDBText();

    TDataSource* dataSource() const { return link_.dataSource(); }
    void setDataSource(TDataSource* source) { link_.setDataSource(source); }
    const std::string& dataField() const { return dataField_; }
    void setDataField(std::string name);
    ui::Alignment alignment() const { return alignment_; }
    void setAlignment(ui::Alignment alignment) { alignment_ = alignment; }

    // The text shown now, read from the dataset.
    std::string displayText() const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    class Link : public TDataLink {
    public:
        explicit Link(TDBText& owner) : owner_(owner) {}

    protected:
        void activeChanged() override { owner_.refresh(); }
        void dataSetChanged() override { owner_.refresh(); }

    private:
        TDBText& owner_;
    };
    void refresh();

    Link link_{*this};
    std::string dataField_;
    ui::Alignment alignment_ = ui::taLeftJustify;
};

}  // namespace data
