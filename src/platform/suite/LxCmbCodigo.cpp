/*
 * Finds the selected item's code by using the combo box's item index directly in the code list.
 */
#include "suite/LxCmbCodigo.h"

#include "ui/Definition.h"

namespace suite {
namespace {
const ui::ClassRegistrar<TLxCmbCodigo> kLxCmbCodigo("TLxCmbCodigo");
}

std::string TLxCmbCodigo::codigo() const {
    // No selection gives a negative index, which must not reach the list lookup.
    if (itemIndex() < 0) return {};
    return codigos_[itemIndex()];
}

bool TLxCmbCodigo::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "Codigos.Strings") codigos_.setStrings(value.asStrings());
    else return ui::TComboBox::readProperty(name, value, reader);
    return true;
}

}  // namespace suite
