#pragma once
// A thin RAII layer over SQLite's C API: a connection, a prepared statement that finalizes
// itself, and a transaction that rolls back unless committed. Failures raise
// rtl::EDatabaseError with SQLite's own message.

#include <any>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <list>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "appserver/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace appserver {

enum class OpenMode {
    ReadOnly,   // the file must exist; nothing can be written through the connection
    ReadWrite,  // the file must exist
    Create,     // created when missing
};

class Database {
public:
    Database(const std::filesystem::path& file, OpenMode mode);
    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return db_; }
    const std::filesystem::path& file() const { return file_; }
    OpenMode mode() const { return mode_; }

    // Runs one or more statements of the server's own text (never a client's).
    void exec(std::string_view sql);
    std::string lastError() const;

private:
    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    OpenMode mode_ = OpenMode::ReadOnly;
};

class Statement {
public:
    // Prepares the first statement of `sql`; the rest, if any, is left in tail().
    Statement(const Database& db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle() const { return stmt_; }
    // Whatever followed the prepared statement in the text.
    std::string_view tail() const { return std::string_view(sql_).substr(tailOffset_); }

    void bindNull(int index);
    void bindInteger(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindText(int index, std::string_view value);
    void bindBlob(int index, std::string_view value);

    // Advances to the next row; false when there is none.
    bool step();
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    // The value as SQLite stores it: null, integer, real, text or blob.
    SqlValue value(int column) const;

private:
    void check(int code, std::string_view what) const;

    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* db_ = nullptr;
    std::string sql_;
    std::size_t tailOffset_ = 0;
};

// Rolls back unless committed; transactions nest.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

// Prepared statements kept for reuse, so that a text is compiled once however often it runs.
// The least recently used one is finalized when the cache is full. Each statement carries a
// memo of what its user derived from it once (an answer's field types, say), kept and
// dropped with it.
class StatementCache {
public:
    StatementCache(const Database& db, std::size_t capacity) : db_(db), capacity_(capacity) {}
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    struct Entry {
        Statement statement;
        std::any memo;
    };

    // A statement lent out of the cache; it is reset and its values cleared when the lease
    // ends, so that its read is over.
    class Lease {
    public:
        explicit Lease(Entry& entry) : entry_(&entry) {}
        ~Lease() {
            if (entry_) entry_->statement.reset();
        }
        Lease(Lease&& other) noexcept : entry_(std::exchange(other.entry_, nullptr)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        Statement& statement() const { return entry_->statement; }
        std::any& memo() const { return entry_->memo; }

    private:
        Entry* entry_;
    };

    // Prepares `sql` on a miss (raising as Statement does; nothing is kept then). A text may
    // be lent out once at a time.
    Lease get(std::string_view sql);
    std::size_t size() const { return entries_.size(); }
    // How many texts were compiled: a measure for tests.
    std::size_t compilations() const { return compilations_; }

private:
    const Database& db_;
    std::size_t capacity_;
    std::size_t compilations_ = 0;
    std::list<std::pair<std::string, Entry>> entries_;  // most recently used first
    std::unordered_map<std::string_view, std::list<std::pair<std::string, Entry>>::iterator> index_;
};

// One read transaction held across consecutive reads of a connection, so that they see one
// state of the database and take the file's lock once. hold() opens it when none is open,
// and starts a new one when the open one is older than `maxAge`, so that a writer of another
// connection waits no longer than that; release() ends it (before this process writes
// through its other connection, and when the reads pause).
class HeldRead {
public:
    HeldRead(Database& db, std::chrono::milliseconds maxAge) : db_(db), maxAge_(maxAge) {}
    ~HeldRead() { release(); }
    HeldRead(const HeldRead&) = delete;
    HeldRead& operator=(const HeldRead&) = delete;

    void hold();
    void release() noexcept;

private:
    Database& db_;
    std::chrono::milliseconds maxAge_;
    bool open_ = false;
    std::chrono::steady_clock::time_point began_{};
};

}  // namespace appserver
