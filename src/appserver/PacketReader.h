#pragma once
// Reads the rows of a prepared statement into a data packet. Field types come from the
// declared type of the column that a result column reads (through subqueries too); an
// expression takes the type of a schema column of the same name (RTRIM(C.NOM_EMPL) AS
// NOM_EMPL, SUM(VAL_ACUM) VAL_ACUM), else the storage class of its values.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "appserver/Database.h"
#include "appserver/QueryGuard.h"
#include "appserver/Schema.h"
#include "data/DataPacket.h"

namespace appserver {

// The field definition for a declared column type (SMALLINT, INTEGER, FLOAT, REAL, DATETIME,
// DATE, VARCHAR(n), CHAR(n), TEXT, BLOB); nullopt for a type that says nothing.
std::optional<data::FieldDef> fieldForDeclaredType(std::string_view name,
                                                   std::string_view declaredType, bool notNull);

// The fields that a statement's columns take from the schema, or `declared` (which must have
// exactly the statement's columns, in order; a mismatch raises EDatabaseError); the columns
// that take their type from their values are listed apart. Worked out once per prepared
// statement, it stays true for as long as the statement does.
struct ColumnFields {
    std::vector<std::optional<data::FieldDef>> known;
    std::vector<std::pair<int, std::string>> unknown;  // column and name
};
ColumnFields columnFields(Statement& statement, const ColumnDictionary& dictionary,
                          const std::vector<data::FieldDef>* declared = nullptr);

// Steps the statement to its end. With `budget`, every row is counted against its limits;
// `fields`, when given, are the statement's columnFields.
data::DataPacket readPacket(Statement& statement, const ColumnDictionary& dictionary,
                            const std::vector<data::FieldDef>* declared = nullptr,
                            AnswerBudget* budget = nullptr, const ColumnFields* fields = nullptr);

}  // namespace appserver
