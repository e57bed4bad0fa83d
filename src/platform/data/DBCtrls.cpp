#include "data/DBCtrls.h"

#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {
const ui::ClassRegistrar<TDBText> kDBText("TDBText");
}

TDBText::TDBText() {
    setParentColor(true);
}

void TDBText::setDataField(std::string name) {
    dataField_ = std::move(name);
    refresh();
}

std::string TDBText::displayText() const {
    TDataSet* ds = link_.dataSet();
    if (!link_.active() || !ds || dataField_.empty()) return {};
    TField* f = ds->findField(dataField_);
    return f ? f->displayText() : std::string();
}

void TDBText::refresh() {
    // The caption follows the dataset's notifications; a field whose text cannot be made
    // must not break the open or the move that notifies.
    try {
        setText(displayText());
    } catch (const std::exception&) {
        setText({});
    }
}

bool TDBText::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "DataSource")
        reader.reference<TDataSource>(value, [this](TDataSource* source) { setDataSource(source); });
    else if (name == "DataField") setDataField(value.asString());
    else if (name == "Alignment") alignment_ = ui::readEnum<ui::Alignment>(value);
    else if (keep(name, value, {"Transparent", "WordWrap", "AutoSize"})) {
    } else return ui::Control::readProperty(name, value, reader);
    return true;
}

}  // namespace data
