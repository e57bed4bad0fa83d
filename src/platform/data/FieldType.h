#pragma once
// Field and parameter types with the ordinals of the platform's field-type enumeration.

#include <string_view>

namespace data {

enum class FieldType : int {
    Unknown = 0, String = 1, Smallint = 2, Integer = 3, Word = 4, Boolean = 5, Float = 6,
    Currency = 7, BCD = 8, Date = 9, Time = 10, DateTime = 11, Bytes = 12, VarBytes = 13,
    AutoInc = 14, Blob = 15, Memo = 16, Graphic = 17, FmtMemo = 18, ParadoxOle = 19,
    DBaseOle = 20, TypedBinary = 21, Cursor = 22, FixedChar = 23, WideString = 24,
    Largeint = 25, ADT = 26, Array = 27, Reference = 28, DataSet = 29, OraBlob = 30,
    OraClob = 31, Variant = 32, Interface = 33, IDispatch = 34, Guid = 35, TimeStamp = 36,
    FMTBcd = 37, FixedWideChar = 38, WideMemo = 39, OraTimeStamp = 40, OraInterval = 41,
    LongWord = 42, Shortint = 43, Byte = 44, Extended = 45, Connection = 46, Params = 47,
    Stream = 48, TimeStampOffset = 49, Object = 50, Single = 51,
};

// "ftString", "ftSmallint", ...: the names a definition uses.
std::string_view fieldTypeName(FieldType type);
// The reverse; FieldType::Unknown for a name that is not a field type.
FieldType fieldTypeFromName(std::string_view name);

enum class ParamType : int { Unknown = 0, Input = 1, Output = 2, InputOutput = 3, Result = 4 };

std::string_view paramTypeName(ParamType type);  // "ptInput", ...
ParamType paramTypeFromName(std::string_view name);

}  // namespace data
