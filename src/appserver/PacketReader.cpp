#include "appserver/PacketReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "appserver/RowPacket.h"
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

    std::vector<std::vector<SqlValue>> rows;
    while (statement.step()) {
        std::vector<SqlValue> row;
        row.reserve(static_cast<std::size_t>(columns));
        std::int64_t bytes = 0;
        for (int i = 0; i < columns; ++i) {
            row.push_back(statement.value(i));
            bytes += valueBytes(row.back());
        }
        if (budget) budget->addRow(bytes);
        rows.push_back(std::move(row));
    }

    std::vector<ResultColumn> described;
    described.reserve(known.size());
    for (int i = 0; i < columns; ++i) described.push_back({statement.columnName(i), known[i]});
    return packetFromRows(described, rows);
}

}  // namespace appserver
