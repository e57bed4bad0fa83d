#pragma once
// What keeps the providers' read-only SQLite connection fit for clients' query texts: an
// authorizer that lets through reads of the payroll tables and the allowed SQL functions
// only (QueryRules.h; the sign-on tables stay out of a client's reach), switched-off
// extension loading and fts3_tokenizer, and the time limit of a request.

#include <chrono>
#include <cstdint>
#include <string>

#include "appserver/Database.h"
#include "appserver/QueryRules.h"
#include "rtl/Exceptions.h"

namespace appserver {

// The limits of a request read from the database's settings.
RequestLimits readRequestLimits(const Database& db);

class QueryGuard {
public:
    enum class Source {
        Client,  // a client's text: the sign-on tables are out of reach
        Server,  // the server's own query of a provider
    };

    // Guards `db` for the guard's lifetime; both must outlive every statement prepared on it.
    QueryGuard(Database& db, RequestLimits limits);
    ~QueryGuard();
    QueryGuard(const QueryGuard&) = delete;
    QueryGuard& operator=(const QueryGuard&) = delete;

    const RequestLimits& limits() const { return limits_; }

    // One request: its source decides what the authorizer allows, and its clock starts.
    // Statements compiled or stepped while it lasts are judged by it; a statement that
    // SQLite compiles again after a schema change is judged by the request that steps it.
    class Request {
    public:
        Request(QueryGuard& guard, Source source);
        ~Request();
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        // True once the request ran past its time: SQLite has been told to stop.
        bool timedOut() const { return guard_.timedOut_; }
        // Why the authorizer refused the first function or table it refused in this request
        // ("la función X no está permitida", "la tabla X no se puede consultar"); empty when
        // it refused none of those.
        const std::string& denial() const { return guard_.denial_; }

    private:
        QueryGuard& guard_;
    };

    // The text for a request stopped by its time limit.
    std::string timeLimitText() const { return appserver::timeLimitText(limits_); }

private:
    static int authorize(void* self, int action, const char* first, const char* second, const char*,
                         const char*);
    static int progress(void* self);

    Database& db_;
    RequestLimits limits_;
    Source source_ = Source::Server;
    bool active_ = false;
    bool timedOut_ = false;
    std::string denial_;
    std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace appserver
