/*
 * Restricts one SQLite connection: the constructor switches it to query-only and installs two
 * callbacks that SQLite calls back with the guard as context. The authorizer rules on what a
 * statement may touch while it is compiled, and the progress handler stops one that runs too long.
 * Both read the state that a Request sets on the guard, so a Request must be alive before its
 * statement is prepared and stepped, and only one may be alive at a time.
 */
#include "appserver/QueryGuard.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

#include "appserver/Schema.h"

namespace appserver {

RequestLimits readRequestLimits(const Database& db) {
    return requestLimits([&](std::string_view name) -> std::optional<std::string> {
        Statement read(db, "SELECT VAL_PARA FROM GN_PARSV WHERE NOM_PARA = ?1");
        read.bindText(1, name);
        if (!read.step()) return std::nullopt;
        return read.text(0);
    });
}

QueryGuard::QueryGuard(Database& db, RequestLimits limits) : db_(db), limits_(limits) {
    db_.exec("PRAGMA query_only = 1");
    sqlite3* handle = db_.handle();
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    // No single value may be larger than a whole answer.
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH,
                  static_cast<int>(std::clamp<std::int64_t>(limits_.bytes, 1024, INT_MAX)));
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_set_authorizer(handle, &QueryGuard::authorize, this);
    // SQLite calls progress about every 1000 virtual machine instructions, so the deadline is
    // noticed between calls and not at the exact millisecond.
    sqlite3_progress_handler(handle, 1000, &QueryGuard::progress, this);
}

// Both callbacks hold a pointer to this guard, so they are removed before it goes; the connection
// itself lives on.
QueryGuard::~QueryGuard() {
    sqlite3_progress_handler(db_.handle(), 0, nullptr, nullptr);
    sqlite3_set_authorizer(db_.handle(), nullptr, nullptr);
}

QueryGuard::Request::Request(QueryGuard& guard, Source source) : guard_(guard) {
    guard_.source_ = source;
    guard_.active_ = true;
    guard_.timedOut_ = false;
    guard_.denial_.clear();
    guard_.deadline_ = std::chrono::steady_clock::now() + guard_.limits_.time;
}

QueryGuard::Request::~Request() {
    guard_.active_ = false;
    guard_.source_ = Source::Client;
}

// Outside a request everything is judged as a client's text.
int QueryGuard::authorize(void* self, int action, const char* first, const char* second, const char*,
                          const char*) {
    auto* guard = static_cast<QueryGuard*>(self);
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_TRANSACTION:
        // The server's own read transaction, begun and ended between requests.
        return guard->active_ ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_FUNCTION:
        if (second && allowedFunction(second)) return SQLITE_OK;
        // Only the first refusal is kept, so the text names what stopped the statement first.
        if (guard->denial_.empty()) guard->denial_ = deniedFunctionText(second ? second : "");
        return SQLITE_DENY;
    case SQLITE_READ:
        if (guard->active_ && guard->source_ == Source::Server) return SQLITE_OK;
        if (!first || !isPrivateTable(first)) return SQLITE_OK;
        if (guard->denial_.empty()) guard->denial_ = privateTableText(first);
        return SQLITE_DENY;
    default:
        return SQLITE_DENY;
    }
}

int QueryGuard::progress(void* self) {
    auto* guard = static_cast<QueryGuard*>(self);
    if (!guard->active_) return 0;
    // Once past the deadline, every later call in the same request stops too, until a new Request
    // clears the flag.
    if (guard->timedOut_) return 1;
    if (std::chrono::steady_clock::now() < guard->deadline_) return 0;
    guard->timedOut_ = true;
    return 1;
}

}  // namespace appserver
