#pragma once
// Variants as the platform's automation layer knows them: Empty, Null, the integer, float,
// currency, date, Boolean and string types, one-dimensional arrays with bounds, and late-bound
// objects. Conversions and equality follow the platform's variant library.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rtl {

// Codes of the OLE Automation variant types, plus the platform's own string codes.
enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Smallint = 2,
    Integer = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    OleStr = 8,
    Dispatch = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Unknown = 13,
    Decimal = 14,
    ShortInt = 16,
    Byte = 17,
    Word = 18,
    LongWord = 19,
    Int64 = 20,
    UInt64 = 21,
    StrArg = 72,
    UStrArg = 74,
    String = 256,
    UString = 258,
    Array = 0x2000,
    ByRef = 0x4000,
};

class Variant;
class VarArray;

// An object whose members are called by name (a late-bound automation object).
class Dispatch {
public:
    virtual ~Dispatch() = default;
    // Calls `member` with its arguments by reference: the callee may change them.
    // An unknown member raises EOleError naming it.
    virtual Variant invoke(std::string_view member, std::span<Variant> args) = 0;
};

class Variant {
public:
    Variant() = default;  // Empty
    // A copy copies an array it holds; objects are shared.
    Variant(const Variant& other);
    Variant& operator=(const Variant& other);
    Variant(Variant&&) noexcept = default;
    Variant& operator=(Variant&&) noexcept = default;
    ~Variant() = default;

    Variant(bool value);
    Variant(std::int32_t value);
    Variant(std::int64_t value);  // Int64 (20)
    Variant(double value);
    Variant(const char* text);
    Variant(std::string text);
    Variant(std::string_view text);
    Variant(VarArray array);
    Variant(std::shared_ptr<Dispatch> object);

    static Variant null();
    static Variant smallint(std::int16_t value);
    // Any integer type of the table of codes; the value is kept as given. A type that is not
    // an integer type raises EVariantTypeCastError.
    static Variant integer(VarType type, std::int64_t value);
    static Variant single(float value);
    static Variant currency(double value);  // kept to four decimals, as the platform's Currency
    // A date-time: day count since 30 December 1899 with the time as fraction.
    static Variant date(double dayCount);
    static Variant oleStr(std::string text);

    VarType type() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    bool isEmptyOrNull() const { return isEmpty() || isNull(); }
    bool isArray() const { return type_ == VarType::Array; }
    bool isText() const;
    bool isNumeric() const;  // integer, float, currency, date or Boolean
    bool isInteger() const;  // one of the integer types
    bool isFloat() const;    // single, double, currency or date

    // Conversions of the variant library. Empty gives 0 or the empty text; Null and
    // unconvertible values raise EVariantTypeCastError.
    std::int32_t toInt() const;       // 32-bit; floats round half to even, as the platform does
    std::int16_t toSmallint() const;  // the low 16 bits of toInt, read as signed
    std::int64_t toInt64() const;
    double toDouble() const;
    bool toBool() const;  // numbers: not zero; texts: "True"/"False" in any case, or a number
    // Booleans give "True"/"False", floats floatToStr and dates dateTimeToStr, both with
    // formatSettings().
    std::string toString() const;
    // As toString, but Null gives the empty text (the platform's VarToStr).
    std::string toText() const;

    // A compact copy, for keeping many values: writes the value at the end of `out` and returns
    // true; an array or an object is not written, and the result is false.
    bool pack(std::string& out) const;
    // The value that pack wrote at the start of `in`, moving `in` past it.
    static Variant unpack(std::string_view& in);

    // The array or object held; any other type raises EVariantTypeCastError.
    const VarArray& array() const;
    VarArray& array();
    const std::shared_ptr<Dispatch>& dispatch() const;

    // The platform's variant equality: Empty and Null equal only themselves; numbers compare
    // by value, a text against a number converts the text (a text that is not a number is
    // unequal; this never throws; against a date a text may also be a date and time, against
    // a Boolean "True"/"False"); texts compare exactly; arrays compare item by item.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    using Storage = std::variant<std::monostate, std::int64_t, double, bool, std::string,
                                 std::shared_ptr<VarArray>, std::shared_ptr<Dispatch>>;
    Variant(VarType type, Storage value) : type_(type), value_(std::move(value)) {}
    [[noreturn]] void castError(std::string_view to) const;

    VarType type_ = VarType::Empty;
    Storage value_;
};

// The name of a variant type as the platform writes it in its cast errors.
std::string_view varTypeName(VarType type);

// A one-dimensional variant array with bounds; indexing outside them raises
// EVariantBadIndexError. Copies share nothing: a Variant copy copies the array.
class VarArray {
public:
    VarArray() = default;
    // Empty items from lowBound to highBound; highBound may be lowBound - 1 (no items).
    // Bounds further apart raise EVariantBadIndexError; more than 16M items EOutOfMemory.
    VarArray(int lowBound, int highBound);
    explicit VarArray(std::vector<Variant> items, int lowBound = 0);

    int lowBound() const { return low_; }
    int highBound() const { return low_ + static_cast<int>(items_.size()) - 1; }
    int count() const { return static_cast<int>(items_.size()); }
    const Variant& at(int index) const;
    Variant& at(int index);
    const Variant& operator[](int index) const { return at(index); }
    Variant& operator[](int index) { return at(index); }
    // Grows or shrinks the upper bound, as VarArrayRedim.
    void redim(int highBound);
    const std::vector<Variant>& items() const { return items_; }

private:
    int low_ = 0;
    std::vector<Variant> items_;
};

}  // namespace rtl
