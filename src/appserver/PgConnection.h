#pragma once
// A thin RAII layer over libpq: a connection that finishes itself, results that clear
// themselves, statements of the server's own text prepared once per connection, and a
// streamed read that stops at a row or size limit. Failures raise PgError with the server's
// primary message and its SQLSTATE; a connection's password never appears in a message.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/SqlValue.h"
#include "rtl/Exceptions.h"

struct pg_conn;
struct pg_result;

namespace appserver {

class PgError : public rtl::EDatabaseError {
public:
    PgError(std::string message, std::string sqlState)
        : rtl::EDatabaseError(std::move(message)), sqlState_(std::move(sqlState)) {}
    // The five-character SQLSTATE; empty when the failure did not come from the server.
    const std::string& sqlState() const { return sqlState_; }

private:
    std::string sqlState_;
};

// SQLSTATE values that the server tells apart.
inline constexpr std::string_view kSqlStateInsufficientPrivilege = "42501";
inline constexpr std::string_view kSqlStateReadOnlyTransaction = "25006";
inline constexpr std::string_view kSqlStateQueryCanceled = "57014";

struct PgConnectOptions {
    std::string host;  // a name, an address, or a socket folder
    std::string port;
    std::string database;
    std::string user;
    std::string password;  // empty: libpq's password file or another method
    std::string sslMode;   // empty: libpq's default
    std::string applicationName = "nmtavix-appserver";
    int connectTimeoutSeconds = 10;
};

class PgResult {
public:
    PgResult() = default;
    explicit PgResult(pg_result* result) : result_(result) {}
    pg_result* handle() const { return result_.get(); }
    explicit operator bool() const { return result_ != nullptr; }

    int rowCount() const;
    int columnCount() const;
    std::string columnName(int column) const;
    bool isNull(int row, int column) const;
    std::string_view text(int row, int column) const;
    unsigned typeOid(int column) const;
    // The table and column a result column reads, when it reads one (0 otherwise).
    unsigned tableOid(int column) const;
    int tableColumn(int column) const;
    // The value as the column's type: integers, floating numbers and booleans as numbers,
    // binary values as bytes, everything else as text.
    SqlValue value(int row, int column) const;

private:
    struct Clear {
        void operator()(pg_result* result) const noexcept;
    };
    std::unique_ptr<pg_result, Clear> result_;
};

class PgConnection {
public:
    explicit PgConnection(const PgConnectOptions& options);
    ~PgConnection();
    PgConnection(PgConnection&& other) noexcept;
    PgConnection& operator=(PgConnection&& other) noexcept;
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    pg_conn* handle() const { return conn_; }

    // A connection that the server dropped (a restart, a network cut) is made again, with
    // its prepared statements forgotten; true when it is usable. The statement that met the
    // loss has failed already; the next one runs on the new connection.
    bool reconnectIfLost();
    // True once the connection to the server is gone.
    bool lost() const;
    // True when no transaction is open or failed on the connection.
    bool idle() const;

    // Runs one or more statements of the server's own text, without values.
    void exec(std::string_view sql);
    // One statement with $1..$n, prepared on first use and kept for the connection's life.
    PgResult execPrepared(const std::string& sql, const std::vector<SqlValue>& values);
    // One statement with $1..$n, not kept (a client's text).
    PgResult execOnce(std::string_view sql, const std::vector<SqlValue>& values);

    // Whether a statement is prepared and kept for the connection's life (the server's own
    // texts, and clients' texts, which repeat; the most recent few hundred are kept).
    enum class Plan { Once, Kept };

    // Runs the statements once for the connection (again after a reconnection, or when
    // they change): the settings of its session.
    void applySession(const std::string& statements);

    // Streams the rows of one statement with $1..$n, one at a time, to `onRow` (given the
    // result that holds that row only, at row 0). `onRow` must send nothing on this
    // connection: libpq would drop the rows still to come. `onRow` returning false stops the read:
    // the statement is cancelled and its remaining rows dropped. The first call of `onRow`
    // with a result of no rows (a statement that answers none) still gives the columns.
    void stream(std::string_view sql, const std::vector<SqlValue>& values,
                const std::function<bool(const PgResult&)>& onRow, Plan plan = Plan::Once);

    // The name of a table by its identifier, read once and kept.
    std::string tableName(unsigned oid);
    // The name of a column of a table, read once and kept.
    std::string columnName(unsigned tableOid, int column);

    // Quotes a text as an SQL literal for this connection's encoding.
    std::string quoteLiteral(std::string_view text) const;
    std::string quoteIdentifier(std::string_view text) const;

private:
    // The failure that the result (or, without one, the connection) reports.
    PgError errorOf(pg_result* result) const;
    [[noreturn]] void fail(pg_result* result) const;
    // Asks the server to stop the running statement; its results still have to be read.
    void cancelRunning() const;
    PgResult check(pg_result* result) const;
    // The name of the kept statement of that text, prepared now when it is new.
    std::string prepared(const std::string& sql, const std::vector<SqlValue>& values);

    pg_conn* conn_ = nullptr;
    std::map<std::string, std::string, std::less<>> prepared_;  // text -> statement name
    std::string session_;  // the statements of applySession last run
    std::map<unsigned, std::string> tables_;
    std::map<std::pair<unsigned, int>, std::string> columns_;
};

// ?1..?n of the server's own statements (and of clients' texts once their :NAME parameters
// are numbered) as $1..$n; everything in literals, quoted names and comments stays as it is.
std::string dollarParameters(std::string_view text);

}  // namespace appserver
