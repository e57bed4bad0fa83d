/*
 * Turns the server settings into request limits, counts an answer against them and words the
 * refusals. Defaults stand unless a setting parses as a positive number, so a bad setting cannot
 * switch a limit off.
 */
#include "appserver/QueryRules.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "rtl/Text.h"

namespace appserver {
namespace {

// The SQL functions that a query of the suite's engines may use.
constexpr std::string_view kAllowedFunctions[] = {
    "abs",    "avg",      "char",      "coalesce", "count",  "date",   "datetime", "glob",
    "ifnull", "iif",      "instr",     "julianday", "length", "like",   "lower",    "ltrim",
    "max",    "min",      "nullif",    "replace",  "round",  "rtrim",  "strftime", "substr",
    "substring", "sum",   "time",      "total",    "trim",   "upper"};

// The value changes only if the whole trimmed text is a number above zero that fits T. For
// example, " 5000 " gives 5000, while "30s", "0", "-1" or an overflowing number leave the default
// in place.
template <class T>
void readSetting(const std::function<std::optional<std::string>(std::string_view)>& setting, std::string_view name,
                 T& value) {
    const std::optional<std::string> found = setting(name);
    if (!found) return;
    const std::string text = rtl::trim(*found);
    T parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size() && parsed > 0) value = parsed;
}

}  // namespace

RequestLimits requestLimits(const std::function<std::optional<std::string>(std::string_view)>& setting) {
    RequestLimits limits;
    // The time goes through a plain integer, since from_chars cannot parse into a chrono duration.
    std::int64_t milliseconds = limits.time.count();
    readSetting(setting, "TIEMPO_MAXIMO_MS", milliseconds);
    limits.time = std::chrono::milliseconds(milliseconds);
    readSetting(setting, "FILAS_MAXIMAS", limits.rows);
    readSetting(setting, "BYTES_MAXIMOS", limits.bytes);
    return limits;
}

std::string timeLimitText(const RequestLimits& limits) {
    return "la consulta supera el tiempo máximo de " + std::to_string(limits.time.count()) + " ms";
}

void AnswerBudget::addRow(std::int64_t bytes) {
    // The row is counted before the comparison, so an answer of exactly the maximum passes: with a
    // limit of 1000000 rows, row 1000001 raises. The byte total works the same way, and a sum
    // equal to the limit is still accepted.
    if (++rows_ > limits_.rows)
        throw ELimitExceeded("la respuesta supera el máximo de " + std::to_string(limits_.rows) + " filas");
    bytes_ += bytes;
    if (bytes_ > limits_.bytes)
        throw ELimitExceeded("la respuesta supera el máximo de " + std::to_string(limits_.bytes) + " bytes");
}

std::string deniedFunctionText(std::string_view function) {
    return "la función " + std::string(function) + " no está permitida";
}

std::string privateTableText(std::string_view table) {
    return "la tabla " + rtl::upperCase(table) + " no se puede consultar";
}

// The comparison ignores case, so "SUM" and "sum" are both allowed; a name missing from the list
// is refused.
bool allowedFunction(std::string_view name) {
    return std::any_of(std::begin(kAllowedFunctions), std::end(kAllowedFunctions),
                       [&](std::string_view allowed) { return rtl::sameText(allowed, name); });
}

}  // namespace appserver
