/*
 * Wraps a libpq connection and its results, turning failures into PgError and cells into SqlValue.
 * Values go out through Parameters, which lays them out as libpq's parallel arrays, and usually
 * through prepared(), which prepares each text once per connection; rows come back whole or, from
 * stream(), one at a time. Each connection remembers its prepared statements, its last session
 * settings and the catalog names it has looked up, and forgets them all on reconnecting. As with
 * libpq itself, only one thread may use a connection at a time.
 */
#include "appserver/PgConnection.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "appserver/SqlText.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

// Bounds the memory that a long-lived server session spends on prepared statements.
constexpr std::size_t kKeptStatements = 256;

// Type identifiers of PostgreSQL's built-in types (pg_type.oid), fixed across versions.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700,
              kFloat8 = 701, kNumeric = 1700;

// libpq ends its messages with a line break and gives null for a field that is absent; the latter
// becomes empty text.
std::string trimmedMessage(const char* text) {
    return text ? rtl::trimRight(text) : std::string();
}

// Parameters as libpq takes them: as text and untyped but for bytes, so that each takes the
// type of what it meets (a column, an operand) as values do on SQLite, where a number
// compares with a text column and a text with a number column.
class Parameters {
public:
    // The arrays get their full size first, since pointers_ refers to the strings inside texts_:
    // growing texts_ later could move them. Copying the object would likewise leave the pointers
    // on the original's strings.
    explicit Parameters(const std::vector<SqlValue>& values) {
        const std::size_t n = values.size();
        texts_.resize(n);
        types_.assign(n, 0);
        pointers_.assign(n, nullptr);
        lengths_.assign(n, 0);
        formats_.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const SqlValue& v = values[i];
            if (const auto* integer = std::get_if<std::int64_t>(&v)) {
                texts_[i] = std::to_string(*integer);
            } else if (const auto* real = std::get_if<double>(&v)) {
                char buffer[40];
                // Seventeen significant digits bring back the same double: 0.1 is sent as
                // 0.10000000000000001. The longest such text has 24 characters, well within the
                // buffer.
                std::snprintf(buffer, sizeof buffer, "%.17g", *real);
                texts_[i] = buffer;
            } else if (const auto* text = std::get_if<std::string>(&v)) {
                texts_[i] = *text;
            } else if (const auto* blob = std::get_if<Blob>(&v)) {
                texts_[i] = blob->bytes;
                // Bytes travel in binary with their type named, so zeros within them survive and
                // need no escaping.
                types_[i] = kBytea;
                formats_[i] = 1;
            } else {
                // The pointer stays null, which is how libpq recognises a null value.
                continue;  // null
            }
            pointers_[i] = texts_[i].c_str();
            // libpq uses the length only for binary values; text is read up to its terminating
            // zero.
            lengths_[i] = static_cast<int>(texts_[i].size());
        }
    }
    int count() const { return static_cast<int>(texts_.size()); }
    const Oid* types() const { return types_.data(); }
    const char* const* values() const { return pointers_.data(); }
    const int* lengths() const { return lengths_.data(); }
    const int* formats() const { return formats_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<Oid> types_;
    std::vector<const char*> pointers_;
    std::vector<int> lengths_;
    std::vector<int> formats_;
};

// Takes the place of libpq's default handler, which prints the server's notices on standard error.
void dropNotice(void*, const char*) {}

}  // namespace

void PgResult::Clear::operator()(pg_result* result) const noexcept { PQclear(result); }

int PgResult::rowCount() const { return PQntuples(handle()); }
int PgResult::columnCount() const { return PQnfields(handle()); }
std::string PgResult::columnName(int column) const {
    const char* name = PQfname(handle(), column);
    return name ? name : "";
}
bool PgResult::isNull(int row, int column) const { return PQgetisnull(handle(), row, column) != 0; }
// The view points into the result and ends with it. A null cell also reads as empty text, so
// isNull() must tell the two apart.
std::string_view PgResult::text(int row, int column) const {
    return {PQgetvalue(handle(), row, column), static_cast<std::size_t>(PQgetlength(handle(), row, column))};
}
unsigned PgResult::typeOid(int column) const { return PQftype(handle(), column); }
// Zero means that the column is not a plain reference to a table's column, as with an expression.
unsigned PgResult::tableOid(int column) const { return PQftable(handle(), column); }
int PgResult::tableColumn(int column) const { return PQftablecol(handle(), column); }

// Cells arrive as text, since every statement here asks for text results, and are converted by
// column type. Whole numbers and booleans become integers and the other numbers doubles, so a
// numeric keeps only a double's precision. Types not listed, dates among them, stay as the server
// wrote them.
SqlValue PgResult::value(int row, int column) const {
    if (isNull(row, column)) return {};
    std::string_view raw = text(row, column);
    switch (typeOid(column)) {
    case kBool: return std::int64_t{raw == "t" ? 1 : 0};
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return static_cast<std::int64_t>(std::strtoll(std::string(raw).c_str(), nullptr, 10));
    case kFloat4:
    case kFloat8:
    case kNumeric: return std::strtod(std::string(raw).c_str(), nullptr);
    case kBytea: {
        std::size_t size = 0;
        // Undoes the server's text form of bytes: \x4142 gives two bytes. libpq allocates the
        // buffer, so PQfreemem must free it.
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(handle(), row, column)), &size);
        if (!bytes) throw rtl::EOutOfMemory("Memoria insuficiente");
        Blob blob{std::string(reinterpret_cast<const char*>(bytes), size)};
        PQfreemem(bytes);
        return blob;
    }
    default: return std::string(raw);
    }
}

PgConnection::PgConnection(const PgConnectOptions& options) {
    const std::string timeout = std::to_string(options.connectTimeoutSeconds);
    std::vector<const char*> keys, values;
    // Empty options are left out so that libpq applies its own defaults. Only the pointer is kept,
    // so each value must live until the connection is made; a temporary passed here would dangle.
    auto add = [&](const char* key, const std::string& value) {
        if (value.empty()) return;
        keys.push_back(key);
        values.push_back(value.c_str());
    };
    add("host", options.host);
    add("port", options.port);
    add("dbname", options.database);
    add("user", options.user);
    add("password", options.password);
    add("sslmode", options.sslMode);
    add("application_name", options.applicationName);
    add("connect_timeout", timeout);
    static const std::string utf8 = "UTF8";
    add("client_encoding", utf8);
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // expand_dbname 0: a database name is only a name, never a connection string.
    conn_ = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!conn_) throw PgError("Memoria insuficiente para conectar con PostgreSQL", {});
    if (PQstatus(conn_) != CONNECTION_OK) {
        // The message belongs to the connection and must be copied before PQfinish. The connection
        // is freed here because a constructor that throws never reaches the destructor.
        std::string message = trimmedMessage(PQerrorMessage(conn_));
        PQfinish(conn_);
        conn_ = nullptr;
        throw PgError("No se pudo conectar con la base de datos PostgreSQL " + options.database + ": " + message, {});
    }
    PQsetNoticeProcessor(conn_, dropNotice, nullptr);
}

// A connection that was moved from holds null, which PQfinish accepts.
PgConnection::~PgConnection() { PQfinish(conn_); }

PgConnection::PgConnection(PgConnection&& other) noexcept
    : conn_(std::exchange(other.conn_, nullptr)),
      prepared_(std::move(other.prepared_)),
      session_(std::move(other.session_)),
      tables_(std::move(other.tables_)),
      columns_(std::move(other.columns_)) {}

PgConnection& PgConnection::operator=(PgConnection&& other) noexcept {
    if (this != &other) {
        PQfinish(conn_);
        conn_ = std::exchange(other.conn_, nullptr);
        prepared_ = std::move(other.prepared_);
        session_ = std::move(other.session_);
        tables_ = std::move(other.tables_);
        columns_ = std::move(other.columns_);
    }
    return *this;
}

// PQstatus reports what libpq last saw and does not ask the server, so a connection dropped while
// idle still counts as good until a statement fails on it.
bool PgConnection::reconnectIfLost() {
    if (PQstatus(conn_) == CONNECTION_OK) return true;
    // A new server session knows none of the old prepared statements or settings. If these lists
    // stayed, execPrepared would name statements that do not exist and applySession would skip its
    // SET.
    prepared_.clear();
    session_.clear();
    tables_.clear();
    columns_.clear();
    PQreset(conn_);
    return PQstatus(conn_) == CONNECTION_OK;
}

bool PgConnection::lost() const { return PQstatus(conn_) != CONNECTION_OK; }
// False inside a transaction, after an error within one, while a statement runs and when the
// connection is broken.
bool PgConnection::idle() const { return PQtransactionStatus(conn_) == PQTRANS_IDLE; }

// Takes the message from the result, else from the connection, else a fixed text. The SQLSTATE
// stays empty when there is no result to read it from. The result is not freed here.
PgError PgConnection::errorOf(pg_result* result) const {
    std::string message, state;
    if (result) {
        message = trimmedMessage(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        if (const char* s = PQresultErrorField(result, PG_DIAG_SQLSTATE)) state = s;
    }
    if (message.empty()) message = trimmedMessage(PQerrorMessage(conn_));
    if (message.empty()) message = "error de PostgreSQL";
    return PgError(message, state);
}

void PgConnection::fail(pg_result* result) const {
    // Built before PQclear, which frees the fields it reads. This function takes ownership of the
    // result, and null is allowed.
    PgError error = errorOf(result);
    PQclear(result);
    throw error;
}

// Only asks the server to stop. The statement still ends with results of its own, which the caller
// must read before sending anything else.
void PgConnection::cancelRunning() const {
    if (PGcancel* cancel = PQgetCancel(conn_)) {
        char buffer[256];
        PQcancel(cancel, buffer, sizeof buffer);
        PQfreeCancel(cancel);
    }
}

// Takes ownership of the result, whether it passes or fails. A null result, as when memory runs
// out, counts as a failure, and so does an empty statement.
PgResult PgConnection::check(pg_result* result) const {
    ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(result);
    return PgResult(result);
}

void PgConnection::exec(std::string_view sql) {
    // PQexec needs a terminating zero, which a string_view does not promise.
    std::string text(sql);
    // PQexec returns the last statement's result; an earlier failure stops the rest.
    check(PQexec(conn_, text.c_str()));
}

// Finds statements by their exact text, so a difference in spacing makes a second one. The values
// serve only to fix the parameter types, which later calls with the same text then share.
std::string PgConnection::prepared(const std::string& sql, const std::vector<SqlValue>& values) {
    auto found = prepared_.find(sql);
    if (found != prepared_.end()) return found->second;
    // Clients' texts vary with their choices: past a few hundred, the kept ones start over.
    if (prepared_.size() >= kKeptStatements) {
        // The server's list and ours must be emptied together, because numbering restarts at nm1
        // and would otherwise meet a name still in use.
        exec("DEALLOCATE ALL");
        prepared_.clear();
    }
    std::string name = "nm" + std::to_string(prepared_.size() + 1);
    Parameters first(values);
    check(PQprepare(conn_, name.c_str(), sql.c_str(), first.count(), first.types()));
    // Recorded only after the server has accepted it, so a text that fails to prepare leaves its
    // name free for the next.
    prepared_.emplace(sql, name);
    return name;
}

PgResult PgConnection::execPrepared(const std::string& sql, const std::vector<SqlValue>& values) {
    const std::string name = prepared(sql, values);
    Parameters params(values);
    return check(PQexecPrepared(conn_, name.c_str(), params.count(), params.values(), params.lengths(),
                                params.formats(), 0));
}

// Saves a round trip when the same settings are already in force. They are remembered only after
// they succeed. Call it outside a transaction: a rollback would undo the SET while session_ still
// claimed it.
void PgConnection::applySession(const std::string& statements) {
    if (statements == session_) return;
    exec(statements);
    session_ = statements;
}

// Leaves nothing in the list of prepared statements, and so sends the parameter types with each
// call.
PgResult PgConnection::execOnce(std::string_view sql, const std::vector<SqlValue>& values) {
    std::string text(sql);
    Parameters params(values);
    return check(PQexecParams(conn_, text.c_str(), params.count(), params.types(), params.values(), params.lengths(),
                              params.formats(), 0));
}

// Hands `onRow` each row as a result of its own and then a final result with no rows. `onRow` must
// not use this connection, as the statement is still running. An error may come after rows have
// been delivered, so the caller must be ready to discard them.
void PgConnection::stream(std::string_view sql, const std::vector<SqlValue>& values,
                          const std::function<bool(const PgResult&)>& onRow, Plan plan) {
    std::string text(sql);
    Parameters params(values);
    // prepared() may make a full round trip of its own; it finishes before this statement is sent,
    // so the two do not overlap.
    const int sent = plan == Plan::Kept
                         ? PQsendQueryPrepared(conn_, prepared(text, values).c_str(), params.count(), params.values(),
                                               params.lengths(), params.formats(), 0)
                         : PQsendQueryParams(conn_, text.c_str(), params.count(), params.types(), params.values(),
                                             params.lengths(), params.formats(), 0);
    if (!sent) fail(nullptr);
    // libpq accepts this only between sending the statement and reading its first result.
    PQsetSingleRowMode(conn_);

    bool stopped = false;
    std::optional<PgError> failure;
    // Reading must go on until null comes back, even after a stop or an error, or the connection
    // would refuse the next statement.
    while (pg_result* raw = PQgetResult(conn_)) {
        PgResult result(raw);
        if (stopped) continue;  // drained
        ExecStatusType status = PQresultStatus(raw);
        if (status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK) {
            bool more = false;
            try {
                more = onRow(result);
            } catch (...) {
                // Leave the connection ready for the next statement before passing it on.
                cancelRunning();
                while (pg_result* rest = PQgetResult(conn_)) PQclear(rest);
                throw;
            }
            // The final result comes when the rows are over, so there is nothing left to cancel.
            // After a cancel, the server's error for it is drained above and not reported.
            if (!more && status == PGRES_SINGLE_TUPLE) {
                stopped = true;
                cancelRunning();
            }
        } else if (status != PGRES_COMMAND_OK && !failure) {
            // The first error is kept and thrown only after the loop, when the connection is free
            // again.
            failure.emplace(errorOf(raw));
        }
    }
    if (failure) throw *failure;
}

// Kept for the life of the server session, so a table renamed meanwhile still shows its old name.
// An unknown identifier is remembered as empty text and not asked for again.
std::string PgConnection::tableName(unsigned oid) {
    auto found = tables_.find(oid);
    if (found != tables_.end()) return found->second;
    PgResult r = execPrepared("SELECT relname FROM pg_catalog.pg_class WHERE oid = $1",
                              {static_cast<std::int64_t>(oid)});
    std::string name = r.rowCount() ? std::string(r.text(0, 0)) : std::string();
    tables_.emplace(oid, name);
    return name;
}

// Kept in the same way as table names, by the pair of table and position; a table's own columns
// are numbered from 1.
std::string PgConnection::columnName(unsigned tableOid, int column) {
    auto key = std::make_pair(tableOid, column);
    auto found = columns_.find(key);
    if (found != columns_.end()) return found->second;
    PgResult r = execPrepared("SELECT attname FROM pg_catalog.pg_attribute WHERE attrelid = $1 AND attnum = $2",
                              {static_cast<std::int64_t>(tableOid), static_cast<std::int64_t>(column)});
    std::string name = r.rowCount() ? std::string(r.text(0, 0)) : std::string();
    columns_.emplace(key, name);
    return name;
}

// The result includes the surrounding quotes: it's becomes 'it''s'. Text that is not valid in the
// connection's encoding raises an error.
std::string PgConnection::quoteLiteral(std::string_view text) const {
    char* quoted = PQescapeLiteral(conn_, text.data(), text.size());
    if (!quoted) fail(nullptr);
    std::string out(quoted);
    PQfreemem(quoted);
    return out;
}

// Adds double quotes, which also preserve capitals: unquoted, the server would read Ab as ab.
std::string PgConnection::quoteIdentifier(std::string_view text) const {
    char* quoted = PQescapeIdentifier(conn_, text.data(), text.size());
    if (!quoted) fail(nullptr);
    std::string out(quoted);
    PQfreemem(quoted);
    return out;
}

// Rewrites numbered parameters from ?1 to $1 and leaves a bare ? and other kinds alone. For "a =
// ?1 OR b = ?12" it gives "a = $1 OR b = $12"; a number used twice still means the same value.
// Working on tokens keeps a ?1 inside a quoted text unchanged.
std::string dollarParameters(std::string_view text) {
    std::string out;
    std::size_t copied = 0;
    for (const sql::Token& t : sql::tokenize(text)) {
        if (t.kind != sql::Token::Kind::OtherParameter || text[t.begin] != '?' || t.end == t.begin + 1) continue;
        out.append(text.substr(copied, t.begin - copied));
        out += '$';
        out.append(text.substr(t.begin + 1, t.end - t.begin - 1));
        copied = t.end;
    }
    // `copied` marks the end of what has been written, so this adds the tail, or the whole text
    // when nothing was replaced.
    out.append(text.substr(copied));
    return out;
}

}  // namespace appserver
