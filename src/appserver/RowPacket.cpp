/*
 * Builds a data packet from rows of SQLite-style values. Each column gets a field definition
 * first, either the one it brings or one worked out from its values, and each value is then
 * converted to a variant by that field's type. A value that does not suit its field keeps a form
 * that loses nothing, such as text in a numeric field, instead of raising an error.
 */
#include "appserver/RowPacket.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "rtl/Text.h"

namespace appserver {
namespace {

using data::FieldDef;
using data::FieldType;

bool isNumeric(const SqlValue& v) {
    return std::holds_alternative<std::int64_t>(v) || std::holds_alternative<double>(v);
}

// Needs a value that isNumeric accepts; std::get throws for anything else.
double asDouble(const SqlValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    return std::get<double>(v);
}

// Must not be given a null, which none of the branches holds. Reals are written with up to 15
// significant digits, so 0.1 gives "0.1" and 2.0 gives "2"; the longest such text fits the 32-byte
// buffer.
std::string asText(const SqlValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", *d);
        return buffer;
    }
    if (const auto* b = std::get_if<Blob>(&v)) return b->bytes;
    return std::get<std::string>(v);
}

// An integral value as the field's integer type; anything that does not fit stays a
// number of its own kind rather than wrapping around.
rtl::Variant integerValue(const SqlValue& v, FieldType type) {
    std::int64_t value = 0;
    // The range test is written as a negation so that NaN, which fails every comparison, is also
    // returned as a double. 12.0 goes on as 12, while 12.5 stays a double.
    if (const auto* d = std::get_if<double>(&v)) {
        // Only whole numbers well inside the 64-bit range convert without loss.
        if (!(*d >= -9.0e18 && *d <= 9.0e18) || *d != std::trunc(*d)) return rtl::Variant(*d);
        value = static_cast<std::int64_t>(*d);
    } else {
        value = std::get<std::int64_t>(v);
    }
    // The narrowest type that the field allows and the value fits is chosen. In a Smallint field
    // 300 becomes a 16-bit value, 40000 a 32-bit one and 3000000000 a 64-bit one; a Largeint field
    // gets 64 bits even for 5.
    if (type == FieldType::Smallint && value >= std::numeric_limits<std::int16_t>::min() &&
        value <= std::numeric_limits<std::int16_t>::max())
        return rtl::Variant::smallint(static_cast<std::int16_t>(value));
    if (type != FieldType::Largeint && value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        return rtl::Variant(static_cast<std::int32_t>(value));
    return rtl::Variant::integer(rtl::VarType::Int64, value);
}

}  // namespace

// Scans the whole column, since a later row can still change the result. The first value that is
// not null sets the kind, and the only later change is from Integer to Real: 1, null, 2.5 gives a
// Float field. Every row must reach this column, as the index is not checked.
FieldDef fieldOfValues(const std::string& name, const std::vector<std::vector<SqlValue>>& rows,
                       std::size_t column) {
    FieldDef def;
    def.name = name;
    def.type = FieldType::String;
    def.size = 0;
    enum { None, Integer, Real, Bytes, Text } kind = None;
    for (const auto& row : rows) {
        const SqlValue& v = row[column];
        if (isNull(v)) continue;
        if (std::holds_alternative<std::int64_t>(v)) {
            if (kind == None) kind = Integer;
        } else if (std::holds_alternative<double>(v)) {
            if (kind == None || kind == Integer) kind = Real;
        } else if (std::holds_alternative<Blob>(v)) {
            if (kind == None) kind = Bytes;
        } else {
            if (kind == None) kind = Text;
            // The size grows to the longest text, counted in characters by charCount and not in
            // bytes.
            def.size = std::max(def.size, static_cast<int>(rtl::charCount(std::get<std::string>(v))));
        }
    }
    switch (kind) {
    case Integer: def.type = FieldType::Integer; def.size = 0; break;
    case Real: def.type = FieldType::Float; def.size = 0; break;
    case Bytes: def.type = FieldType::Blob; def.size = 0; break;
    // A column without any value, or without rows, becomes a String of the default size; one that
    // holds only empty texts gets size 1.
    default: def.size = std::max(def.size, kind == None ? kDefaultStringSize : 1); break;
    }
    return def;
}

// A value is held twice while its packet is made: as read, and as the packet's variant.
std::int64_t valueBytes(const SqlValue& value) {
    // The fixed part is charged for nulls and numbers too, so a long answer of nulls still uses up
    // the byte limit.
    std::size_t size = sizeof(SqlValue) + sizeof(rtl::Variant);
    if (const auto* text = std::get_if<std::string>(&value)) size += text->size();
    if (const auto* blob = std::get_if<Blob>(&value)) size += blob->bytes.size();
    return static_cast<std::int64_t>(size);
}

// Nulls leave first, because the conversions below have no case for them. A number in a date or
// time field is passed on as the date's numeric value, and in a Boolean field any number but zero
// is true; text in either stays text.
rtl::Variant fieldValue(const SqlValue& v, FieldType type) {
    if (isNull(v)) return rtl::Variant::null();
    const bool numeric = isNumeric(v);
    switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::Largeint:
    case FieldType::AutoInc:
        return numeric ? integerValue(v, type) : rtl::Variant(asText(v));
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
    case FieldType::FMTBcd:
        return numeric ? rtl::Variant(asDouble(v)) : rtl::Variant(asText(v));
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
    case FieldType::TimeStamp:
        return numeric ? rtl::Variant::date(asDouble(v)) : rtl::Variant(asText(v));
    case FieldType::Boolean:
        return numeric ? rtl::Variant(asDouble(v) != 0) : rtl::Variant(asText(v));
    default:
        return rtl::Variant(asText(v));
    }
}

// A text or the bytes of a blob is what the variant holds whatever the field's type, so
// it moves in.
rtl::Variant fieldValue(SqlValue&& v, FieldType type) {
    if (auto* text = std::get_if<std::string>(&v)) return rtl::Variant(std::move(*text));
    if (auto* blob = std::get_if<Blob>(&v)) return rtl::Variant(std::move(blob->bytes));
    // Only nulls and numbers get here; they own no buffer worth moving, so the copying overload
    // converts them.
    return fieldValue(static_cast<const SqlValue&>(v), type);
}

data::DataPacket packetFromRows(const std::vector<ResultColumn>& columns,
                                const std::vector<std::vector<SqlValue>>& rows) {
    data::DataPacket packet;
    // All fields must be settled before any row is converted, since their types steer the
    // conversion below. Fields and values are matched by position, so two columns of the same name
    // stay apart.
    for (std::size_t i = 0; i < columns.size(); ++i)
        packet.fields.push_back(columns[i].field ? *columns[i].field : fieldOfValues(columns[i].name, rows, i));
    packet.rows.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<rtl::Variant> values;
        values.reserve(row.size());
        for (std::size_t i = 0; i < columns.size(); ++i) values.push_back(fieldValue(row[i], packet.fields[i].type));
        packet.rows.push_back(std::move(values));
    }
    return packet;
}

}  // namespace appserver
