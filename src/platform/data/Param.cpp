/*
 * Carries a request's parameters: values enter through typed setters, which fix the data type, or
 * through setValue, which infers a type only while none is known. The list owns each parameter
 * through its own heap pointer, so references given out by add, items and the lookups stay valid
 * while the list grows. Both assign and read build a complete new vector before moving it in; an
 * exception on the way leaves the old list as it was, while success destroys the old parameters
 * and with them what callers still refer to.
 */
#include "data/Param.h"

#include "data/DatabaseError.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {

// Several variant types share one field type, so the mapping cannot be reversed: a Byte (0 to 255)
// fits a Smallint, and a variant date becomes DateTime because it can hold a time of day. Types
// not listed give Unknown, which lets a later setValue still choose the type.
FieldType fieldTypeOfVariant(rtl::VarType type) {
    using rtl::VarType;
    switch (type) {
        case VarType::Smallint:
        case VarType::ShortInt:
        case VarType::Byte: return FieldType::Smallint;
        case VarType::Word: return FieldType::Word;
        case VarType::Integer: return FieldType::Integer;
        case VarType::LongWord: return FieldType::LongWord;
        case VarType::Int64:
        case VarType::UInt64: return FieldType::Largeint;
        case VarType::Single:
        case VarType::Double: return FieldType::Float;
        case VarType::Currency: return FieldType::Currency;
        case VarType::Date: return FieldType::DateTime;
        case VarType::Boolean: return FieldType::Boolean;
        case VarType::OleStr:
        case VarType::StrArg:
        case VarType::UStrArg:
        case VarType::String:
        case VarType::UString: return FieldType::String;
        default: return FieldType::Unknown;
    }
}

// The type is inferred once and the value is never converted to it. An Integer set on an Unknown
// parameter makes it Integer; a string set afterwards is stored as a string while the type stays
// Integer.
void TParam::setValue(const rtl::Variant& value) {
    if (dataType_ == FieldType::Unknown) dataType_ = fieldTypeOfVariant(value.type());
    // Empty is stored as Null, so a parameter without a value has one form here.
    value_ = value.isEmpty() ? rtl::Variant::null() : value;
}

void TParam::setAsString(std::string_view text) {
    dataType_ = FieldType::String;
    value_ = rtl::Variant(text);
}

void TParam::setAsSmallInt(std::int32_t value) {
    dataType_ = FieldType::Smallint;
    // Going through the unsigned types keeps exactly the low 16 bits: 70000 is 65536 + 4464 and
    // becomes 4464, and 40000 becomes -25536.
    value_ = rtl::Variant::smallint(static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value))));
}

void TParam::setAsInteger(std::int32_t value) {
    dataType_ = FieldType::Integer;
    value_ = rtl::Variant(value);
}

void TParam::setAsFloat(double value) {
    dataType_ = FieldType::Float;
    value_ = rtl::Variant(value);
}

void TParam::setAsCurrency(double value) {
    dataType_ = FieldType::Currency;
    value_ = rtl::Variant::currency(value);
}

// Differs from setAsDateTime only in the type recorded; no step here cuts off a time of day.
void TParam::setAsDate(rtl::DateTime value) {
    dataType_ = FieldType::Date;
    value_ = rtl::Variant::date(value);
}

void TParam::setAsDateTime(rtl::DateTime value) {
    dataType_ = FieldType::DateTime;
    value_ = rtl::Variant::date(value);
}

void TParam::setAsBoolean(bool value) {
    dataType_ = FieldType::Boolean;
    value_ = rtl::Variant(value);
}

void TParam::setAsLargeInt(std::int64_t value) {
    dataType_ = FieldType::Largeint;
    value_ = rtl::Variant(value);
}

// The list is const here but the parameter is not: constness stops at the owning pointer, so a
// caller with a const list can still change its parameters.
TParam& TParams::items(int index) const {
    if (index < 0 || index >= count())
        throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
    return *items_[index];
}

// A linear scan in list order. When a name occurs twice the first entry wins, and the later one
// can be reached only by index.
TParam* TParams::findParam(std::string_view name) const {
    for (const auto& item : items_)
        if (rtl::sameText(item->name(), name)) return item.get();
    return nullptr;
}

TParam& TParams::paramByName(std::string_view name) const {
    if (TParam* param = findParam(name)) return *param;
    // This call raises, which is why no return follows it.
    databaseError("Parameter '" + std::string(name) + "' not found");
}

TParam& TParams::add(std::string name, FieldType dataType, ParamType paramType) {
    items_.push_back(std::make_unique<TParam>(std::move(name), dataType, paramType));
    return *items_.back();
}

void TParams::remove(int index) {
    // Called only for its range check; erasing past the end would be undefined behaviour. Later
    // parameters then move down by one index.
    items(index);
    items_.erase(items_.begin() + index);
}

void TParams::assign(const TParams& other) {
    std::vector<std::unique_ptr<TParam>> copies;
    copies.reserve(other.items_.size());
    // Copies the parameter itself, not the pointer, so the two lists never share an entry.
    for (const auto& item : other.items_) copies.push_back(std::make_unique<TParam>(*item));
    items_ = std::move(copies);
}

namespace {

rtl::Variant definitionValue(const ui::DefValue& v) {
    switch (v.kind) {
        case ui::DefValue::Kind::Integer:
            // Integers that fit 32 bits become Integer variants so that type inference gives
            // Integer for them: 5 gives Integer, while 3000000000 stays 64 bits wide and gives
            // Largeint.
            if (v.integer >= INT32_MIN && v.integer <= INT32_MAX) return rtl::Variant(static_cast<std::int32_t>(v.integer));
            return rtl::Variant(v.integer);
        case ui::DefValue::Kind::Float: return rtl::Variant(v.number);
        case ui::DefValue::Kind::String: return rtl::Variant(v.text);
        case ui::DefValue::Kind::Ident:
            if (rtl::sameText(v.text, "Null")) return rtl::Variant::null();
            // An identifier other than Null is taken as a boolean.
            return rtl::Variant(v.asBool());
        default: throw rtl::EReadError("Invalid property value");
    }
}

}  // namespace

// Each item starts from a default parameter, so properties it leaves out keep Unknown, 0 or Null.
void TParams::read(const std::vector<std::vector<ui::DefProperty>>& items, ui::Reader& reader) {
    std::vector<std::unique_ptr<TParam>> read;
    for (const auto& properties : items) {
        auto param = std::make_unique<TParam>();
        reader.forEach(properties, [&](std::string_view name, const ui::DefValue& v) {
            if (name == "DataType") {
                FieldType type = fieldTypeFromName(v.asIdent());
                // Unknown is both a legal type and the answer for a name not found, so the text
                // itself decides: only a literal ftUnknown passes.
                if (type == FieldType::Unknown && !rtl::sameText(v.asIdent(), "ftUnknown"))
                    throw rtl::EReadError("Invalid property value");
                param->setDataType(type);
            } else if (name == "Name") {
                param->setName(v.asString());
            } else if (name == "ParamType") {
                ParamType type = paramTypeFromName(v.asIdent());
                if (type == ParamType::Unknown && !rtl::sameText(v.asIdent(), "ptUnknown"))
                    throw rtl::EReadError("Invalid property value");
                param->setParamType(type);
            } else if (name == "Size") {
                param->setSize(static_cast<int>(v.asInteger()));
            } else if (name == "Value") {
                // The declared type stays; a value read here never changes it.
                FieldType declared = param->dataType();
                // If Value comes before DataType, the type is inferred here first and then
                // replaced when DataType is read.
                param->setValue(definitionValue(v));
                if (declared != FieldType::Unknown) param->setDataType(declared);
            } else if (name == "NumericScale" || name == "Precision") {
                // Converted only so that a value of the wrong kind is noticed; the result is
                // dropped.
                v.asInteger();
            } else {
                // Tells the reader that this name was not handled here.
                return false;
            }
            return true;
        });
        read.push_back(std::move(param));
    }
    items_ = std::move(read);
}

}  // namespace data
