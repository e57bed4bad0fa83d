#pragma once
// Parameters of a dataset's request: an ordered list in which a name may appear twice (the
// entries stay separate). Each typed setter also sets the parameter's data type, as the
// platform does; setting Value on a parameter of type ftUnknown takes the type from the
// variant.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/FieldType.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"

namespace ui {
class Reader;
struct DefProperty;
}

namespace data {

class TParam {
public:
    TParam() = default;
    TParam(std::string name, FieldType dataType, ParamType paramType)
        : name_(std::move(name)), dataType_(dataType), paramType_(paramType) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    FieldType dataType() const { return dataType_; }
    void setDataType(FieldType type) { dataType_ = type; }
    ParamType paramType() const { return paramType_; }
    void setParamType(ParamType type) { paramType_ = type; }
    int size() const { return size_; }
    void setSize(int size) { size_ = size; }

    // Null (or Empty) means no value.
    bool isNull() const { return value_.isEmptyOrNull(); }
    void clear() { value_ = rtl::Variant::null(); }
    // The value as set; Null when it has none.
    rtl::Variant value() const { return value_.isEmpty() ? rtl::Variant::null() : value_; }
    void setValue(const rtl::Variant& value);

    // Getters of a null parameter give the empty text, 0 or false; the others convert as
    // the platform's variants do (rtl::EVariantTypeCastError when they cannot).
    std::string asString() const { return value_.toText(); }
    std::int16_t asSmallInt() const { return isNull() ? 0 : value_.toSmallint(); }
    std::int32_t asInteger() const { return isNull() ? 0 : value_.toInt(); }
    double asFloat() const { return isNull() ? 0 : value_.toDouble(); }
    rtl::DateTime asDate() const { return asDateTime(); }
    rtl::DateTime asDateTime() const { return isNull() ? 0 : value_.toDouble(); }
    bool asBoolean() const { return !isNull() && value_.toBool(); }

    void setAsString(std::string_view text);           // ftString
    void setAsSmallInt(std::int32_t value);            // ftSmallint, the low 16 bits
    void setAsInteger(std::int32_t value);             // ftInteger
    void setAsFloat(double value);                     // ftFloat
    void setAsCurrency(double value);                  // ftCurrency
    void setAsDate(rtl::DateTime value);               // ftDate
    void setAsDateTime(rtl::DateTime value);           // ftDateTime
    void setAsBoolean(bool value);                     // ftBoolean
    void setAsLargeInt(std::int64_t value);            // ftLargeint

private:
    std::string name_;
    FieldType dataType_ = FieldType::Unknown;
    ParamType paramType_ = ParamType::Unknown;
    int size_ = 0;
    rtl::Variant value_ = rtl::Variant::null();
};

// The data type that a value of this variant type gives a parameter of type ftUnknown.
FieldType fieldTypeOfVariant(rtl::VarType type);

class TParams {
public:
    TParams() = default;
    // Copies hold copies of the parameters.
    TParams(const TParams& other) { assign(other); }
    TParams& operator=(const TParams& other) {
        if (this != &other) assign(other);
        return *this;
    }

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    // Out of range: rtl::EListError "List index out of bounds (<i>)".
    TParam& items(int index) const;
    TParam& operator[](int index) const { return items(index); }
    // The first parameter of that name, compared without regard to case; a missing one raises
    // rtl::EDatabaseError "Parameter 'X' not found".
    TParam& paramByName(std::string_view name) const;
    TParam* findParam(std::string_view name) const;

    // Appends a parameter; the list owns it and keeps it in place until it is removed.
    TParam& add(std::string name, FieldType dataType = FieldType::Unknown,
                ParamType paramType = ParamType::Unknown);
    TParam& createParam(FieldType dataType, std::string name, ParamType paramType) {
        return add(std::move(name), dataType, paramType);
    }
    void remove(int index);
    void clear() { items_.clear(); }
    void assign(const TParams& other);

    // Reads a definition's `Params = < item ... end >`: DataType, Name, ParamType, Size and
    // Value of each item. Replaces the list.
    void read(const std::vector<std::vector<ui::DefProperty>>& items, ui::Reader& reader);

private:
    std::vector<std::unique_ptr<TParam>> items_;
};

}  // namespace data
