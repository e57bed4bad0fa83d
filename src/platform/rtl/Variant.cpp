/*
 * Implements a value made of a type tag and a storage shared by many tags: integer types are kept
 * as std::int64_t, floats, currency and dates as double, all text types as std::string. The
 * conversions pick a storage alternative by the tag, so whoever builds a variant must pair the two
 * correctly. A conversion that finds no form for the value ends in castError. Copying a variant
 * clones its array but shares its dispatch object. Equality first settles the special types, then
 * compares numbers, and pack and unpack carry simple values through a byte string.
 */
#include "rtl/Variant.h"

#include <cmath>
#include <cstring>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/RawBytes.h"
#include "rtl/Text.h"

namespace rtl {

namespace {

const char* const badIndexMessage = "Variant or safe array index out of bounds";
// More items than any real array holds; refusing them keeps a bad bound from exhausting memory.
constexpr long long maxArrayItems = 1LL << 24;

// Callers compute the count in long long, so extreme bounds reach these checks without
// overflowing. Zero is a valid count: an empty array's high bound is one below its low bound.
std::size_t checkedCount(long long count) {
    if (count < 0) throw EVariantBadIndexError(badIndexMessage);
    if (count > maxArrayItems) throw EOutOfMemory("Out of memory");
    return static_cast<std::size_t>(count);
}

bool isIntegerType(VarType type) {
    switch (type) {
    case VarType::Smallint:
    case VarType::Integer:
    case VarType::ShortInt:
    case VarType::Byte:
    case VarType::Word:
    case VarType::LongWord:
    case VarType::Int64:
    case VarType::UInt64:
        return true;
    default:
        return false;
    }
}

// The platform rounds floats to integers half to even; a value beyond the 64-bit range has
// no integer form at all.
bool roundToInt64(double value, std::int64_t& result) {
    if (!std::isfinite(value)) return false;
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(value);
    // The upper limit, 2 to the 63rd, is itself excluded: the largest Int64 has no exact double,
    // and casting a value out of range is undefined.
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return false;
    result = static_cast<std::int64_t>(rounded);
    return true;
}

bool textToInt64(std::string_view text, std::int64_t& result) {
    // The integer reading comes first because a double holds whole numbers exactly only up to 2 to
    // the 53rd; longer digit strings would lose their last digits.
    if (tryStrToInt64(text, result)) return true;
    double value = 0;
    return tryStrToFloat(text, value) && roundToInt64(value, result);
}

std::shared_ptr<VarArray> cloneArray(const std::shared_ptr<VarArray>& array) {
    // Copying the VarArray copies its items through Variant's copy constructor, so nested arrays
    // are cloned too.
    return array ? std::make_shared<VarArray>(*array) : nullptr;
}

}  // namespace

Variant::Variant(const Variant& other) : type_(other.type_), value_(other.value_) {
    // The initializer has copied just the pointer; without this step, a change to one variant's
    // array would show in the other.
    if (auto* array = std::get_if<std::shared_ptr<VarArray>>(&value_)) *array = cloneArray(*array);
}

Variant& Variant::operator=(const Variant& other) {
    if (this != &other) {
        // The copy is finished before the old value goes, so a failed copy leaves this variant
        // intact and `other` may be an item of this variant's own array.
        Variant copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Variant::Variant(bool value) : type_(VarType::Boolean), value_(value) {}
Variant::Variant(std::int32_t value) : type_(VarType::Integer), value_(std::int64_t{value}) {}
Variant::Variant(std::int64_t value) : type_(VarType::Int64), value_(value) {}
Variant::Variant(double value) : type_(VarType::Double), value_(value) {}
Variant::Variant(const char* text) : type_(VarType::UString), value_(std::string(text ? text : "")) {}
Variant::Variant(std::string text) : type_(VarType::UString), value_(std::move(text)) {}
Variant::Variant(std::string_view text) : type_(VarType::UString), value_(std::string(text)) {}
Variant::Variant(VarArray array)
    : type_(VarType::Array), value_(std::make_shared<VarArray>(std::move(array))) {}
Variant::Variant(std::shared_ptr<Dispatch> object) : type_(VarType::Dispatch), value_(std::move(object)) {}

Variant Variant::null() { return Variant(VarType::Null, std::monostate{}); }

Variant Variant::smallint(std::int16_t value) { return Variant(VarType::Smallint, std::int64_t{value}); }

// The value is stored as given, with no check against the range of `type`; a UInt64 is passed as
// its 64-bit pattern.
Variant Variant::integer(VarType type, std::int64_t value) {
    if (!isIntegerType(type)) {
        throw EVariantTypeCastError("Could not convert variant of type (Int64) into type (" +
                                    std::string(varTypeName(type)) + ")");
    }
    return Variant(type, value);
}

Variant Variant::single(float value) { return Variant(VarType::Single, static_cast<double>(value)); }

Variant Variant::currency(double value) {
    // Currency is a fixed-point number of ten-thousandths.
    const double scaled = std::nearbyint(value * 10000.0);
    // 1.23456 scales to 12345.6, rounds to 12346 and is kept as the double 1.2346. When scaling
    // gives no finite number, the value is stored unrounded.
    return Variant(VarType::Currency, std::isfinite(scaled) ? scaled / 10000.0 : value);
}

Variant Variant::date(double dayCount) { return Variant(VarType::Date, dayCount); }
Variant Variant::oleStr(std::string text) { return Variant(VarType::OleStr, std::move(text)); }

namespace {

template <class T>
void packRaw(std::string& out, T value) {
    appendRaw(out, value);
}

template <class T>
T unpackRaw(std::string_view& in) {
    T value;
    // Turns takeRaw's quiet false into an exception, so unpack needs no check after each piece.
    if (!takeRaw(in, value)) throw EConvertError("Packed value is cut short");
    return value;
}

}  // namespace

// The type, which of the storage's alternatives holds the value, then the value's bytes.
bool Variant::pack(std::string& out) const {
    // The index is part of the packed form: the cases in unpack must follow the order of the
    // storage's alternatives, and reordering those means changing both methods.
    std::size_t kind = value_.index();
    // Arrays and objects are refused before anything is written, so `out` is unchanged on false.
    if (std::holds_alternative<std::shared_ptr<VarArray>>(value_) ||
        std::holds_alternative<std::shared_ptr<Dispatch>>(value_))
        return false;
    packRaw(out, static_cast<std::uint16_t>(type_));
    out += static_cast<char>(kind);
    // An Integer takes 2 bytes of type, 1 of kind and 8 of value, 11 in all; Empty and Null stop
    // after the first 3.
    if (const auto* i = std::get_if<std::int64_t>(&value_)) packRaw(out, *i);
    else if (const auto* d = std::get_if<double>(&value_)) packRaw(out, *d);
    else if (const auto* b = std::get_if<bool>(&value_)) out += static_cast<char>(*b);
    else if (const auto* text = std::get_if<std::string>(&value_)) {
        packRaw(out, static_cast<std::uint32_t>(text->size()));
        out += *text;
    }
    return true;
}

// Takes one value off the front of `in`, so values packed one after another are read by repeated
// calls. When it throws, the pieces already read are gone from `in`.
Variant Variant::unpack(std::string_view& in) {
    auto type = static_cast<VarType>(unpackRaw<std::uint16_t>(in));
    auto kind = static_cast<std::size_t>(unpackRaw<unsigned char>(in));
    switch (kind) {
    case 0: return Variant(type, std::monostate{});
    case 1: return Variant(type, unpackRaw<std::int64_t>(in));
    case 2: return Variant(type, unpackRaw<double>(in));
    case 3: return Variant(type, unpackRaw<unsigned char>(in) != 0);
    case 4: {
        auto length = unpackRaw<std::uint32_t>(in);
        // substr would silently return a shorter text, so the length is compared first.
        if (in.size() < length) throw EConvertError("Packed value is cut short");
        std::string text(in.substr(0, length));
        in.remove_prefix(length);
        return Variant(type, std::move(text));
    }
    default: throw EConvertError("Packed value of an unknown kind");
    }
}

bool Variant::isText() const {
    switch (type_) {
    case VarType::OleStr:
    case VarType::StrArg:
    case VarType::UStrArg:
    case VarType::String:
    case VarType::UString:
        return true;
    default:
        return false;
    }
}

bool Variant::isInteger() const { return isIntegerType(type_); }

bool Variant::isFloat() const {
    return type_ == VarType::Single || type_ == VarType::Double || type_ == VarType::Currency ||
           type_ == VarType::Date;
}

bool Variant::isNumeric() const { return isInteger() || isFloat() || type_ == VarType::Boolean; }

// Never returns, which is why the conversions can end on it without a result.
void Variant::castError(std::string_view to) const {
    throw EVariantTypeCastError("Could not convert variant of type (" + std::string(varTypeName(type_)) +
                                ") into type (" + std::string(to) + ")");
}

std::int64_t Variant::toInt64() const {
    if (isEmpty()) return 0;
    if (isInteger()) return std::get<std::int64_t>(value_);
    // True is -1, all bits set, as in OLE variants.
    if (type_ == VarType::Boolean) return std::get<bool>(value_) ? -1 : 0;
    std::int64_t result = 0;
    if (isFloat() && roundToInt64(std::get<double>(value_), result)) return result;
    if (isText() && textToInt64(std::get<std::string>(value_), result)) return result;
    castError("Int64");
}

std::int32_t Variant::toInt() const {
    if (isEmpty()) return 0;
    if (isNumeric() || isText()) {
        // A failure inside toInt64 would name Int64 as the wanted type; it is caught so that the
        // message below says Integer.
        try {
            // The platform keeps the low 32 bits of a wider integer.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(toInt64()));
        } catch (const EVariantTypeCastError&) {
        }
    }
    castError("Integer");
}

std::int16_t Variant::toSmallint() const {
    // Keeps the low 16 bits: 70000 becomes 4464.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(toInt())));
}

double Variant::toDouble() const {
    if (isEmpty()) return 0;
    // Must come before the general integer case, which would read the bits of a large UInt64 as a
    // negative number.
    if (type_ == VarType::UInt64) return static_cast<double>(static_cast<std::uint64_t>(std::get<std::int64_t>(value_)));
    if (isInteger()) return static_cast<double>(std::get<std::int64_t>(value_));
    if (isFloat()) return std::get<double>(value_);
    if (type_ == VarType::Boolean) return std::get<bool>(value_) ? -1 : 0;
    double result = 0;
    if (isText() && tryStrToFloat(std::get<std::string>(value_), result)) return result;
    castError("Double");
}

bool Variant::toBool() const {
    if (isEmpty()) return false;
    if (type_ == VarType::Boolean) return std::get<bool>(value_);
    if (isInteger()) return std::get<std::int64_t>(value_) != 0;
    if (isFloat()) return std::get<double>(value_) != 0;
    if (isText()) {
        const std::string& text = std::get<std::string>(value_);
        // The two words are tried before a number; a text that is neither raises the cast error
        // rather than counting as false.
        if (sameText(text, "True")) return true;
        if (sameText(text, "False")) return false;
        double number = 0;
        if (tryStrToFloat(text, number)) return number != 0;
    }
    castError("Boolean");
}

std::string Variant::toString() const {
    if (isEmpty()) return {};
    if (isText()) return std::get<std::string>(value_);
    // Tested ahead of isInteger so that large unsigned values print without a minus sign.
    if (type_ == VarType::UInt64) return std::to_string(static_cast<std::uint64_t>(std::get<std::int64_t>(value_)));
    if (isInteger()) return intToStr(std::get<std::int64_t>(value_));
    if (type_ == VarType::Boolean) return std::get<bool>(value_) ? "True" : "False";
    // isFloat also covers Date, so a date has to be caught first or it would print as a day count.
    if (type_ == VarType::Date) return dateTimeToStr(std::get<double>(value_), formatSettings());
    if (isFloat()) return floatToStr(std::get<double>(value_), formatSettings());
    castError("UnicodeString");
}

// Unlike toString, gives the empty text for Null.
std::string Variant::toText() const { return isNull() ? std::string() : toString(); }

const VarArray& Variant::array() const {
    if (!isArray()) castError("Array");
    return *std::get<std::shared_ptr<VarArray>>(value_);
}

// Hands out the stored array itself, so changes made through the reference are changes to this
// variant.
VarArray& Variant::array() {
    if (!isArray()) castError("Array");
    return *std::get<std::shared_ptr<VarArray>>(value_);
}

const std::shared_ptr<Dispatch>& Variant::dispatch() const {
    if (type_ != VarType::Dispatch) castError("Dispatch");
    return std::get<std::shared_ptr<Dispatch>>(value_);
}

namespace {

// A number as the comparison sees it: integers exactly, everything else as a double.
struct Number {
    bool isInteger = false;
    // Tells that a negative `integer` stands for a UInt64 above the signed range.
    bool isUnsigned = false;
    std::int64_t integer = 0;
    // Filled for integers as well, so that an integer can be compared with a float.
    double real = 0;
};

// Returns false when the variant has no numeric reading; operator== then reports the two values as
// different.
bool numberOf(const Variant& v, Number& n) {
    if (v.isInteger()) {
        n.isInteger = true;
        n.isUnsigned = v.type() == VarType::UInt64;
        n.integer = v.toInt64();
        n.real = v.toDouble();
        return true;
    }
    if (v.type() == VarType::Boolean) {
        n.isInteger = true;
        n.integer = v.toBool() ? -1 : 0;
        n.real = static_cast<double>(n.integer);
        return true;
    }
    if (v.isFloat()) {
        n.real = v.toDouble();
        return true;
    }
    if (v.isText()) {
        const std::string text = v.toString();
        // As in textToInt64, whole numbers are tried first to keep all their digits.
        if (tryStrToInt64(text, n.integer)) {
            n.isInteger = true;
            n.real = static_cast<double>(n.integer);
            return true;
        }
        return tryStrToFloat(text, n.real);
    }
    return false;
}

bool sameNumber(const Number& a, const Number& b) {
    // As doubles, 9007199254740993 and 9007199254740992 would be equal; two integers are therefore
    // compared without conversion.
    if (a.isInteger && b.isInteger) {
        // A UInt64 above the signed range shows as negative bits and equals no signed value.
        if (a.isUnsigned != b.isUnsigned && (a.integer < 0 || b.integer < 0)) return false;
        return a.integer == b.integer;
    }
    return a.real == b.real;
}

}  // namespace

bool operator==(const Variant& a, const Variant& b) {
    // Empty and Null are settled before any conversion, since Empty would otherwise turn into 0
    // and equal a zero.
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() && b.isEmpty();
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    // Two texts are compared byte by byte, so case matters, and never as numbers or dates.
    if (a.isText() && b.isText()) return std::get<std::string>(a.value_) == std::get<std::string>(b.value_);
    if (a.isArray() || b.isArray()) {
        if (!a.isArray() || !b.isArray()) return false;
        const VarArray& x = a.array();
        const VarArray& y = b.array();
        // The same items under different low bounds make different arrays. Items are compared with
        // this operator again, nested arrays included.
        return x.lowBound() == y.lowBound() && x.items() == y.items();
    }
    if (a.type() == VarType::Dispatch || b.type() == VarType::Dispatch) {
        // Objects are equal only when both variants point at the same one.
        return a.type() == b.type() && a.dispatch() == b.dispatch();
    }
    // Puts the text side, if there is one, into `text`, so the mixed cases below are written once
    // for both orders.
    const Variant& text = a.isText() ? a : b;
    const Variant& other = a.isText() ? b : a;
    if (text.isText()) {
        // A date compares with a text that reads as a date, a Boolean with "True"/"False".
        DateTime when = 0;
        // A text that does not read as a date falls through to the comparison as numbers.
        if (other.type() == VarType::Date && tryStrToDateTime(text.toString(), when))
            return when == other.toDouble();
        if (other.type() == VarType::Boolean && (sameText(text.toString(), "True") || sameText(text.toString(), "False")))
            return sameText(text.toString(), "True") == other.toBool();
    }
    // A Boolean takes part as -1 or 0 here, so True equals the integer -1 but not 1, although
    // toBool turns both into true.
    Number x, y;
    if (!numberOf(a, x) || !numberOf(b, y)) return false;
    return sameNumber(x, y);
}

// The names go into cast error messages, where UString appears as "UnicodeString", the name
// toString passes to castError as well.
std::string_view varTypeName(VarType type) {
    switch (type) {
    case VarType::Empty: return "Empty";
    case VarType::Null: return "Null";
    case VarType::Smallint: return "Smallint";
    case VarType::Integer: return "Integer";
    case VarType::Single: return "Single";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::Date: return "Date";
    case VarType::OleStr: return "OleStr";
    case VarType::Dispatch: return "Dispatch";
    case VarType::Error: return "Error";
    case VarType::Boolean: return "Boolean";
    case VarType::Variant: return "Variant";
    case VarType::Unknown: return "Unknown";
    case VarType::Decimal: return "Decimal";
    case VarType::ShortInt: return "ShortInt";
    case VarType::Byte: return "Byte";
    case VarType::Word: return "Word";
    case VarType::LongWord: return "LongWord";
    case VarType::Int64: return "Int64";
    case VarType::UInt64: return "UInt64";
    case VarType::String: return "String";
    case VarType::UString: return "UnicodeString";
    case VarType::Array: return "Array";
    default: return "Unknown";
    }
}

VarArray::VarArray(int lowBound, int highBound) : low_(lowBound) {
    // Both bounds are inclusive: 1 and 3 give three items, 0 and -1 give none. Widening before the
    // subtraction keeps far-apart bounds from overflowing int.
    items_.resize(checkedCount(static_cast<long long>(highBound) - lowBound + 1));
}

VarArray::VarArray(std::vector<Variant> items, int lowBound) : low_(lowBound), items_(std::move(items)) {
    // The last index must fit an int, the type `at` takes; otherwise the items at the end could
    // not be reached.
    if (static_cast<long long>(lowBound) + static_cast<long long>(items_.size()) - 1 > INT32_MAX)
        throw EVariantBadIndexError(badIndexMessage);
}

const Variant& VarArray::at(int index) const {
    // The low bound may be negative or positive; with 5 as the low bound, index 7 is item 2 of the
    // vector.
    const long long offset = static_cast<long long>(index) - low_;
    if (offset < 0 || offset >= static_cast<long long>(items_.size())) throw EVariantBadIndexError(badIndexMessage);
    return items_[static_cast<std::size_t>(offset)];
}

Variant& VarArray::at(int index) {
    // Shares the bounds check of the const form. Casting const away is allowed because this object
    // itself is not const.
    return const_cast<Variant&>(static_cast<const VarArray&>(*this).at(index));
}

void VarArray::redim(int highBound) {
    // The low bound stays, and so do the items that still fit; a smaller bound drops items from
    // the end, a larger one adds default variants. References obtained from `at` may no longer be
    // valid afterwards.
    items_.resize(checkedCount(static_cast<long long>(highBound) - low_ + 1));
}

}  // namespace rtl
