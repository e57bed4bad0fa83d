#pragma once
// Reads the rows of a prepared statement into a data packet. Field types come from the
// declared type of the column that a result column reads (through subqueries too); an
// expression takes the type of a schema column of the same name (RTRIM(C.NOM_EMPL) AS
// NOM_EMPL, SUM(VAL_ACUM) VAL_ACUM), else the storage class of its values.

#include <optional>
#include <string_view>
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

// Steps the statement to its end. With `declared`, the statement must have exactly those
// columns in that order, and the values take those types; a mismatch raises EDatabaseError.
// With `budget`, every row is counted against its limits.
data::DataPacket readPacket(Statement& statement, const ColumnDictionary& dictionary,
                            const std::vector<data::FieldDef>* declared = nullptr,
                            AnswerBudget* budget = nullptr);

}  // namespace appserver
