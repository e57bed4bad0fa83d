#pragma once
// The office database on SQLite, the embedded default: one file. Providers run on a
// read-only connection that a QueryGuard keeps (an authorizer, the functions clients may
// call, the time limit); the sign-on reads and writes on a read-write connection of its
// own, or only reads when the file cannot be written.

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "appserver/Backend.h"
#include "appserver/Database.h"
#include "appserver/QueryGuard.h"
#include "appserver/Schema.h"

namespace appserver {

// The server's own statements on SQLite, each prepared once and kept. A transaction begun
// outside any other takes the write lock at once (BEGIN IMMEDIATE), waiting for it as long
// as the busy timeout allows, since one that first read and then wrote would meet "database
// is locked" with no wait; one begun inside another is a savepoint.
class SqliteSqlConnection final : public SqlConnection {
public:
    explicit SqliteSqlConnection(Database&& owned);
    // Borrows a connection that outlives this object.
    explicit SqliteSqlConnection(Database& borrowed);
    ~SqliteSqlConnection() override;

    Engine engine() const override { return Engine::SQLite; }
    bool writable() const override { return db_.mode() != OpenMode::ReadOnly; }
    SqlRows query(std::string_view sql, const std::vector<SqlValue>& values = {}) override;
    void script(std::string_view sql) override { db_.exec(sql); }
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    Database& database() { return db_; }

private:
    std::optional<Database> owned_;
    Database& db_;
    std::map<std::string, Statement, std::less<>> statements_;
    std::vector<bool> savepoints_;  // per open transaction: a savepoint, or the real one
};

class SqliteProviderConnection final : public ProviderConnection {
public:
    // `readOnly` must be a read-only connection; the dictionary is read from it before the
    // guard takes it over.
    explicit SqliteProviderConnection(Database readOnly);
    ~SqliteProviderConnection() override;

    Engine engine() const override { return Engine::SQLite; }
    data::DataPacket clientText(std::string_view text, const std::vector<SqlValue>& values) override;
    data::DataPacket serverQuery(std::string_view text, const std::vector<SqlValue>& values,
                                 const std::vector<data::FieldDef>* declared) override;
    void endRead() noexcept override { heldRead_->release(); }
    // How many texts this connection has compiled (a measure for tests: a text that runs
    // again is not compiled again, its ORDER BY check included).
    std::size_t compilations() const { return statements_->compilations() + orderChecks_; }

private:
    data::DataPacket read(const StatementCache::Lease& lease, const std::vector<data::FieldDef>* declared,
                          const QueryGuard::Request& guarded);
    // The text to run for `text`: a reference to the kept result, or to `text` itself.
    const std::string& orderByResultColumns(const std::string& text);
    std::optional<std::string> orderedText(const std::string& text);

    Database db_;
    ColumnDictionary dictionary_;
    std::unique_ptr<QueryGuard> guard_;
    // Every text is compiled once: the statements, and what the ORDER BY check made of each
    // client text. Consecutive requests share one read transaction.
    std::unique_ptr<StatementCache> statements_;
    std::unordered_map<std::string, std::string> ordered_;
    std::size_t orderChecks_ = 0;
    std::unique_ptr<HeldRead> heldRead_;
};

// Binds a value to a statement's parameter (1-based).
void bindSqlValue(Statement& statement, int index, const SqlValue& value);

// A read-only connection to the file, checked to hold the server's schema; raises
// EDatabaseError naming the file.
Database openSchemaDatabase(const std::filesystem::path& file);

// Checks the file and its schema; raises EDatabaseError.
std::shared_ptr<Backend> openSqliteBackend(const DatabaseSettings& settings);

}  // namespace appserver
