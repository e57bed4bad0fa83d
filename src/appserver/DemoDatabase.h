#pragma once
// A demo payroll database, in Spanish like a Peruvian payroll: two companies, banks and pension
// funds, earnings, deductions and employer contributions, vacation and subsidy periods, the
// pre-payroll and the accumulated movements of every payroll type and pay form, and the
// sign-on users DEMO (type C), AUDITOR (type A), BLOQUEADO (blocked), SINEMPRESA (no
// companies) and SOLOMENU (only through the suite's menu), all with one password.
// The same options always give the same payroll data; the users' salts come from the
// system's random source, so two files never share a salt or a hash.

#include <cstdint>
#include <filesystem>
#include <string>

#include "appserver/Backend.h"
#include "appserver/Database.h"
#include "appserver/PgSchema.h"
#include "appserver/PasswordHash.h"
#include "rtl/DateTime.h"

namespace appserver {

// The generated months end with this one, so that the output does not depend on the day.
inline constexpr int kDemoLastYear = 2024;
inline constexpr int kDemoLastMonth = 12;
inline constexpr std::string_view kDemoProgram = "KNmTavix";

struct DemoOptions {
    int employees = 40;
    int contractsPerEmployee = 1;  // besides, about one employee in six has one more
    int months = 3;
    std::uint64_t seed = 1;
    std::string password;  // required: there is no built-in password
    // The count of the users' hashes, also written as the server setting ITERACIONES_CLAVE.
    std::uint32_t hashIterations = kDefaultHashIterations;
};

struct DemoSummary {
    int employees = 0;
    int contracts = 0;
    int accumulatedRows = 0;  // NM_ACUMU
    int prePayrollRows = 0;   // NM_PRENO
    rtl::DateTime firstDay = 0;
    rtl::DateTime lastDay = 0;
};

enum class Overwrite { No, Yes };

// Raises rtl::EConvertError naming the first option out of range, or a missing password.
void validate(const DemoOptions& options);

// Writes a new database at `file` through a temporary file beside it, so that a failure
// leaves any earlier file as it was. An existing file raises EFCreateError unless
// `overwrite` is Yes.
DemoSummary writeDemoDatabase(const std::filesystem::path& file, const DemoOptions& options,
                              Overwrite overwrite = Overwrite::No);

// Writes the demo data into a PostgreSQL database as its owner, in one transaction: the
// schema, the rights of the roles (which must exist, see ensurePgRole) and the rows. A
// database that has the suite's tables raises EFCreateError unless `overwrite` is Yes,
// which drops them first.
DemoSummary writeDemoDatabase(const PgConnectOptions& owner, const PgRoles& roles, const DemoOptions& options,
                              Overwrite overwrite = Overwrite::No);

// Fills a database that has the schema and nothing else.
DemoSummary fillDemoDatabase(SqlConnection& db, const DemoOptions& options);
DemoSummary fillDemoDatabase(Database& db, const DemoOptions& options);

}  // namespace appserver
