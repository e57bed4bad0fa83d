#pragma once
// What keeps the providers' read-only SQLite connection fit for clients' query texts: an
// authorizer that lets through reads of the payroll tables and a list of plain SQL functions
// only (the sign-on tables stay out of a client's reach), switched-off extension loading and
// fts3_tokenizer, and the limits of one request (time, rows, bytes) from the server settings.

#include <chrono>
#include <cstdint>
#include <string>

#include "appserver/Database.h"
#include "rtl/Exceptions.h"

namespace appserver {

// A request that went past one of its limits; the text says which.
class ELimitExceeded : public rtl::EDatabaseError {
public:
    using rtl::EDatabaseError::EDatabaseError;
};

// The limits of one provider request. Settings of GN_PARSV: TIEMPO_MAXIMO_MS,
// FILAS_MAXIMAS, BYTES_MAXIMOS; a missing or unreadable value keeps the default.
struct RequestLimits {
    std::chrono::milliseconds time{30000};
    std::int64_t rows = 1000000;
    std::int64_t bytes = 64ll * 1024 * 1024;
};

RequestLimits readRequestLimits(const Database& db);

// The size that a packet's values take, for the bytes limit.
class AnswerBudget {
public:
    explicit AnswerBudget(const RequestLimits& limits) : limits_(limits) {}
    // Raises ELimitExceeded when the next row would pass a limit.
    void addRow(std::int64_t bytes);

private:
    const RequestLimits& limits_;
    std::int64_t rows_ = 0;
    std::int64_t bytes_ = 0;
};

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
    std::string timeLimitText() const;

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
