#pragma once
// The office database on PostgreSQL. Providers run on connections of the reading role,
// each request a read-only transaction under a statement timeout, its statement prepared
// once per connection, its rows streamed and counted against the limits; the sign-on runs on connections of the writing role. The
// connections of each role are shared by every session of a server (PgPool).

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "appserver/Backend.h"
#include "appserver/PgConnection.h"
#include "appserver/QueryRules.h"

namespace appserver {

// Connections of one role that the sessions of a server share: a request takes one while it
// runs and gives it back, so that the database sees as many connections as requests run at
// once rather than one or two for every client. Thread-safe.
class PgPool : public std::enable_shared_from_this<PgPool> {
public:
    // Keeps up to `idle` connections open between requests.
    explicit PgPool(PgConnectOptions options, std::size_t idle = 16);

    // A connection for as long as the lease lives; one that comes back lost, or inside a
    // transaction, is closed rather than kept.
    class Lease {
    public:
        Lease(std::shared_ptr<PgPool> pool, std::unique_ptr<PgConnection> connection)
            : pool_(std::move(pool)), connection_(std::move(connection)) {}
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) noexcept = default;
        ~Lease();
        PgConnection& operator*() const { return *connection_; }
        PgConnection* operator->() const { return connection_.get(); }

    private:
        std::shared_ptr<PgPool> pool_;
        std::unique_ptr<PgConnection> connection_;
    };

    // An idle connection, else a new one; raises PgError when none can be made.
    Lease acquire();
    const PgConnectOptions& options() const { return options_; }

private:
    void release(std::unique_ptr<PgConnection> connection) noexcept;

    PgConnectOptions options_;
    std::size_t keep_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<PgConnection>> idle_;
};

// The server's own statements on PostgreSQL: on a connection of its own, or on one of a
// pool for each statement and for the whole of a transaction.
class PgSqlConnection final : public SqlConnection {
public:
    explicit PgSqlConnection(PgConnection connection) : own_(std::move(connection)) {}
    explicit PgSqlConnection(std::shared_ptr<PgPool> pool) : pool_(std::move(pool)) {}
    Engine engine() const override { return Engine::PostgreSQL; }
    SqlRows query(std::string_view sql, const std::vector<SqlValue>& values = {}) override;
    void script(std::string_view sql) override;
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    // The connection of its own, or the one that the open transaction holds.
    PgConnection& connection();

private:
    template <class F>
    auto onConnection(F&& f);

    std::optional<PgConnection> own_;
    std::shared_ptr<PgPool> pool_;
    std::optional<PgPool::Lease> pinned_;
    int depth_ = 0;
};

class PgProviderConnection final : public ProviderConnection {
public:
    // The limits are read from the database's settings now. The server's own queries that
    // read the sign-on tables, which the reading role cannot, run on a connection of the
    // writing role, in read-only transactions too. A request that finds its connection lost
    // runs once more on a new one: it only reads.
    PgProviderConnection(std::shared_ptr<PgPool> reader, std::shared_ptr<PgPool> accounts);
    Engine engine() const override { return Engine::PostgreSQL; }
    data::DataPacket clientText(std::string_view text, const std::vector<SqlValue>& values) override;
    data::DataPacket serverQuery(std::string_view text, const std::vector<SqlValue>& values,
                                 const std::vector<data::FieldDef>* declared) override;
    const RequestLimits& limits() const { return limits_; }

private:
    enum class ReadOnly { BySession, ByTransaction };
    data::DataPacket run(PgPool& pool, std::string_view text, const std::vector<SqlValue>& values,
                         const std::vector<data::FieldDef>* declared, ReadOnly readOnly = ReadOnly::BySession);
    data::DataPacket runOn(PgConnection& db, std::string_view text, const std::vector<SqlValue>& values,
                           const std::vector<data::FieldDef>* declared, ReadOnly readOnly);
    std::shared_ptr<PgPool> reader_;
    std::shared_ptr<PgPool> accounts_;
    RequestLimits limits_;
};

// Connects once with the reading role to check the schema; raises EDatabaseError.
std::shared_ptr<Backend> openPgBackend(const DatabaseSettings& settings);

}  // namespace appserver
