/*
 * Implements the typed fields of a dataset: reading, converting, storing and formatting one value.
 * Getters read through current(), which picks the dataset's record or the field's own value_;
 * setters that a type supports end in store(), which decides whether writing is allowed. Each
 * type's convert() turns a foreign value into its stored form, and formatText() turns the stored
 * form into text. Accessors a type does not override raise an access error. Properties are read by
 * name, and a name a class does not know is handed to its base class.
 */
#include "data/Field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/DatabaseError.h"
#include "data/DataSet.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {

// These objects exist for their constructors, which run during static initialisation and pass on
// the class name as text.
const ui::ClassRegistrar<TStringField> kStringField("TStringField");
const ui::ClassRegistrar<TIntegerField> kIntegerField("TIntegerField");
const ui::ClassRegistrar<TSmallintField> kSmallintField("TSmallintField");
const ui::ClassRegistrar<TWordField> kWordField("TWordField");
const ui::ClassRegistrar<TLargeintField> kLargeintField("TLargeintField");
const ui::ClassRegistrar<TFloatField> kFloatField("TFloatField");
const ui::ClassRegistrar<TCurrencyField> kCurrencyField("TCurrencyField");
const ui::ClassRegistrar<TDateTimeField> kDateTimeField("TDateTimeField");
const ui::ClassRegistrar<TDateField> kDateField("TDateField");
const ui::ClassRegistrar<TBooleanField> kBooleanField("TBooleanField");
const ui::ClassRegistrar<TBlobField> kBlobField("TBlobField");
const ui::ClassRegistrar<TMemoField> kMemoField("TMemoField");

// The order must match the values of FieldKind: fieldKindFromName turns a position into the enum
// value, and fieldKindName uses the enum value as a position.
constexpr std::string_view kFieldKindNames[] = {"fkData", "fkCalculated", "fkLookup", "fkInternalCalc"};

[[noreturn]] void invalidValue() { throw rtl::EReadError("Invalid property value"); }

// Matches without regard to case; an unknown name ends in invalidValue, which does not return.
FieldKind fieldKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kFieldKindNames); ++i)
        if (rtl::sameText(kFieldKindNames[i], name)) return static_cast<FieldKind>(i);
    invalidValue();
}

Alignment alignmentFromName(std::string_view name) {
    if (rtl::sameText(name, "taLeftJustify")) return Alignment::LeftJustify;
    if (rtl::sameText(name, "taRightJustify")) return Alignment::RightJustify;
    if (rtl::sameText(name, "taCenter")) return Alignment::Center;
    invalidValue();
}

std::string numberText(double value) { return rtl::floatToStr(value); }

// Null reads as 0 and false.
std::int64_t intOf(const rtl::Variant& v) { return v.isEmptyOrNull() ? 0 : v.toInt64(); }
std::int32_t int32Of(const rtl::Variant& v) { return v.isEmptyOrNull() ? 0 : v.toInt(); }
double doubleOf(const rtl::Variant& v) { return v.isEmptyOrNull() ? 0 : v.toDouble(); }
bool boolOf(const rtl::Variant& v) { return !v.isEmptyOrNull() && v.toBool(); }

// The value rounded to `digits` significant digits, as the platform's general float format.
double toPrecision(double value, int digits) {
    // From 15 digits on the value is returned untouched, as are infinities and NaN. Otherwise it
    // goes through text and back: 1234.567 with 5 digits prints as "1234.6" and returns as 1234.6.
    if (digits >= 15 || !std::isfinite(value)) return value;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return std::strtod(buffer, nullptr);
}

// Used for the error message of setAsFloat, which also passes infinities and NaN; printf writes
// those as words instead of failing.
std::string numberAsText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace

std::string_view fieldKindName(FieldKind kind) {
    return kFieldKindNames[static_cast<std::size_t>(kind)];
}

// --- TField ---------------------------------------------------------------------------------

TField::~TField() {
    // Takes the field out of its dataset's list, so that the dataset does not keep a pointer to a
    // destroyed field.
    if (dataSet_) dataSet_->removeField(this);
}

void TField::setDataSet(TDataSet* dataSet) {
    if (dataSet == dataSet_) return;
    // Both datasets are checked before anything changes, so a refused move leaves the field where
    // it was. The fields of an open dataset are bound to its records and may not come or go.
    if (dataSet_ && dataSet_->active())
        databaseError("Cannot perform this operation on an open dataset", dataSet_);
    if (dataSet && dataSet->active())
        databaseError("Cannot perform this operation on an open dataset", dataSet);
    if (dataSet_) dataSet_->removeField(this);
    dataSet_ = nullptr;
    if (dataSet) dataSet->addField(this);
}

// Accepts 0, unlike TStringField, which needs room for at least one character.
void TField::setSize(int size) {
    if (size < 0) databaseError("Invalid field size " + std::to_string(size) + " for field '" + fieldName_ + "'");
    size_ = size;
}

void TField::setFieldKind(FieldKind kind) {
    // Setting the kind it already has is accepted even while the dataset is open; a real change is
    // not, because current() uses the kind to choose where the value is read from.
    if (kind == kind_) return;
    if (dataSet_ && dataSet_->active())
        databaseError("Cannot perform this operation on an open dataset", dataSet_);
    kind_ = kind;
}

// Gives -1 for a field without a dataset; otherwise the position is searched for on each call, so
// it follows any reordering.
int TField::index() const {
    if (!dataSet_) return -1;
    const auto& fields = dataSet_->fields();
    return static_cast<int>(std::find(fields.begin(), fields.end(), this) - fields.begin());
}

void TField::setIndex(int index) {
    if (dataSet_) dataSet_->moveField(this, index);
}

// A field without a dataset holds its own value. Within a dataset, a data field reads slot slot_
// of the current record, while the other kinds read value_. A closed dataset raises here, and with
// it every getter that comes through this method.
const rtl::Variant& TField::current() const {
    if (!dataSet_) return value_;
    dataSet_->checkActive();
    if (kind_ == FieldKind::Data) return dataSet_->currentValue(slot_);
    return value_;
}

void TField::store(rtl::Variant value) {
    if (dataSet_) {
        dataSet_->checkActive();
        // Within a dataset, data fields are always refused, and the other kinds can be written
        // only while the dataset is in the state CalcFields. Writing such a field from ordinary
        // code therefore raises, even on an open dataset.
        if (kind_ == FieldKind::Data || dataSet_->state() != DataSetState::CalcFields)
            databaseError("Dataset not in edit or insert mode", dataSet_);
        // Values computed for a record are no change of the record: no OnChange, as the
        // platform does.
        value_ = std::move(value);
        return;
    }
    // Reached only by a field without a dataset, so ReadOnly and OnChange matter only there. The
    // value is stored before OnChange runs, so the handler reads the new one.
    if (readOnly_) databaseError("Field '" + displayName() + "' cannot be modified");
    value_ = std::move(value);
    if (onChange) onChange(*this);
}

void TField::accessError(std::string_view typeName) const {
    databaseError("Cannot access field '" + displayName() + "' as type " + std::string(typeName));
}

bool TField::isNull() const { return current().isEmptyOrNull(); }

void TField::clear() { store(rtl::Variant::null()); }

rtl::Variant TField::asVariant() const {
    // An empty variant is turned into Null, so callers have a single "no value" to test for.
    const rtl::Variant& v = current();
    return v.isEmpty() ? rtl::Variant::null() : v;
}

// convert runs before store, so a value that does not fit the type raises its conversion error
// even where store would have refused the write anyway.
void TField::setAsVariant(const rtl::Variant& value) { store(convert(value)); }

std::string TField::asString() const { return current().toText(); }
// The defaults for the typed accessors: they raise, and a field type overrides those it supports.
// Only asString has a working default, the variant's general text.
std::int32_t TField::asInteger() const { accessError("Integer"); }
std::int64_t TField::asLargeInt() const { accessError("LargeInt"); }
double TField::asFloat() const { accessError("Float"); }
rtl::DateTime TField::asDateTime() const { accessError("DateTime"); }
bool TField::asBoolean() const { accessError("Boolean"); }
void TField::setAsString(std::string_view) { accessError("String"); }
void TField::setAsInteger(std::int32_t) { accessError("Integer"); }
void TField::setAsLargeInt(std::int64_t) { accessError("LargeInt"); }
void TField::setAsFloat(double) { accessError("Float"); }
void TField::setAsDateTime(rtl::DateTime) { accessError("DateTime"); }
void TField::setAsBoolean(bool) { accessError("Boolean"); }

std::string TField::text() const {
    // Read before the handler is looked at, so a closed dataset raises here and OnGetText does not
    // run.
    const rtl::Variant& v = current();
    if (onGetText) {
        // The handler replaces the formatting completely: if it leaves result alone, the text is
        // empty. The last argument is false here and true in displayText, which lets one handler
        // serve both. The cast is needed because the handler takes a field it may change.
        std::string result;
        onGetText(const_cast<TField&>(*this), result, false);
        return result;
    }
    return formatText(v, false);
}

std::string TField::displayText() const {
    const rtl::Variant& v = current();
    if (onGetText) {
        std::string result;
        onGetText(const_cast<TField&>(*this), result, true);
        return result;
    }
    return formatText(v, true);
}

bool TField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "FieldName") fieldName_ = v.asString();
    else if (name == "DisplayLabel") displayLabel_ = v.asString();
    else if (name == "DisplayWidth") displayWidth_ = static_cast<int>(v.asInteger());
    else if (name == "Visible") visible_ = v.asBool();
    else if (name == "Required") required_ = v.asBool();
    else if (name == "ReadOnly") readOnly_ = v.asBool();
    else if (name == "Size") setSize(static_cast<int>(v.asInteger()));
    else if (name == "FieldKind") kind_ = fieldKindFromName(v.asIdent());
    else if (name == "Calculated") {
        // Calculated and Lookup are switches over the same kind_. False undoes only its own kind:
        // after FieldKind = fkCalculated, Lookup = False changes nothing, while Calculated = False
        // returns the field to Data.
        if (v.asBool()) kind_ = FieldKind::Calculated;
        else if (kind_ == FieldKind::Calculated) kind_ = FieldKind::Data;
    } else if (name == "Lookup") {
        if (v.asBool()) kind_ = FieldKind::Lookup;
        else if (kind_ == FieldKind::Lookup) kind_ = FieldKind::Data;
    } else if (name == "Alignment") alignment_ = alignmentFromName(v.asIdent());
    else if (name == "Origin") origin_ = v.asString();
    else if (name == "ProviderFlags") v.asSet();  // only the provider reads them
    else if (name == "OnGetText") reader.bindEvent(onGetText, v);
    else if (name == "OnChange") reader.bindEvent(onChange, v);
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

// A field belongs to the dataset it is declared in, so any other enclosing component is an error.
// Joining goes through setDataSet and therefore needs a dataset that is still closed.
void TField::readParent(ui::Component& enclosing) {
    auto* dataSet = dynamic_cast<TDataSet*>(&enclosing);
    if (!dataSet) {
        // The place is named as "owner.field" when there is an owner, and by the field's name
        // alone otherwise.
        std::string where = owner() ? owner()->name() + "." + name() : name();
        throw rtl::EReadError("Error reading " + where + ": the field must be declared inside a dataset, not in " +
                              enclosing.name());
    }
    setDataSet(dataSet);
}

// --- TStringField ---------------------------------------------------------------------------

void TStringField::setSize(int size) {
    if (size < 1) databaseError("Invalid field size " + std::to_string(size) + " for field '" + fieldName() + "'");
    TField::setSize(size);
}

rtl::Variant TStringField::convert(const rtl::Variant& value) const {
    if (value.isEmptyOrNull()) return rtl::Variant::null();
    std::string text = value.toString();
    // Size counts characters, not bytes, so a cut does not fall inside a multi-byte UTF-8
    // character. With Size 3, "abcd" is stored as "abc", without an error.
    if (rtl::charCount(text) > static_cast<std::size_t>(size())) text = rtl::leftChars(text, size());
    return rtl::Variant(std::move(text));
}

std::int32_t TStringField::asInteger() const {
    const rtl::Variant& v = current();
    // Null reads as 0 here and in the other numeric getters; other text is parsed on each call,
    // since the field stores only the text.
    return v.isEmptyOrNull() ? 0 : rtl::strToInt(v.toString());
}

std::int64_t TStringField::asLargeInt() const {
    const rtl::Variant& v = current();
    return v.isEmptyOrNull() ? 0 : rtl::strToInt64(v.toString());
}

double TStringField::asFloat() const {
    const rtl::Variant& v = current();
    return v.isEmptyOrNull() ? 0 : rtl::strToFloat(v.toString());
}

rtl::DateTime TStringField::asDateTime() const {
    const rtl::Variant& v = current();
    return v.isEmptyOrNull() ? 0 : rtl::strToDateTime(v.toString());
}

bool TStringField::asBoolean() const {
    const rtl::Variant& v = current();
    if (v.isEmptyOrNull()) return false;
    std::string text = v.toString();
    // Only the first character decides, so "True" and "yes" are true, while "1", " T" and the
    // empty text are false.
    return !text.empty() && std::string_view("TtYy").find(text[0]) != std::string_view::npos;
}

void TStringField::setAsString(std::string_view text) { store(convert(rtl::Variant(text))); }
// The typed setters go through text and setAsString, so the limit of Size applies to them as well:
// with Size 3, the number 12345 is kept as "123".
void TStringField::setAsInteger(std::int32_t value) { setAsString(rtl::intToStr(value)); }
void TStringField::setAsLargeInt(std::int64_t value) { setAsString(rtl::intToStr(value)); }
void TStringField::setAsFloat(double value) { setAsString(rtl::floatToStr(value)); }
void TStringField::setAsDateTime(rtl::DateTime value) { setAsString(rtl::dateTimeToStr(value)); }
void TStringField::setAsBoolean(bool value) { setAsString(value ? "T" : "F"); }

std::string TStringField::formatText(const rtl::Variant& value, bool) const { return value.toText(); }

bool TStringField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "FixedChar") fixedChar_ = v.asBool();
    else if (name == "Transliterate") v.asBool();  // texts are UTF-8 throughout
    else return TField::readProperty(name, v, reader);
    return true;
}

// --- TNumericField --------------------------------------------------------------------------

bool TNumericField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "DisplayFormat") displayFormat_ = v.asString();
    else if (name == "EditFormat") editFormat_ = v.asString();
    else return TField::readProperty(name, v, reader);
    return true;
}

// --- TIntegerField --------------------------------------------------------------------------

std::int64_t TIntegerField::checkedRange(std::int64_t value) const {
    std::int64_t low = lowest_, high = highest_;
    // Two zeros mean that no limits were given. Once either is nonzero both count, so MinValue -10
    // with MaxValue 0 allows -10 to 0. The limits can only narrow lowest_ and highest_: with
    // MinValue 1, MaxValue 40000 and a highest_ of 32767, the range is 1 to 32767. The error
    // message shows the narrowed range.
    if (minValue_ != 0 || maxValue_ != 0) {
        low = std::max(low, minValue_);
        high = std::min(high, maxValue_);
    }
    if (value < low || value > high)
        databaseError(rtl::intToStr(value) + " is not a valid value for field '" + displayName() +
                      "'. The allowed range is " + rtl::intToStr(low) + " to " + rtl::intToStr(high));
    return value;
}

rtl::Variant TIntegerField::convert(const rtl::Variant& value) const {
    if (value.isEmptyOrNull()) return rtl::Variant::null();
    // Text is trimmed and parsed as a 64-bit number first, so one too large for a narrower field
    // type gets the range error with its real value.
    if (value.isText()) return make(checkedRange(rtl::strToInt64(rtl::trim(value.toString()))));
    return make(checkedRange(value.toInt64()));
}

std::int32_t TIntegerField::asInteger() const { return int32Of(current()); }
std::int64_t TIntegerField::asLargeInt() const { return intOf(current()); }
double TIntegerField::asFloat() const { return doubleOf(current()); }
bool TIntegerField::asBoolean() const { return intOf(current()) != 0; }

void TIntegerField::setAsString(std::string_view text) {
    // Empty text means no value and is stored as Null, not as 0.
    if (text.empty()) return clear();
    store(make(checkedRange(rtl::strToInt64(text))));
}
void TIntegerField::setAsInteger(std::int32_t value) { store(make(checkedRange(value))); }
void TIntegerField::setAsLargeInt(std::int64_t value) { store(make(checkedRange(value))); }
void TIntegerField::setAsFloat(double value) {
    // Checked before the conversion because a double outside the 64-bit range has no integer value
    // to convert to. The limit lies a little below the largest 64-bit integer, about 9.223e18, so
    // 9.21e18 is refused although it would fit.
    if (!std::isfinite(value) || std::fabs(value) > 9.2e18)
        databaseError(numberAsText(value) + " is not a valid value for field '" + displayName() + "'");
    store(make(checkedRange(rtl::Variant(value).toInt64())));
}
void TIntegerField::setAsBoolean(bool value) { setAsInteger(value ? 1 : 0); }

std::string TIntegerField::formatText(const rtl::Variant& value, bool displayText) const {
    if (value.isEmptyOrNull()) return {};
    const std::string& pattern = patternFor(displayText);
    // Without a pattern the value stays an integer throughout; only a pattern needs it as a
    // double.
    if (pattern.empty()) return rtl::intToStr(value.toInt64());
    return rtl::formatFloat(pattern, value.toDouble());
}

bool TIntegerField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "MinValue") minValue_ = v.asInteger();
    else if (name == "MaxValue") maxValue_ = v.asInteger();
    else return TNumericField::readProperty(name, v, reader);
    return true;
}

// --- TLargeintField -------------------------------------------------------------------------

rtl::Variant TLargeintField::convert(const rtl::Variant& value) const {
    // Like the conversion of TIntegerField but without a range check, so MinValue and MaxValue
    // have no counterpart here.
    if (value.isEmptyOrNull()) return rtl::Variant::null();
    if (value.isText()) return rtl::Variant(rtl::strToInt64(rtl::trim(value.toString())));
    return rtl::Variant(value.toInt64());
}

std::int32_t TLargeintField::asInteger() const {
    // Keeps the low 32 bits instead of raising: 4294967297, which is 2^32 + 1, reads as 1. The
    // step through the unsigned type makes the cut explicit.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(intOf(current())));
}
std::int64_t TLargeintField::asLargeInt() const { return intOf(current()); }
double TLargeintField::asFloat() const { return doubleOf(current()); }
void TLargeintField::setAsString(std::string_view text) {
    if (text.empty()) return clear();
    store(rtl::Variant(rtl::strToInt64(text)));
}
void TLargeintField::setAsInteger(std::int32_t value) { store(rtl::Variant(std::int64_t{value})); }
void TLargeintField::setAsLargeInt(std::int64_t value) { store(rtl::Variant(value)); }
// Goes through convert, so a double becomes an integer by the same rule as a variant given to
// setAsVariant.
void TLargeintField::setAsFloat(double value) { store(convert(rtl::Variant(value))); }

std::string TLargeintField::formatText(const rtl::Variant& value, bool displayText) const {
    if (value.isEmptyOrNull()) return {};
    const std::string& pattern = patternFor(displayText);
    // Written directly from the integer, so 9007199254740993 keeps its last digit, which a double
    // could not hold.
    if (pattern.empty()) return rtl::intToStr(value.toInt64());
    return rtl::formatFloat(pattern, value.toDouble());
}

// --- TFloatField ----------------------------------------------------------------------------

void TFloatField::setPrecision(int precision) {
    // Values out of range are pulled to the nearest limit without an error: 0 becomes 1 and 20
    // becomes 15. At 15 toPrecision no longer rounds.
    if (precision < 1) precision = 1;
    precision_ = std::min(precision, 15);
}

rtl::Variant TFloatField::convert(const rtl::Variant& value) const {
    if (value.isEmptyOrNull()) return rtl::Variant::null();
    if (value.isText()) return make(rtl::strToFloat(rtl::trim(value.toString())));
    return make(value.toDouble());
}

std::int32_t TFloatField::asInteger() const { return int32Of(current()); }
std::int64_t TFloatField::asLargeInt() const { return intOf(current()); }
double TFloatField::asFloat() const { return doubleOf(current()); }
void TFloatField::setAsString(std::string_view text) {
    if (text.empty()) return clear();
    store(make(rtl::strToFloat(text)));
}
void TFloatField::setAsInteger(std::int32_t value) { store(make(value)); }
void TFloatField::setAsLargeInt(std::int64_t value) { store(make(static_cast<double>(value))); }
void TFloatField::setAsFloat(double value) { store(make(value)); }

std::string TFloatField::formatText(const rtl::Variant& value, bool displayText) const {
    if (value.isEmptyOrNull()) return {};
    double number = value.toDouble();
    const std::string& pattern = patternFor(displayText);
    // The first rule that applies wins: a pattern, then the currency format, then plain digits.
    // Currency counts only for display, so text() of a currency field without a pattern gives a
    // plain number.
    if (!pattern.empty()) return rtl::formatFloat(pattern, number);
    if (displayText && currency_) {
        const rtl::Variant args[] = {rtl::Variant(number)};
        return rtl::format("%m", args);
    }
    // Only the text is rounded here; the variant passed in is unchanged. With precision 3, 2.71828
    // reads "2.72" while asFloat is not touched by this step.
    return numberText(toPrecision(number, precision_));
}

bool TFloatField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "Precision") setPrecision(static_cast<int>(v.asInteger()));
    else if (name == "Currency" || name == "currency") currency_ = v.asBool();
    else if (name == "MinValue" || name == "MaxValue") v.asFloat();  // no range on floats here
    else return TNumericField::readProperty(name, v, reader);
    return true;
}

// --- TDateTimeField -------------------------------------------------------------------------

rtl::Variant TDateTimeField::convert(const rtl::Variant& value) const {
    if (value.isEmptyOrNull()) return rtl::Variant::null();
    // Text and numbers both pass through normalize before they are stored, as they do in the
    // setters below, so the stored value has one form however it arrived.
    if (value.isText()) return rtl::Variant::date(normalize(rtl::strToDateTime(rtl::trim(value.toString()))));
    return rtl::Variant::date(normalize(value.toDouble()));
}

double TDateTimeField::asFloat() const { return doubleOf(current()); }
rtl::DateTime TDateTimeField::asDateTime() const { return doubleOf(current()); }
void TDateTimeField::setAsString(std::string_view text) {
    if (text.empty()) return clear();
    store(convert(rtl::Variant(text)));
}
void TDateTimeField::setAsFloat(double value) { store(rtl::Variant::date(normalize(value))); }
void TDateTimeField::setAsDateTime(rtl::DateTime value) { store(rtl::Variant::date(normalize(value))); }

std::string TDateTimeField::plainText(rtl::DateTime value) const { return rtl::dateTimeToStr(value); }

std::string TDateTimeField::formatText(const rtl::Variant& value, bool displayText) const {
    if (value.isEmptyOrNull()) return {};
    // DisplayFormat shapes the display text only; text() uses plainText even when a format is set.
    if (displayText && !displayFormat_.empty()) return rtl::formatDateTime(displayFormat_, value.toDouble());
    return plainText(value.toDouble());
}

bool TDateTimeField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "DisplayFormat") displayFormat_ = v.asString();
    else if (name == "EditMask") v.asString();  // no editing here
    else return TField::readProperty(name, v, reader);
    return true;
}

// Drops the fraction of the day count, which is the time of day: 45000.75 becomes 45000.
// Truncation goes toward zero, so -1.25 becomes -1.
double TDateField::normalize(double dayCount) const { return std::trunc(dayCount); }
std::string TDateField::plainText(rtl::DateTime value) const { return rtl::dateToStr(value); }
// Replaces the default of TField, which would use the variant's general text, so that the result
// is written by dateToStr like plainText. Null gives an empty text.
std::string TDateField::asString() const {
    const rtl::Variant& v = current();
    return v.isEmptyOrNull() ? std::string() : rtl::dateToStr(v.toDouble());
}

// --- TBooleanField --------------------------------------------------------------------------

void TBooleanField::setDisplayValues(std::string_view values) {
    // Splits at the first semicolon: "Yes;No" gives "Yes" and "No", and "Yes" alone leaves the
    // false text empty. Only when both parts are empty, as for "" or ";", do "True" and "False"
    // take their place.
    auto semicolon = values.find(';');
    std::string trueText(values.substr(0, semicolon));
    std::string falseText(semicolon == std::string_view::npos ? std::string_view() : values.substr(semicolon + 1));
    if (trueText.empty() && falseText.empty()) {
        trueText = "True";
        falseText = "False";
    }
    trueText_ = std::move(trueText);
    falseText_ = std::move(falseText);
}

rtl::Variant TBooleanField::convert(const rtl::Variant& value) const {
    if (value.isEmptyOrNull()) return rtl::Variant::null();
    if (value.isText()) {
        std::string text = value.toString();
        if (text.empty()) return rtl::Variant::null();
        // The text may be any beginning of a display text, in either case: with "Yes;No", "y" and
        // "YE" are true and "n" is false, while "Yess" matches neither and raises. An empty
        // display text matches nothing. True is tried first and wins when both texts begin alike.
        // Empty input was already taken as Null, since it would be a beginning of both.
        auto startsTrue = !trueText_.empty() && rtl::sameText(rtl::leftChars(trueText_, rtl::charCount(text)), text);
        auto startsFalse = !falseText_.empty() && rtl::sameText(rtl::leftChars(falseText_, rtl::charCount(text)), text);
        if (startsTrue) return rtl::Variant(true);
        if (startsFalse) return rtl::Variant(false);
        databaseError("'" + text + "' is not a valid boolean value for field '" + displayName() + "'");
    }
    return rtl::Variant(value.toBool());
}

// Uses the display texts instead of the variant's own text, so with "Yes;No" a true value reads
// "Yes"; Null reads as an empty text.
std::string TBooleanField::asString() const { return formatText(current(), false); }
std::int32_t TBooleanField::asInteger() const { return boolOf(current()) ? 1 : 0; }
bool TBooleanField::asBoolean() const { return boolOf(current()); }
void TBooleanField::setAsString(std::string_view text) { store(convert(rtl::Variant(text))); }
void TBooleanField::setAsInteger(std::int32_t value) { store(rtl::Variant(value != 0)); }
void TBooleanField::setAsBoolean(bool value) { store(rtl::Variant(value)); }

std::string TBooleanField::formatText(const rtl::Variant& value, bool) const {
    if (value.isEmptyOrNull()) return {};
    return value.toBool() ? trueText_ : falseText_;
}

bool TBooleanField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "DisplayValues") setDisplayValues(v.asString());
    else return TField::readProperty(name, v, reader);
    return true;
}

// --- TBlobField, TMemoField -----------------------------------------------------------------

void TBlobField::setSize(int size) { TField::setSize(size); }

rtl::Variant TBlobField::convert(const rtl::Variant& value) const {
    if (value.isEmptyOrNull()) return rtl::Variant::null();
    // The content is taken over whole: Size does not shorten it, unlike in TStringField.
    return rtl::Variant(value.toString());
}

void TBlobField::setAsString(std::string_view bytes) { store(rtl::Variant(bytes)); }

std::string TBlobField::formatText(const rtl::Variant& value, bool displayText) const {
    bool null = value.isEmptyOrNull();
    // Display text never shows the content, only a marker whose case tells whether there is any:
    // lower case for Null, upper case otherwise. text() returns the content itself.
    if (displayText) return null ? "(blob)" : "(BLOB)";
    return null ? std::string() : value.toString();
}

bool TBlobField::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "BlobType") {
        // The blob type is checked for being a known name and then dropped; nothing is stored from
        // it.
        if (fieldTypeFromName(v.asIdent()) == FieldType::Unknown) invalidValue();
    } else if (name == "GraphicHeader") {
        v.asBool();
    } else {
        return TField::readProperty(name, v, reader);
    }
    return true;
}

// Unlike its base class, a memo shows its text in both forms, so no "(BLOB)" marker appears.
std::string TMemoField::formatText(const rtl::Variant& value, bool) const { return value.toText(); }

}  // namespace data
