#pragma once
// The suite's database on SQLite: payroll tables under the names that the clients' query
// texts use, the tables behind the server's own lookups, and the sign-on tables.
// Dates are REAL day counts since 30 December 1899 (the platform's date-time), so that the
// clients' date parameters compare with BETWEEN as they do on the suite's engines. Column
// types are declared in the suite's vocabulary (SMALLINT, INTEGER, FLOAT, DATETIME, CHAR(n),
// VARCHAR(n), BLOB) since the answers' field types are read from them.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/Database.h"

namespace appserver {

inline constexpr int kSchemaVersion = 1;

// Creates every table and index and records the schema version; the database must be empty.
void createSchema(Database& db);

// The version recorded in the database; 0 when it has no version table.
int schemaVersion(const Database& db);

// Raises EDatabaseError naming `database` when `readVersion` fails or reads a version other
// than kSchemaVersion; each engine reads its own.
void checkSchemaVersion(const std::string& database, const std::function<int()>& readVersion);

// The sign-on tables (users, rights, user companies, passwords) and the session logs: a
// client's query never reads them.
const std::vector<std::string>& privateTables();
// Whether the name, compared without regard to case, is one of the private tables.
bool isPrivateTable(std::string_view name);

// The n of a declared type such as CHAR(n) or VARCHAR(n), the largest integer when it is
// larger; 0 when the type gives none.
int declaredSize(std::string_view declaredType);

struct ColumnInfo {
    std::string table;
    std::string declaredType;
    bool notNull = false;
};

// Declared types of every column, read once from the database.
class ColumnDictionary {
public:
    ColumnDictionary() = default;
    explicit ColumnDictionary(const Database& db);

    // The column of a table; null when there is none.
    const ColumnInfo* find(std::string_view table, std::string_view column) const;
    // The characters of a CHAR(n) or VARCHAR(n) column; 0 for other columns and unknown ones.
    std::size_t textSize(std::string_view table, std::string_view column) const;
    // The text cut to the column's size, in characters.
    std::string fit(std::string_view table, std::string_view column, std::string_view text) const;
    // A column of that name in the first table that has one, in the schema's order.
    const ColumnInfo* findByName(std::string_view column) const;

private:
    std::map<std::string, std::vector<ColumnInfo>> byColumn_;  // upper-cased column name
};

// The declared types of the schema's columns, made once from the schema itself: the field
// types of every engine's answers and the sizes that stored texts are cut to.
const ColumnDictionary& schemaDictionary();

}  // namespace appserver
