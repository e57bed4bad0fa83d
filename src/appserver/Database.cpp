/*
 * Wraps SQLite's C interface so that destructors free connections and statements, and failed calls
 * surface as EDatabaseError wherever throwing is possible. A Statement is compiled on a Database's
 * connection, then bound, stepped and read, and reset before it is used again. StatementCache
 * saves recompiling texts seen recently, Transaction brackets writes in a savepoint, and HeldRead
 * keeps one read transaction open across calls until it grows too old.
 */
#include "appserver/Database.h"

#include <sqlite3.h>

#include <utility>

#include "rtl/Exceptions.h"

namespace appserver {

Database::Database(const std::filesystem::path& file, OpenMode mode) : file_(file), mode_(mode) {
    // NOMUTEX leaves the connection without a lock of its own, so two threads must not use it at
    // the same time.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case OpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    }
    int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the message lives in it,
        // so it is copied before the close. The close has to happen here because a constructor
        // that throws never runs its destructor.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw rtl::EDatabaseError("No se pudo abrir la base de datos " + file.string() + ": " +
                                  message);
    }
    sqlite3_extended_result_codes(db_, 1);
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(db_, 5000);
}

// close_v2 accepts null, as left by a move, and puts off the real close while statements are still
// unfinalized.
Database::~Database() { sqlite3_close_v2(db_); }

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), file_(std::move(other.file_)), mode_(other.mode_) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        sqlite3_close_v2(db_);
        db_ = std::exchange(other.db_, nullptr);
        file_ = std::move(other.file_);
        mode_ = other.mode_;
    }
    return *this;
}

void Database::exec(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    std::string text(sql);
    char* error = nullptr;
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : lastError();
        sqlite3_free(error);
        throw rtl::EDatabaseError(message);
    }
}

std::string Database::lastError() const { return db_ ? sqlite3_errmsg(db_) : "sin conexión"; }

// Compiles only the first statement of the text and notes where the rest begins: for "SELECT 1;
// SELECT 2" tailOffset_ is 9, just past the semicolon. Text with nothing but blanks or comments
// succeeds and leaves stmt_ null.
Statement::Statement(const Database& db, std::string_view sql) : db_(db.handle()), sql_(sql) {
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql_.c_str(), static_cast<int>(sql_.size()), 0, &stmt_, &tail);
    if (rc != SQLITE_OK) {
        std::string message = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw rtl::EDatabaseError(message);
    }
    tailOffset_ = tail ? static_cast<std::size_t>(tail - sql_.c_str()) : sql_.size();
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)),
      db_(other.db_),
      sql_(std::move(other.sql_)),
      tailOffset_(std::exchange(other.tailOffset_, 0)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        db_ = other.db_;
        sql_ = std::move(other.sql_);
        tailOffset_ = std::exchange(other.tailOffset_, 0);
    }
    return *this;
}

void Statement::check(int code, std::string_view what) const {
    if (code != SQLITE_OK)
        throw rtl::EDatabaseError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

void Statement::bindNull(int index) { check(sqlite3_bind_null(stmt_, index), "bind"); }
void Statement::bindInteger(int index, std::int64_t value) {
    check(sqlite3_bind_int64(stmt_, index, value), "bind");
}
void Statement::bindDouble(int index, double value) {
    check(sqlite3_bind_double(stmt_, index, value), "bind");
}
// Parameter indexes start at 1, column indexes at 0. SQLITE_TRANSIENT makes SQLite copy the bytes,
// so the view need not live until step().
void Statement::bindText(int index, std::string_view value) {
    check(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          "bind");
}
void Statement::bindBlob(int index, std::string_view value) {
    check(sqlite3_bind_blob64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT), "bind");
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw rtl::EDatabaseError(sqlite3_errmsg(db_));
}

// sqlite3_reset keeps the bound values, so they are cleared apart; otherwise a parameter not bound
// again would carry the previous run's value. Its result is ignored because it only repeats an
// error that step() has already thrown.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const { return sqlite3_column_count(stmt_); }
std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}
bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }
std::string Statement::text(int column) const {
    // The text is fetched before its size, since the fetch may convert the value and so change the
    // byte count. The explicit size also keeps any zero bytes inside the text.
    const unsigned char* value = sqlite3_column_text(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return value ? std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(size))
                 : std::string();
}

// Follows the type stored in this row's value, not the column's declared type, so one column may
// give different alternatives from row to row. NULL gives a default SqlValue.
SqlValue Statement::value(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(stmt_, column));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt_, column);
    case SQLITE_TEXT: return text(column);
    case SQLITE_BLOB: {
        const void* blob = sqlite3_column_blob(stmt_, column);
        const int size = sqlite3_column_bytes(stmt_, column);
        return Blob{blob ? std::string(static_cast<const char*>(blob), static_cast<std::size_t>(size)) : std::string()};
    }
    default: return {};
    }
}

// A savepoint, so that a transaction may sit inside another one (a user saved while the
// demo database is written); the outermost one is the real transaction.
Transaction::Transaction(Database& db) : db_(db) { db_.exec("SAVEPOINT nm_transaction"); }

// ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must follow. Nested
// transactions share the name safely because SQLite picks the innermost match. It calls
// sqlite3_exec directly because Database::exec may throw, which a destructor must not do.
Transaction::~Transaction() {
    if (!done_)
        sqlite3_exec(db_.handle(), "ROLLBACK TO nm_transaction; RELEASE nm_transaction", nullptr, nullptr,
                     nullptr);
}

void Transaction::commit() {
    db_.exec("RELEASE nm_transaction");
    // Set only once RELEASE has succeeded; if that throws, the destructor still rolls back.
    done_ = true;
}

// entries_ runs from most to least recently used, and index_ finds an entry by its text. With
// capacity 2 holding A and B, asking for A and then C drops B.
StatementCache::Lease StatementCache::get(std::string_view sql) {
    if (auto found = index_.find(sql); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        return Lease(entries_.front().second);
    }
    // Compiled before anything is evicted, so text that fails to compile leaves the cache as it
    // was.
    Statement statement(db_, sql);
    ++compilations_;
    if (entries_.size() >= capacity_ && !entries_.empty()) {
        // The index entry goes first, as its key is read from the list entry that pop_back
        // destroys.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    entries_.emplace_front(std::string(sql), Entry{std::move(statement), {}});
    index_.emplace(entries_.front().first, entries_.begin());
    return Lease(entries_.front().second);
}

// Age counts from the BEGIN and is not renewed by use: with a limit of 500 ms, a call at 300 ms
// keeps the transaction and one at 600 ms replaces it. A plain BEGIN is deferred, so the snapshot
// dates from the first read after it.
void HeldRead::hold() {
    const auto now = std::chrono::steady_clock::now();
    if (open_ && now - began_ < maxAge_) return;
    release();
    db_.exec("BEGIN");
    open_ = true;
    began_ = now;
}

void HeldRead::release() noexcept {
    if (!open_) return;
    open_ = false;
    // A read transaction has nothing to keep; ROLLBACK also ends one that an error left.
    sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace appserver
