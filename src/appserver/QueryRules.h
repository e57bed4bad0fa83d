#pragma once
// The rules that every provider request keeps, whichever engine runs it: the functions that
// a client's text may call, and the limits of one request (time, rows, bytes) from the
// server settings.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// The limits from the settings that `setting` reads (empty when a setting is missing).
RequestLimits requestLimits(const std::function<std::optional<std::string>(std::string_view)>& setting);

// The text for a request stopped by its time limit.
std::string timeLimitText(const RequestLimits& limits);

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

// The refusals of a client's text, worded alike on every engine.
inline constexpr std::string_view kNotReadOnlyText = "solo se admite una consulta SELECT de lectura";
std::string deniedFunctionText(std::string_view function);
std::string privateTableText(std::string_view table);

// Whether a client's text may call the SQL function of that name. Everything else is
// refused: some functions reach into the engine (SQLite's fts3_tokenizer, PostgreSQL's
// pg_terminate_backend), others build values as large as a client asks.
bool allowedFunction(std::string_view name);

}  // namespace appserver
