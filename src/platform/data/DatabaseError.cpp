/*
 * Builds and throws the data layer's exception; a null component or an empty name leaves the
 * message without a prefix.
 */
#include "data/DatabaseError.h"

#include <string>

#include "rtl/Exceptions.h"
#include "ui/Component.h"

namespace data {

void databaseError(std::string_view message, const ui::Component* component) {
    if (component && !component->name().empty())
        throw rtl::EDatabaseError(component->name() + ": " + std::string(message));
    throw rtl::EDatabaseError(std::string(message));
}

}  // namespace data
