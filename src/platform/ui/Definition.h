#pragma once
// Form definitions: the declarative text that describes a form or data module, its components,
// their properties and the handlers bound to their events. The syntax is the platform's text
// form format:
//
//   object FrmMenu: TFrmMenu
//     Caption = 'Listados Seguridad Social'
//     OnCreate = FormCreate
//     Items.Strings = (
//       'Detallado'
//       'Resumido')
//     Params = <
//       item
//         Name = 'COD_EMPR'
//       end>
//     object PnlNubero: TPanel
//       Left = 8
//     end
//   end
//
// A derived form's definition starts with `inherited` and changes components that the base
// definition made (`inherited DBQbe1: TLxDBQbe ... end`) or adds new ones (`object`).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

struct DefValue;

struct DefProperty {
    std::string name;  // may be dotted: "Font.Style"
    std::vector<DefValue> value;  // exactly one element; a vector keeps DefValue incomplete here
    int line = 0;
};

struct DefValue {
    enum class Kind { Integer, Float, String, Ident, Set, List, Collection, Binary };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double number = 0;
    std::string text;                        // String, Ident (dotted names too), Binary bytes
    std::vector<std::string> names;          // Set elements
    std::vector<DefValue> list;              // List items
    std::vector<std::vector<DefProperty>> items;  // Collection items
    int line = 0;

    // Typed reads; a value of another kind raises rtl::EReadError "Invalid property value".
    std::int64_t asInteger() const;
    double asFloat() const;  // an integer is a float too
    const std::string& asString() const;
    const std::string& asIdent() const;
    bool asBool() const;  // the identifiers True and False
    std::vector<std::string> asStrings() const;  // a list of strings
    const std::vector<std::string>& asSet() const;
};

struct DefObject {
    bool inherited = false;
    std::string name;
    std::string className;
    std::vector<DefProperty> properties;
    std::vector<DefObject> children;
    int line = 0;
};

// Parses a definition text. Malformed text raises rtl::EReadError with the line number.
DefObject parseDefinition(std::string_view text);

}  // namespace ui
