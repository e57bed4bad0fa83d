/*
 * Turns parsed definition values into integers, colours, cursors, modal results and bytes. Cursors
 * and modal results share readNamed, which takes a number as it is and looks a name up in a table.
 * Numbers pass through readInt, so one range rule covers them all.
 */
#include "ui/Types.h"

#include <array>
#include <limits>

#include "rtl/Text.h"

namespace ui {
namespace {

struct Named {
    std::string_view name;
    int value;
};

// A cursor constant can be read by name only if it is listed here; the array size has to grow with
// the list.
constexpr std::array<Named, 22> kCursors{{
    {"crDefault", crDefault}, {"crNone", crNone}, {"crArrow", crArrow}, {"crCross", crCross},
    {"crIBeam", crIBeam}, {"crSizeNESW", crSizeNESW}, {"crSizeNS", crSizeNS},
    {"crSizeNWSE", crSizeNWSE}, {"crSizeWE", crSizeWE}, {"crUpArrow", crUpArrow},
    {"crHourGlass", crHourGlass}, {"crDrag", crDrag}, {"crNoDrop", crNoDrop},
    {"crHSplit", crHSplit}, {"crVSplit", crVSplit}, {"crMultiDrag", crMultiDrag},
    {"crSQLWait", crSQLWait}, {"crNo", crNo}, {"crAppStart", crAppStart}, {"crHelp", crHelp},
    {"crHandPoint", crHandPoint}, {"crSizeAll", crSizeAll},
}};

constexpr std::array<Named, 15> kModalResults{{
    {"mrNone", mrNone}, {"mrOk", mrOk}, {"mrCancel", mrCancel}, {"mrAbort", mrAbort},
    {"mrRetry", mrRetry}, {"mrIgnore", mrIgnore}, {"mrYes", mrYes}, {"mrNo", mrNo},
    {"mrClose", mrClose}, {"mrHelp", mrHelp}, {"mrTryAgain", mrTryAgain},
    {"mrContinue", mrContinue}, {"mrAll", mrAll}, {"mrNoToAll", mrNoToAll},
    {"mrYesToAll", mrYesToAll},
}};

template <std::size_t N>
int readNamed(const DefValue& value, const std::array<Named, N>& names) {
    // A number is not checked against the table, so values without a name are accepted too.
    if (value.kind == DefValue::Kind::Integer) return readInt(value);
    const std::string& id = value.asIdent();
    for (const Named& n : names)
        if (sameIdent(n.name, id)) return n.value;
    // Does not return, which is why no return statement follows the loop.
    invalidPropertyValue(value);
}

}  // namespace

void invalidPropertyValue(const DefValue& value) {
    throw rtl::EReadError("Invalid property value (line " + std::to_string(value.line) + ")");
}

bool sameIdent(std::string_view a, std::string_view b) {
    return rtl::sameText(a, b);
}

int readInt(const DefValue& value) {
    std::int64_t v = value.asInteger();
    // Colours and flags are written as unsigned 32-bit numbers too ($FF000000).
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::uint32_t>::max())
        invalidPropertyValue(value);
    // The upper half wraps to negative: $FF000000 is 4278190080 and becomes -16777216, while -1
    // stays -1. Thus 4294967295 and -1 read as the same value.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

const std::string& readBinary(const DefValue& value) {
    // The kind is checked first because text is returned as it is, by reference into the value.
    if (value.kind != DefValue::Kind::Binary) invalidPropertyValue(value);
    return value.text;
}

rtl::Color readColor(const DefValue& value) {
    if (value.kind == DefValue::Kind::Integer) return readInt(value);
    // An unknown colour name yields an empty result and falls through to the error below.
    if (auto color = rtl::stringToColor(value.asIdent())) return *color;
    invalidPropertyValue(value);
}

Cursor readCursor(const DefValue& value) {
    return readNamed(value, kCursors);
}

ModalResult readModalResult(const DefValue& value) {
    return readNamed(value, kModalResults);
}

}  // namespace ui
