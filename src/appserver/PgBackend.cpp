/*
 * Runs the application's SQL on PostgreSQL through two pools of connections, one for each database
 * role. A provider request leases a connection, makes it read-only under a time limit, streams the
 * rows into memory against a budget, finds the columns' types in the schema dictionary and leaves
 * as a data packet; errors raised while its statement runs become QueryError. PgSqlConnection
 * serves the other statements and nests transactions, holding one leased connection from the
 * outermost begin to its end. openPgBackend checks the schema on a separate connection before the
 * pools are made.
 */
#include "appserver/PgBackend.h"

#include <libpq-fe.h>

#include "appserver/PacketReader.h"
#include "appserver/PgSchema.h"
#include "appserver/RowPacket.h"
#include "appserver/Schema.h"
#include "appserver/SqlText.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

// A text literal written E'...' reads backslash escapes, which the server's reading of
// texts (SqlText.h) does not follow; a client has no need of one.
bool hasEscapeString(std::string_view text) {
    // Looks for a text token that touches the word before it, where that word ends in e or E: E'a'
    // counts, while LIKE 'a', with its space, does not.
    const std::vector<sql::Token> tokens = sql::tokenize(text);
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const sql::Token& t = tokens[i];
        const sql::Token& before = tokens[i - 1];
        if (t.kind == sql::Token::Kind::String && before.kind == sql::Token::Kind::Word && before.end == t.begin &&
            (text[before.end - 1] == 'e' || text[before.end - 1] == 'E'))
            return true;
    }
    return false;
}

// Any word spelled like a private table counts, even an alias or a column; a match only changes
// the role on which serverQuery runs the text.
bool readsPrivateTable(std::string_view text) {
    for (const sql::Token& t : sql::tokenize(text)) {
        if (t.kind != sql::Token::Kind::Word) continue;
        if (isPrivateTable(text.substr(t.begin, t.end - t.begin))) return true;
    }
    return false;
}

// The order of the tests matters: PostgreSQL's code for insufficient privilege, 42501, belongs to
// class 42, so it must be taken before the general test for that class. An error without a code,
// such as a broken connection, falls through to Failed.
QueryError classify(const PgError& e, const RequestLimits& limits) {
    using Kind = QueryError::Kind;
    const std::string& state = e.sqlState();
    if (state == kSqlStateInsufficientPrivilege) {
        // "permission denied for table gn_clave": the reading role has no right to it.
        for (std::string_view prefix : {"permission denied for table ", "permission denied for relation "})
            if (rtl::startsWith(e.message(), prefix))
                return QueryError(Kind::PrivateTable, privateTableText(e.message().substr(prefix.size())));
        return QueryError(Kind::NotReadOnly, std::string(kNotReadOnlyText));
    }
    if (state == kSqlStateReadOnlyTransaction) return QueryError(Kind::NotReadOnly, std::string(kNotReadOnlyText));
    if (state == kSqlStateQueryCanceled) return QueryError(Kind::TimeLimit, timeLimitText(limits));
    // Class 42 (syntax and access rules) and 0A (not supported): refused before running.
    if (rtl::startsWith(state, "42") || rtl::startsWith(state, "0A"))
        return QueryError(Kind::Invalid, "consulta no válida: " + e.message());
    return QueryError(Kind::Failed, "error al leer los datos: " + e.message());
}

}  // namespace

// Opens nothing yet. `idle` limits the connections kept between requests, not those in use at
// once.
PgPool::PgPool(PgConnectOptions options, std::size_t idle) : options_(std::move(options)), keep_(idle) {}

// A lease that has been moved from holds null pointers and gives nothing back. The shared pointer
// keeps the pool alive until the connection is returned.
PgPool::Lease::~Lease() {
    if (pool_ && connection_) pool_->release(std::move(connection_));
}

PgPool::Lease PgPool::acquire() {
    std::unique_ptr<PgConnection> connection;
    {
        // The lock covers only the list. Reconnecting and connecting wait on the network and
        // happen after it is freed, so one slow connection does not hold up the other requests.
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            connection = std::move(idle_.back());
            idle_.pop_back();
        }
    }
    if (!connection || !connection->reconnectIfLost()) connection = std::make_unique<PgConnection>(options_);
    // shared_from_this needs the pool to be owned by a shared_ptr; a pool on the stack would throw
    // here.
    return Lease(shared_from_this(), std::move(connection));
}

void PgPool::release(std::unique_ptr<PgConnection> connection) noexcept {
    // Without this test the next request could begin inside somebody else's transaction.
    if (connection->lost() || !connection->idle()) return;
    std::lock_guard lock(mutex_);
    if (idle_.size() < keep_) idle_.push_back(std::move(connection));
    // Otherwise it closes as it goes out of scope.
}

// Runs `f` on the connection of its own, else on the transaction's, else on one leased for this
// call alone. In the last case the lease ends as `f` returns, so the result must not refer to the
// connection, and the next call may run on a different one.
template <class F>
auto PgSqlConnection::onConnection(F&& f) {
    if (own_) {
        // Outside a transaction a lost connection is made again; inside one, the failure stands.
        if (depth_ == 0) own_->reconnectIfLost();
        return f(*own_);
    }
    if (pinned_) return f(**pinned_);
    PgPool::Lease lease = pool_->acquire();
    return f(*lease);
}

PgConnection& PgSqlConnection::connection() {
    if (own_) return *own_;
    if (!pinned_) throw rtl::EDatabaseError("no hay una transacción abierta");
    return **pinned_;
}

SqlRows PgSqlConnection::query(std::string_view sql, const std::vector<SqlValue>& values) {
    return onConnection([&](PgConnection& db) {
        // The cells are copied into plain rows because the PostgreSQL result ends with this
        // function. The column names are filled in even when there are no rows.
        PgResult result = db.execPrepared(dollarParameters(sql), values);
        SqlRows rows;
        for (int c = 0; c < result.columnCount(); ++c) rows.columns.push_back(result.columnName(c));
        rows.rows.reserve(static_cast<std::size_t>(result.rowCount()));
        for (int r = 0; r < result.rowCount(); ++r) {
            std::vector<SqlValue> row;
            row.reserve(rows.columns.size());
            for (int c = 0; c < result.columnCount(); ++c) row.push_back(result.value(r, c));
            rows.rows.push_back(std::move(row));
        }
        return rows;
    });
}

void PgSqlConnection::script(std::string_view sql) {
    onConnection([&](PgConnection& db) {
        db.exec(sql);
        return 0;
    });
}

// Level 0 opens a real transaction and deeper levels open savepoints: two calls send BEGIN and
// SAVEPOINT nm_1. The depth rises only once the statement has succeeded, so a failed begin needs
// no rollback.
void PgSqlConnection::begin() {
    // Pinned before the statement is sent, because connection() looks for it there and the whole
    // transaction must stay on one connection.
    if (depth_ == 0 && pool_) pinned_.emplace(pool_->acquire());
    try {
        connection().exec(depth_ == 0 ? std::string("BEGIN") : "SAVEPOINT nm_" + std::to_string(depth_));
    } catch (...) {
        if (depth_ == 0) pinned_.reset();
        throw;
    }
    ++depth_;
}

void PgSqlConnection::commit() {
    if (depth_ == 0) return;
    // Lowered first so that the number matches the one begin() used: from depth 2, RELEASE nm_1 is
    // sent; from depth 1, COMMIT. If the outermost COMMIT fails the level is closed all the same,
    // and a later rollback() does nothing.
    --depth_;
    try {
        connection().exec(depth_ == 0 ? std::string("COMMIT") : "RELEASE nm_" + std::to_string(depth_));
    } catch (...) {
        if (depth_ == 0) pinned_.reset();
        throw;
    }
    if (depth_ == 0) pinned_.reset();
}

// ROLLBACK TO undoes the work but leaves the savepoint standing, so a RELEASE follows to remove
// it. A database error is swallowed, as this runs while other failures are being handled; a pooled
// connection left inside a transaction is then closed by the pool when the lease ends.
void PgSqlConnection::rollback() noexcept {
    if (depth_ == 0) return;
    --depth_;
    try {
        if (depth_ == 0)
            connection().exec("ROLLBACK");
        else
            connection().exec("ROLLBACK TO nm_" + std::to_string(depth_) + "; RELEASE nm_" + std::to_string(depth_));
    } catch (const rtl::EDatabaseError&) {
    }
    if (depth_ == 0) pinned_.reset();
}

PgProviderConnection::PgProviderConnection(std::shared_ptr<PgPool> reader, std::shared_ptr<PgPool> accounts)
    : reader_(std::move(reader)), accounts_(std::move(accounts)) {
    PgPool::Lease db = reader_->acquire();
    limits_ = requestLimits([&](std::string_view name) -> std::optional<std::string> {
        PgResult r = db->execPrepared("SELECT VAL_PARA FROM GN_PARSV WHERE NOM_PARA = $1", {std::string(name)});
        // A missing setting and a null one look the same to requestLimits. The value is copied
        // because the text belongs to `r`.
        if (r.rowCount() == 0 || r.isNull(0, 0)) return std::nullopt;
        return std::string(r.text(0, 0));
    });
}

data::DataPacket PgProviderConnection::clientText(std::string_view text, const std::vector<SqlValue>& values) {
    // Tested before the function names are read: a backslash before a quote would make the
    // tokenizer and the server disagree about where the text ends.
    if (hasEscapeString(text))
        throw QueryError(QueryError::Kind::Invalid, "consulta no válida: no se admiten textos con escapes (E'...')");
    // The same functions as on SQLite, whose authorizer judges each call; here the text's
    // calls are read before the server sees it, and the role's rights do the rest.
    for (const std::string& name : sql::calledFunctions(text))
        if (!allowedFunction(name))
            throw QueryError(QueryError::Kind::DeniedFunction, deniedFunctionText(name));
    return run(*reader_, text, values, nullptr);
}

data::DataPacket PgProviderConnection::serverQuery(std::string_view text, const std::vector<SqlValue>& values,
                                                   const std::vector<data::FieldDef>* declared) {
    // This pool also serves statements that write, so its connections must not be left read-only
    // for the whole session; the restriction goes on the transaction instead.
    if (readsPrivateTable(text)) return run(*accounts_, text, values, declared, ReadOnly::ByTransaction);
    return run(*reader_, text, values, declared);
}

data::DataPacket PgProviderConnection::run(PgPool& pool, std::string_view text, const std::vector<SqlValue>& values,
                                           const std::vector<data::FieldDef>* declared, ReadOnly readOnly) {
    // Only a first failure that also lost the connection is tried again; a timeout or a syntax
    // error leaves the connection standing and is thrown at once. `continue` ends the lease, so
    // the dead connection is dropped before another is acquired, and the rows gathered so far
    // vanish with runOn's locals.
    for (int attempt = 0;; ++attempt) {
        PgPool::Lease db = pool.acquire();
        try {
            return runOn(*db, text, values, declared, readOnly);
        } catch (const QueryError&) {
            if (attempt == 0 && db->lost()) continue;
            throw;
        }
    }
}

// The order is fixed: describe the columns from the first result, gather the rows, end the
// transaction, resolve the column types, then build the packet. A failure on the way rolls back
// before it is thrown, so that the connection can return to its pool.
data::DataPacket PgProviderConnection::runOn(PgConnection& db, std::string_view text,
                                             const std::vector<SqlValue>& values,
                                             const std::vector<data::FieldDef>* declared, ReadOnly readOnly) {
    const ColumnDictionary& dictionary = schemaDictionary();
    std::vector<ResultColumn> columns;
    std::vector<std::vector<SqlValue>> rows;
    AnswerBudget budget(limits_);
    bool described = false;

    // The columns' origins are read from the first result; their names are looked up only
    // after the rows, since a statement sent while rows stream in would drop the rest.
    struct Origin {
        unsigned table = 0;
        int column = 0;
    };
    std::vector<Origin> origins;
    auto describe = [&](const PgResult& r) {
        described = true;
        const int n = r.columnCount();
        if (declared) {
            // Declared fields are matched to the columns by position alone, so the counts must
            // agree.
            if (static_cast<std::size_t>(n) != declared->size())
                throw QueryError(QueryError::Kind::Failed,
                                 "error al leer los datos: la consulta del servidor no coincide con sus campos");
            for (const data::FieldDef& f : *declared) columns.push_back({f.name, f});
            return;
        }
        for (int c = 0; c < n; ++c) {
            // Unquoted names come back in lower case; the schema spells them in capitals.
            columns.push_back({rtl::upperCase(r.columnName(c)), std::nullopt});
            origins.push_back({r.tableOid(c), r.tableColumn(c)});
        }
    };
    // A column that comes straight from a table takes the type and null rule of its origin. A
    // computed one has table 0 and is looked up by name, always as nullable, since an expression
    // may give null even over a column that does not. With declared fields `origins` is empty and
    // nothing happens here.
    auto resolve = [&] {
        for (std::size_t c = 0; c < origins.size(); ++c) {
            ResultColumn& column = columns[c];
            if (origins[c].table) {
                const ColumnInfo* info = dictionary.find(db.tableName(origins[c].table),
                                                         db.columnName(origins[c].table, origins[c].column));
                if (info) column.field = fieldForDeclaredType(column.name, info->declaredType, info->notNull);
            }
            if (!column.field)
                if (const ColumnInfo* same = dictionary.findByName(column.name))
                    column.field = fieldForDeclaredType(column.name, same->declaredType, false);
        }
    };

    auto rollback = [&] {
        // A failed statement outside a transaction leaves nothing to undo. An error from ROLLBACK
        // itself is dropped so that the first failure is the one reported.
        if (!db.idle()) try {
                db.exec("ROLLBACK");
            } catch (const rtl::EDatabaseError&) {
            }
    };
    // PostgreSQL reads a bare number here as milliseconds.
    const std::string timeout = std::to_string(limits_.time.count());
    // The reading role's connections read only, in every transaction of their session (one
    // statement each), and time every statement: a client's text can change neither, since
    // it can neither SET nor call set_config. The writing role's connections do so for the
    // request's own transaction.
    const bool ownTransaction = readOnly == ReadOnly::ByTransaction;
    try {
        // SET LOCAL ends with the transaction, so the connection goes back to its pool without
        // this request's time limit.
        if (ownTransaction)
            db.exec("BEGIN READ ONLY; SET LOCAL statement_timeout = " + timeout);
        else
            db.applySession("SET default_transaction_read_only = on; SET statement_timeout = " + timeout);
        db.stream(dollarParameters(text), values, [&](const PgResult& r) {
            if (!described) describe(r);
            // Each streamed result holds one row, hence the fixed row 0 below, and a last one
            // holds none. That last one still names the columns, so an answer without rows is
            // described too.
            if (r.rowCount() == 0) return true;
            std::vector<SqlValue> row;
            row.reserve(columns.size());
            std::int64_t bytes = 0;
            for (int c = 0; c < r.columnCount(); ++c) {
                row.push_back(r.value(0, c));
                bytes += valueBytes(row.back());
            }
            // A budget overrun leaves the callback as ELimitExceeded; stream() then cancels the
            // statement and clears the connection before the handler below turns it into RowLimit.
            budget.addRow(bytes);
            rows.push_back(std::move(row));
            return true;
        }, PgConnection::Plan::Kept);
        if (ownTransaction) db.exec("COMMIT");
        resolve();
    } catch (const PgError& e) {
        rollback();
        throw classify(e, limits_);
    } catch (const ELimitExceeded& e) {
        rollback();
        throw QueryError(QueryError::Kind::RowLimit, e.message());
    } catch (...) {
        rollback();
        throw;
    }
    return packetFromRows(columns, rows);
}

namespace {

// Everything opened from here shares the same two pools, so idle connections pass from one session
// to another. Providers get both roles; the accounts connection gets only the writing one.
class PgBackend final : public Backend {
public:
    explicit PgBackend(DatabaseSettings settings)
        : settings_(std::move(settings)),
          reader_(std::make_shared<PgPool>(settings_.reader)),
          writer_(std::make_shared<PgPool>(settings_.writer)) {}
    Engine engine() const override { return Engine::PostgreSQL; }
    std::string engineName() const override { return "PG"; }
    std::string databaseName() const override { return settings_.reader.database; }
    std::string serverName() const override {
        // With no host given, libpq uses its local default, which is shown as localhost.
        return settings_.reader.host.empty() ? std::string("localhost") : settings_.reader.host;
    }
    std::unique_ptr<ProviderConnection> openProviders() override {
        return std::make_unique<PgProviderConnection>(reader_, writer_);
    }
    std::unique_ptr<SqlConnection> openAccounts() override {
        return std::make_unique<PgSqlConnection>(writer_);
    }

private:
    DatabaseSettings settings_;
    std::shared_ptr<PgPool> reader_;
    std::shared_ptr<PgPool> writer_;
};

}  // namespace

std::shared_ptr<Backend> openPgBackend(const DatabaseSettings& settings) {
    // Lives only for the check and closes on return; the pools start empty and connect when first
    // used.
    PgConnection probe(settings.reader);
    checkSchemaVersion(settings.reader.database, [&] { return pgSchemaVersion(probe); });
    return std::make_shared<PgBackend>(settings);
}

}  // namespace appserver
