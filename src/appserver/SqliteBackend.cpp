#include "appserver/SqliteBackend.h"

#include <sqlite3.h>

#include <algorithm>

#include "appserver/PacketReader.h"
#include "appserver/SqlText.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

namespace fs = std::filesystem;

// Room for every provider's statement and the texts that the module varies (orders, pay
// forms, payroll types, companies).
constexpr std::size_t kCachedStatements = 128;
constexpr std::size_t kCachedOrderChecks = 256;
// A held read is renewed when older than this, so that a writer of another connection
// waits no longer for it.
constexpr std::chrono::milliseconds kReadMaxAge{500};

}  // namespace

void bindSqlValue(Statement& statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) statement.bindInteger(index, *integer);
    else if (const auto* real = std::get_if<double>(&value)) statement.bindDouble(index, *real);
    else if (const auto* text = std::get_if<std::string>(&value)) statement.bindText(index, *text);
    else if (const auto* blob = std::get_if<Blob>(&value)) statement.bindBlob(index, blob->bytes);
    else statement.bindNull(index);
}

SqliteSqlConnection::SqliteSqlConnection(Database&& owned) : owned_(std::move(owned)), db_(*owned_) {}
SqliteSqlConnection::SqliteSqlConnection(Database& borrowed) : db_(borrowed) {}
// The kept statements go before a connection of our own closes.
SqliteSqlConnection::~SqliteSqlConnection() { statements_.clear(); }

SqlRows SqliteSqlConnection::query(std::string_view sql, const std::vector<SqlValue>& values) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) found = statements_.emplace(std::string(sql), Statement(db_, sql)).first;
    Statement& statement = found->second;
    statement.reset();
    SqlRows rows;
    // A statement is reset as soon as it is read, so that no read stays open on the
    // connection while the next statement writes.
    try {
        for (std::size_t i = 0; i < values.size(); ++i) bindSqlValue(statement, static_cast<int>(i + 1), values[i]);
        const int columns = statement.columnCount();
        for (int c = 0; c < columns; ++c) rows.columns.push_back(statement.columnName(c));
        while (statement.step()) {
            std::vector<SqlValue> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) row.push_back(statement.value(c));
            rows.rows.push_back(std::move(row));
        }
    } catch (...) {
        statement.reset();
        throw;
    }
    statement.reset();
    return rows;
}

void SqliteSqlConnection::begin() {
    const bool savepoint = sqlite3_get_autocommit(db_.handle()) == 0;
    db_.exec(savepoint ? "SAVEPOINT nm_" + std::to_string(savepoints_.size()) : std::string("BEGIN IMMEDIATE"));
    savepoints_.push_back(savepoint);
}

void SqliteSqlConnection::commit() {
    if (savepoints_.empty()) return;
    const bool savepoint = savepoints_.back();
    savepoints_.pop_back();
    db_.exec(savepoint ? "RELEASE nm_" + std::to_string(savepoints_.size()) : std::string("COMMIT"));
}

void SqliteSqlConnection::rollback() noexcept {
    if (savepoints_.empty()) return;
    const bool savepoint = savepoints_.back();
    savepoints_.pop_back();
    const std::string name = "nm_" + std::to_string(savepoints_.size());
    const std::string text = savepoint ? "ROLLBACK TO " + name + "; RELEASE " + name : std::string("ROLLBACK");
    sqlite3_exec(db_.handle(), text.c_str(), nullptr, nullptr, nullptr);
}

SqliteProviderConnection::SqliteProviderConnection(Database readOnly) : db_(std::move(readOnly)) {
    // The dictionary and the limits are read with statements that the guard then forbids.
    dictionary_ = ColumnDictionary(db_);
    guard_ = std::make_unique<QueryGuard>(db_, readRequestLimits(db_));
    statements_ = std::make_unique<StatementCache>(db_, kCachedStatements);
    heldRead_ = std::make_unique<HeldRead>(db_, kReadMaxAge);
}

// The read ends and the kept statements go before the guard and the connection.
SqliteProviderConnection::~SqliteProviderConnection() {
    heldRead_.reset();
    statements_.reset();
}

data::DataPacket SqliteProviderConnection::clientText(std::string_view text, const std::vector<SqlValue>& values) {
    using Kind = QueryError::Kind;
    // The read is begun and ended outside the request, whose authorizer refuses transactions.
    try {
        heldRead_->hold();
        QueryGuard::Request guarded(*guard_, QueryGuard::Source::Client);
        const std::string given(text);
        const std::string& rewritten = orderByResultColumns(given);
        std::optional<StatementCache::Lease> lease;
        try {
            lease.emplace(statements_->get(rewritten));
        } catch (const rtl::EDatabaseError& e) {
            // The guard's authorizer refuses writes in a WITH clause and the like before
            // sqlite3_stmt_readonly could; a refused function or table has a message of its own.
            if (!guarded.denial().empty())
                throw QueryError(rtl::startsWith(guarded.denial(), "la tabla") ? Kind::PrivateTable : Kind::DeniedFunction,
                                 guarded.denial());
            if (sqlite3_errcode(db_.handle()) == SQLITE_AUTH && e.message() == "not authorized")
                throw QueryError(Kind::NotReadOnly, std::string(kNotReadOnlyText));
            throw QueryError(Kind::Invalid, "consulta no válida: " + e.message());
        }
        Statement& statement = lease->statement();
        if (!statement.handle()) throw QueryError(Kind::Invalid, "la consulta está vacía");
        if (!sql::isBlank(statement.tail())) throw QueryError(Kind::Invalid, "solo se admite una sentencia por consulta");
        if (!sqlite3_stmt_readonly(statement.handle())) throw QueryError(Kind::NotReadOnly, std::string(kNotReadOnlyText));
        for (std::size_t i = 0; i < values.size(); ++i) bindSqlValue(statement, static_cast<int>(i + 1), values[i]);
        return read(*lease, nullptr, guarded);
    } catch (...) {
        heldRead_->release();
        throw;
    }
}

data::DataPacket SqliteProviderConnection::serverQuery(std::string_view text, const std::vector<SqlValue>& values,
                                                       const std::vector<data::FieldDef>* declared) {
    try {
        heldRead_->hold();
        QueryGuard::Request guarded(*guard_, QueryGuard::Source::Server);
        StatementCache::Lease lease = statements_->get(text);
        for (std::size_t i = 0; i < values.size(); ++i) bindSqlValue(lease.statement(), static_cast<int>(i + 1), values[i]);
        return read(lease, declared, guarded);
    } catch (...) {
        heldRead_->release();
        throw;
    }
}

data::DataPacket SqliteProviderConnection::read(const StatementCache::Lease& lease,
                                                const std::vector<data::FieldDef>* declared,
                                                const QueryGuard::Request& guarded) {
    AnswerBudget budget(guard_->limits());
    try {
        // The answer's field types are worked out once per statement.
        if (!lease.memo().has_value()) lease.memo() = columnFields(lease.statement(), dictionary_, declared);
        return readPacket(lease.statement(), dictionary_, declared, &budget, std::any_cast<ColumnFields>(&lease.memo()));
    } catch (const ELimitExceeded& e) {
        throw QueryError(QueryError::Kind::RowLimit, e.message());
    } catch (const rtl::EDatabaseError& e) {
        if (guarded.timedOut()) throw QueryError(QueryError::Kind::TimeLimit, guard_->timeLimitText());
        throw QueryError(QueryError::Kind::Failed, "error al leer los datos: " + e.message());
    }
}

// What the check made of a text is kept, so that its body is compiled once; a body that
// does not compile is not kept, since the text's own error comes next.
const std::string& SqliteProviderConnection::orderByResultColumns(const std::string& text) {
    if (auto found = ordered_.find(text); found != ordered_.end()) return found->second;
    if (ordered_.size() >= kCachedOrderChecks) ordered_.clear();
    std::optional<std::string> ordered = orderedText(text);
    if (!ordered) return text;
    return ordered_.emplace(text, std::move(*ordered)).first->second;
}

// Standard SQL resolves the names of an ORDER BY against the result columns; SQLite looks in
// the tables first and finds COD_EMPL of both the contract and the movement table. A text
// whose trailing ORDER BY names result columns is therefore run as a subquery, ordered
// outside by those columns.
std::optional<std::string> SqliteProviderConnection::orderedText(const std::string& text) {
    std::optional<sql::TrailingOrderBy> order = sql::splitTrailingOrderBy(text);
    if (!order) return text;

    std::vector<std::string> columns;
    try {
        ++orderChecks_;
        Statement body(db_, order->body);
        if (!body.handle() || !sql::isBlank(body.tail())) return text;
        for (int i = 0; i < body.columnCount(); ++i) columns.push_back(body.columnName(i));
    } catch (const rtl::EDatabaseError&) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
        for (std::size_t j = i + 1; j < columns.size(); ++j)
            if (rtl::sameText(columns[i], columns[j])) return text;

    bool namesResultColumn = false;
    std::string clause;
    for (const sql::OrderTerm& term : order->terms) {
        auto found = std::find_if(columns.begin(), columns.end(),
                                  [&](const std::string& c) { return rtl::sameText(c, term.name); });
        if (found == columns.end()) return text;
        if (term.qualifier.empty()) namesResultColumn = true;
        if (!clause.empty()) clause += ", ";
        clause += sql::quoteName(*found);
        if (!term.direction.empty()) clause += " " + term.direction;
    }
    if (!namesResultColumn) return text;
    return "SELECT * FROM (\r\n" + order->body + "\r\n) ORDER BY " + clause;
}

Database openSchemaDatabase(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        throw rtl::EDatabaseError("No existe la base de datos del servidor de aplicaciones: " + file.string());
    Database db(file, OpenMode::ReadOnly);
    checkSchemaVersion(file.string(), [&] { return schemaVersion(db); });
    return db;
}

namespace {

class SqliteBackend final : public Backend {
public:
    explicit SqliteBackend(fs::path file) : file_(std::move(file)) {}
    Engine engine() const override { return Engine::SQLite; }
    std::string engineName() const override { return "SQLITE"; }
    std::string databaseName() const override { return file_.filename().string(); }
    std::string serverName() const override { return {}; }
    std::unique_ptr<ProviderConnection> openProviders() override {
        return std::make_unique<SqliteProviderConnection>(openSchemaDatabase(file_));
    }
    std::unique_ptr<SqlConnection> openAccounts() override {
        try {
            return std::make_unique<SqliteSqlConnection>(Database(file_, OpenMode::ReadWrite));
        } catch (const rtl::EDatabaseError&) {
            return std::make_unique<SqliteSqlConnection>(Database(file_, OpenMode::ReadOnly));
        }
    }

private:
    fs::path file_;
};

}  // namespace

std::shared_ptr<Backend> openSqliteBackend(const DatabaseSettings& settings) {
    openSchemaDatabase(settings.file);
    return std::make_shared<SqliteBackend>(settings.file);
}

}  // namespace appserver
