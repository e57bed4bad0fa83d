#pragma once
// The suite's database on PostgreSQL: the very tables, columns and indexes of the SQLite
// schema (Schema.h), read from an SQLite database made in memory, so that the two never
// drift apart; and the two roles through which the application servers reach it.
//
// Types: dates and floating numbers are double precision (dates as day counts since 30
// December 1899, like on SQLite, so that the clients' date parameters compare alike);
// texts are unbounded varchar, kept without padding, since SQLite neither pads nor cuts
// them; binary values are bytea. The declared types of the answers' fields come from the
// schema's dictionary (schemaDictionary in Schema.h), so both engines answer the same fields.
//
// Roles: the reader runs the clients' texts: SELECT on every table but the private ones,
// read-only transactions by default. The writer runs the sign-on: it reads the sign-on
// tables and adds sessions and exits (and replaces a password hash).

#include <string>
#include <string_view>

#include "appserver/PgConnection.h"
#include "appserver/Schema.h"

namespace appserver {

struct PgRoles {
    std::string reader;
    std::string writer;
};

// The statements that create the schema, in order (tables, then indexes, then the version).
std::string pgSchemaText();

// The statements that create the schema and grant the roles their rights, for a database
// that holds none of the suite's tables; the roles must exist (see ensurePgRole). The
// caller runs them in a transaction of its own.
std::string pgCreateScript(const PgConnection& owner, const PgRoles& roles);
// Creates the schema in one transaction.
void createPgSchema(PgConnection& owner, const PgRoles& roles);

// The statements that drop every table of the suite (for replacing a demo database).
std::string pgDropScript();

// The version recorded in the database; 0 when it has no version table.
int pgSchemaVersion(PgConnection& db);

// Creates a login role when there is none of that name. With a password, the role's
// password is set from a verifier computed here, so that the password itself never reaches
// the server's statement log.
void ensurePgRole(PgConnection& owner, std::string_view role, std::string_view password);

}  // namespace appserver
