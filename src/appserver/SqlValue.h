#pragma once
// A value that the server binds to a statement or reads from a row, whichever engine runs
// it: null, a 64-bit integer, a double, UTF-8 text or the bytes of a binary value.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace appserver {

struct Blob {
    std::string bytes;
    bool operator==(const Blob&) const = default;
};

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

inline bool isNull(const SqlValue& value) { return std::holds_alternative<std::monostate>(value); }

// The rows that a statement of the server's own text answers; small results only (the
// sign-on's reads, a count), since they are held whole.
struct SqlRows {
    std::vector<std::string> columns;
    std::vector<std::vector<SqlValue>> rows;

    bool empty() const { return rows.empty(); }
};

}  // namespace appserver
