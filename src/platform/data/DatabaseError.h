#pragma once
// The data layer's errors: rtl::EDatabaseError whose message starts with the name of the
// component it concerns ("QryNmContr: Field 'X' not found"), as the platform words them.

#include <string_view>

namespace ui {
class Component;
}

namespace data {

// Raises rtl::EDatabaseError; the message is prefixed by "<name>: " when `component` has a name.
[[noreturn]] void databaseError(std::string_view message, const ui::Component* component = nullptr);

}  // namespace data
