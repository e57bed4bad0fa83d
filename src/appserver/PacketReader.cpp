#include "appserver/PacketReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

using data::FieldDef;
using data::FieldType;

// Strings without a declared size have the platform's default size of 20.
constexpr int kDefaultStringSize = 20;

int sizeIn(std::string_view type) {
    auto open = type.find('(');
    if (open == std::string_view::npos) return kDefaultStringSize;
    // A declared size beyond the integers stays at the largest one.
    constexpr int kLargest = std::numeric_limits<int>::max();
    int size = 0;
    for (std::size_t i = open + 1; i < type.size() && type[i] >= '0' && type[i] <= '9'; ++i) {
        const int digit = type[i] - '0';
        size = size > (kLargest - digit) / 10 ? kLargest : size * 10 + digit;
    }
    return size > 0 ? size : kDefaultStringSize;
}

struct Raw {
    int storage = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;
};

Raw readRaw(sqlite3_stmt* stmt, int column) {
    Raw raw;
    raw.storage = sqlite3_column_type(stmt, column);
    switch (raw.storage) {
    case SQLITE_INTEGER: raw.integer = sqlite3_column_int64(stmt, column); break;
    case SQLITE_FLOAT: raw.real = sqlite3_column_double(stmt, column); break;
    case SQLITE_TEXT: {
        const unsigned char* text = sqlite3_column_text(stmt, column);
        raw.bytes.assign(reinterpret_cast<const char*>(text),
                         static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
        break;
    }
    case SQLITE_BLOB: {
        const void* blob = sqlite3_column_blob(stmt, column);
        int size = sqlite3_column_bytes(stmt, column);
        if (blob) raw.bytes.assign(static_cast<const char*>(blob), static_cast<std::size_t>(size));
        break;
    }
    default: break;
    }
    return raw;
}

double asDouble(const Raw& raw) {
    if (raw.storage == SQLITE_INTEGER) return static_cast<double>(raw.integer);
    return raw.real;
}

std::string asText(const Raw& raw) {
    if (raw.storage == SQLITE_INTEGER) return std::to_string(raw.integer);
    if (raw.storage == SQLITE_FLOAT) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", raw.real);
        return buffer;
    }
    return raw.bytes;
}

bool isNumeric(const Raw& raw) { return raw.storage == SQLITE_INTEGER || raw.storage == SQLITE_FLOAT; }

// An integral value as the field's integer type; anything that does not fit stays a
// number of its own kind rather than wrapping around.
rtl::Variant integerValue(const Raw& raw, FieldType type) {
    if (raw.storage == SQLITE_FLOAT) {
        // Only whole numbers well inside the 64-bit range convert without loss.
        if (!(raw.real >= -9.0e18 && raw.real <= 9.0e18) || raw.real != std::trunc(raw.real))
            return rtl::Variant(raw.real);
    }
    std::int64_t value = raw.storage == SQLITE_FLOAT ? static_cast<std::int64_t>(raw.real) : raw.integer;
    if (type == FieldType::Smallint && value >= std::numeric_limits<std::int16_t>::min() &&
        value <= std::numeric_limits<std::int16_t>::max())
        return rtl::Variant::smallint(static_cast<std::int16_t>(value));
    if (type != FieldType::Largeint && value >= std::numeric_limits<std::int32_t>::min() &&
        value <= std::numeric_limits<std::int32_t>::max())
        return rtl::Variant(static_cast<std::int32_t>(value));
    return rtl::Variant::integer(rtl::VarType::Int64, value);
}

rtl::Variant toVariant(const Raw& raw, FieldType type) {
    if (raw.storage == SQLITE_NULL) return rtl::Variant::null();
    switch (type) {
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::Largeint:
    case FieldType::AutoInc:
        return isNumeric(raw) ? integerValue(raw, type) : rtl::Variant(raw.bytes);
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD:
    case FieldType::FMTBcd:
        return isNumeric(raw) ? rtl::Variant(asDouble(raw)) : rtl::Variant(raw.bytes);
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
    case FieldType::TimeStamp:
        return isNumeric(raw) ? rtl::Variant::date(asDouble(raw)) : rtl::Variant(raw.bytes);
    case FieldType::Boolean:
        return isNumeric(raw) ? rtl::Variant(asDouble(raw) != 0) : rtl::Variant(raw.bytes);
    default:
        return rtl::Variant(asText(raw));
    }
}

// The type that a result column of unknown declaration takes from its values.
FieldDef fieldFromValues(const std::string& name, const std::vector<std::vector<Raw>>& rows,
                         std::size_t column) {
    FieldDef def;
    def.name = name;
    def.type = FieldType::String;
    def.size = 0;
    int storage = SQLITE_NULL;
    for (const auto& row : rows) {
        const Raw& raw = row[column];
        if (raw.storage == SQLITE_NULL) continue;
        if (storage == SQLITE_NULL || (storage == SQLITE_INTEGER && raw.storage == SQLITE_FLOAT))
            storage = raw.storage;
        if (raw.storage == SQLITE_TEXT)
            def.size = std::max(def.size, static_cast<int>(rtl::charCount(raw.bytes)));
    }
    switch (storage) {
    case SQLITE_INTEGER: def.type = FieldType::Integer; def.size = 0; break;
    case SQLITE_FLOAT: def.type = FieldType::Float; def.size = 0; break;
    case SQLITE_BLOB: def.type = FieldType::Blob; def.size = 0; break;
    default: def.size = std::max(def.size, storage == SQLITE_NULL ? kDefaultStringSize : 1); break;
    }
    return def;
}

}  // namespace

std::optional<FieldDef> fieldForDeclaredType(std::string_view name, std::string_view declaredType,
                                             bool notNull) {
    std::string type = rtl::upperCase(rtl::trim(declaredType));
    FieldDef def;
    def.name = std::string(name);
    def.required = notNull;
    auto is = [&](std::string_view word) { return rtl::startsWith(type, word); };
    if (is("SMALLINT")) {
        def.type = FieldType::Smallint;
    } else if (is("BIGINT")) {
        def.type = FieldType::Largeint;
    } else if (is("INTEGER") || is("INT")) {
        def.type = FieldType::Integer;
    } else if (is("FLOAT") || is("REAL") || is("DOUBLE") || is("NUMERIC") || is("DECIMAL")) {
        def.type = FieldType::Float;
    } else if (is("DATETIME") || is("TIMESTAMP")) {
        def.type = FieldType::DateTime;
    } else if (is("DATE")) {
        def.type = FieldType::Date;
    } else if (is("VARCHAR") || is("NVARCHAR") || is("VARCHAR2")) {
        def.type = FieldType::String;
        def.size = sizeIn(type);
    } else if (is("CHAR") || is("NCHAR")) {
        def.type = FieldType::String;
        def.size = sizeIn(type);
        def.fixedChar = true;
    } else if (is("TEXT") || is("CLOB")) {
        def.type = FieldType::Memo;
    } else if (is("BLOB")) {
        def.type = FieldType::Blob;
    } else if (is("BOOLEAN")) {
        def.type = FieldType::Boolean;
    } else {
        return std::nullopt;
    }
    return def;
}

data::DataPacket readPacket(Statement& statement, const ColumnDictionary& dictionary,
                            const std::vector<FieldDef>* declared, AnswerBudget* budget) {
    sqlite3_stmt* stmt = statement.handle();
    const int columns = statement.columnCount();
    data::DataPacket packet;

    std::vector<std::optional<FieldDef>> known(static_cast<std::size_t>(columns));
    if (declared) {
        if (declared->size() != static_cast<std::size_t>(columns))
            throw rtl::EDatabaseError("la consulta del servidor no coincide con sus campos");
        for (int i = 0; i < columns; ++i) known[i] = (*declared)[i];
    } else {
        for (int i = 0; i < columns; ++i) {
            std::string name = statement.columnName(i);
            const char* table = sqlite3_column_table_name(stmt, i);
            const char* origin = sqlite3_column_origin_name(stmt, i);
            const ColumnInfo* info = table && origin ? dictionary.find(table, origin) : nullptr;
            if (info) {
                known[i] = fieldForDeclaredType(name, info->declaredType, info->notNull);
            } else if (const char* declaredType = sqlite3_column_decltype(stmt, i)) {
                known[i] = fieldForDeclaredType(name, declaredType, false);
            }
            if (!known[i]) {
                if (const ColumnInfo* same = dictionary.findByName(name))
                    known[i] = fieldForDeclaredType(name, same->declaredType, false);
            }
        }
    }

    std::vector<std::vector<Raw>> rows;
    while (statement.step()) {
        std::vector<Raw> row;
        row.reserve(static_cast<std::size_t>(columns));
        std::int64_t bytes = 0;
        for (int i = 0; i < columns; ++i) {
            row.push_back(readRaw(stmt, i));
            bytes += static_cast<std::int64_t>(sizeof(Raw) + row.back().bytes.size());
        }
        if (budget) budget->addRow(bytes);
        rows.push_back(std::move(row));
    }

    for (int i = 0; i < columns; ++i)
        packet.fields.push_back(known[i] ? *known[i]
                                         : fieldFromValues(statement.columnName(i), rows,
                                                           static_cast<std::size_t>(i)));

    packet.rows.reserve(rows.size());
    for (const auto& row : rows) {
        std::vector<rtl::Variant> values;
        values.reserve(row.size());
        for (int i = 0; i < columns; ++i) values.push_back(toVariant(row[i], packet.fields[i].type));
        packet.rows.push_back(std::move(values));
    }
    return packet;
}

}  // namespace appserver
