/*
 * Converts field and parameter types to their names and back through two constant tables, where a
 * name's position is the numeric value of its enumerator.
 */
#include "data/FieldType.h"

#include <array>

#include "rtl/Text.h"

namespace data {
namespace {

// The order must follow FieldType's values: "ftString" at index 1 stands for value 1. Dropping a
// name without lowering 52 still compiles and leaves an empty last entry.
constexpr std::array<std::string_view, 52> kFieldTypeNames = {
    "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat",
    "ftCurrency", "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes",
    "ftAutoInc", "ftBlob", "ftMemo", "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle",
    "ftTypedBinary", "ftCursor", "ftFixedChar", "ftWideString", "ftLargeint", "ftADT",
    "ftArray", "ftReference", "ftDataSet", "ftOraBlob", "ftOraClob", "ftVariant",
    "ftInterface", "ftIDispatch", "ftGuid", "ftTimeStamp", "ftFMTBcd", "ftFixedWideChar",
    "ftWideMemo", "ftOraTimeStamp", "ftOraInterval", "ftLongWord", "ftShortint", "ftByte",
    "ftExtended", "ftConnection", "ftParams", "ftStream", "ftTimeStampOffset", "ftObject",
    "ftSingle",
};

constexpr std::array<std::string_view, 5> kParamTypeNames = {
    "ptUnknown", "ptInput", "ptOutput", "ptInputOutput", "ptResult",
};

}  // namespace

std::string_view fieldTypeName(FieldType type) {
    // A negative value becomes a huge unsigned index, so the single upper-bound check covers both
    // ends.
    auto index = static_cast<std::size_t>(type);
    return index < kFieldTypeNames.size() ? kFieldTypeNames[index] : "ftUnknown";
}

FieldType fieldTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kFieldTypeNames.size(); ++i)
        if (rtl::sameText(kFieldTypeNames[i], name)) return static_cast<FieldType>(i);
    // An unlisted name gives the same result as "ftUnknown", so callers cannot tell the two apart.
    return FieldType::Unknown;
}

std::string_view paramTypeName(ParamType type) {
    auto index = static_cast<std::size_t>(type);
    return index < kParamTypeNames.size() ? kParamTypeNames[index] : "ptUnknown";
}

ParamType paramTypeFromName(std::string_view name) {
    // The index becomes the enumerator, so "ptOutput" yields value 2.
    for (std::size_t i = 0; i < kParamTypeNames.size(); ++i)
        if (rtl::sameText(kParamTypeNames[i], name)) return static_cast<ParamType>(i);
    return ParamType::Unknown;
}

}  // namespace data
