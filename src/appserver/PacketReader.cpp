/*
 * Turns the rows of an SQLite statement into a packet in two stages. columnFields settles the type
 * of each column it can from the schema and lists the rest; readPacket then converts the settled
 * columns row by row and holds back the others until the last row has shown which type fits their
 * values. A caller may keep the ColumnFields and pass it in again, which spares the lookup on
 * later runs.
 */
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

int sizeIn(std::string_view type) {
    const int size = declaredSize(type);
    return size > 0 ? size : kDefaultStringSize;
}

}  // namespace

// Matches by prefix on the trimmed upper-case type, so the order of the tests counts: DATETIME
// must be tried before DATE, with which it also starts. A length stays in the text for sizeIn:
// varchar(30) is matched as VARCHAR(30) and becomes a String field.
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

ColumnFields columnFields(Statement& statement, const ColumnDictionary& dictionary,
                          const std::vector<FieldDef>* declared) {
    sqlite3_stmt* stmt = statement.handle();
    const int columns = statement.columnCount();
    ColumnFields fields;
    fields.known.resize(static_cast<std::size_t>(columns));
    if (declared) {
        if (declared->size() != static_cast<std::size_t>(columns))
            throw rtl::EDatabaseError("la consulta del servidor no coincide con sus campos");
        for (int i = 0; i < columns; ++i) fields.known[i] = (*declared)[i];
        return fields;
    }
    for (int i = 0; i < columns; ++i) {
        std::string name = statement.columnName(i);
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        // SQLite gives no table or origin for an expression, so such a column skips the exact
        // lookup. Only an exact match passes notNull on, since an expression may be null where the
        // column of its name may not.
        const ColumnInfo* info = table && origin ? dictionary.find(table, origin) : nullptr;
        if (info) {
            fields.known[i] = fieldForDeclaredType(name, info->declaredType, info->notNull);
        } else if (const char* declaredType = sqlite3_column_decltype(stmt, i)) {
            fields.known[i] = fieldForDeclaredType(name, declaredType, false);
        }
        if (!fields.known[i]) {
            // Also reached when a declared type was found but not recognised, not just for
            // expressions.
            if (const ColumnInfo* same = dictionary.findByName(name))
                fields.known[i] = fieldForDeclaredType(name, same->declaredType, false);
        }
        if (!fields.known[i]) fields.unknown.emplace_back(i, std::move(name));
    }
    return fields;
}

// Values of a known type go into the packet as they are read; only the columns that take
// their type from their values wait for the last row, and so do the rows that hold them.
data::DataPacket readPacket(Statement& statement, const ColumnDictionary& dictionary,
                            const std::vector<FieldDef>* declared, AnswerBudget* budget,
                            const ColumnFields* fields) {
    std::optional<ColumnFields> derived;
    // derived owns the fields worked out here, so the pointer stays valid to the end of the
    // function.
    if (!fields) fields = &derived.emplace(columnFields(statement, dictionary, declared));
    const int columns = statement.columnCount();
    const std::vector<std::optional<FieldDef>>& known = fields->known;
    // known is indexed by column below; fields made for fewer columns would be read past their
    // end.
    if (known.size() != static_cast<std::size_t>(columns)) throw rtl::EDatabaseError("la consulta cambió de columnas");

    data::DataPacket packet;
    const bool typedByValues = !fields->unknown.empty();
    std::vector<std::vector<rtl::Variant>> waiting;  // the rows, while some columns wait
    std::vector<std::vector<SqlValue>> pending;      // per row, the columns of no declared type
    std::vector<rtl::Variant> values(static_cast<std::size_t>(columns));
    while (statement.step()) {
        std::vector<SqlValue> later;
        later.reserve(fields->unknown.size());
        std::int64_t bytes = 0;
        for (int i = 0; i < columns; ++i) {
            SqlValue value = statement.value(i);
            bytes += valueBytes(value);
            if (known[i]) values[i] = fieldValue(std::move(value), known[i]->type);
            else later.push_back(std::move(value));
        }
        // Counted before the row is stored, so a row that breaks a limit is not added.
        if (budget) budget->addRow(bytes);
        if (typedByValues) {
            // A copy, since values is refilled for the next row; the columns still waiting hold a
            // placeholder until the loop below.
            waiting.push_back(values);
            pending.push_back(std::move(later));
        } else {
            packet.rows.push_back(values);
        }
    }

    packet.fields.resize(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i)
        if (known[i]) packet.fields[i] = *known[i];
    // The held-back values and unknown both follow column order, so k means the same column in
    // both: with unknown columns 1 and 3, pending[r][1] goes to waiting[r][3]. The type is chosen
    // from all rows before their values are moved out, and a result without rows still gets its
    // fields.
    for (std::size_t k = 0; k < fields->unknown.size(); ++k) {
        const auto& [column, name] = fields->unknown[k];
        FieldDef def = fieldOfValues(name, pending, k);
        for (std::size_t r = 0; r < pending.size(); ++r)
            waiting[r][static_cast<std::size_t>(column)] = fieldValue(std::move(pending[r][k]), def.type);
        packet.fields[static_cast<std::size_t>(column)] = std::move(def);
    }
    if (typedByValues) packet.rows = waiting;
    return packet;
}

}  // namespace appserver
