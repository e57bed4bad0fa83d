#pragma once
// The office database on PostgreSQL. Providers run on a connection of the reading role,
// each request in a read-only transaction with a statement timeout, its rows streamed and
// counted against the limits; the sign-on runs on a connection of the writing role.

#include <memory>
#include <optional>

#include "appserver/Backend.h"
#include "appserver/PgConnection.h"
#include "appserver/QueryRules.h"

namespace appserver {

// The server's own statements on PostgreSQL.
class PgSqlConnection final : public SqlConnection {
public:
    explicit PgSqlConnection(PgConnection connection) : db_(std::move(connection)) {}
    Engine engine() const override { return Engine::PostgreSQL; }
    SqlRows query(std::string_view sql, const std::vector<SqlValue>& values = {}) override;
    void script(std::string_view sql) override;
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    PgConnection& connection() { return db_; }

private:
    PgConnection db_;
    int depth_ = 0;
};

class PgProviderConnection final : public ProviderConnection {
public:
    // The limits are read from the database's settings now. The server's own queries that
    // read the sign-on tables, which the reading role cannot, run on a connection of the
    // writing role, made when first needed, in read-only transactions too.
    PgProviderConnection(PgConnection reader, PgConnectOptions accounts);
    Engine engine() const override { return Engine::PostgreSQL; }
    data::DataPacket clientText(std::string_view text, const std::vector<SqlValue>& values) override;
    data::DataPacket serverQuery(std::string_view text, const std::vector<SqlValue>& values,
                                 const std::vector<data::FieldDef>* declared) override;
    const RequestLimits& limits() const { return limits_; }

private:
    data::DataPacket run(PgConnection& db, std::string_view text, const std::vector<SqlValue>& values,
                         const std::vector<data::FieldDef>* declared);
    PgConnection db_;
    PgConnectOptions accountsOptions_;
    std::optional<PgConnection> accounts_;
    RequestLimits limits_;
};

// Connects once with the reading role to check the schema; raises EDatabaseError.
std::shared_ptr<Backend> openPgBackend(const DatabaseSettings& settings);

}  // namespace appserver
