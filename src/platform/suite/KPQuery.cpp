/*
 * Registers the two picker buttons under their class names and reads the query button's Programa
 * and Usuario, passing other properties on to the speed button.
 */
#include "suite/KPQuery.h"

#include "ui/Definition.h"

namespace suite {
namespace {
const ui::ClassRegistrar<TKPField> kKPField("TKPField");
const ui::ClassRegistrar<TKPQuery> kKPQuery("TKPQuery");
}  // namespace

bool TKPQuery::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "Programa") programa_ = value.asString();
    else if (name == "Usuario") usuario_ = value.asString();
    else return ui::TSpeedButton::readProperty(name, value, reader);
    return true;
}

}  // namespace suite
