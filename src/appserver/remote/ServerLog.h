#pragma once
// The server program's log: one line per event, with the time, written whole even when
// several sessions write at once. It never holds a password or a session's secret handle.

#include <mutex>
#include <ostream>
#include <string_view>

namespace appserver::remote {

class ServerLog {
public:
    explicit ServerLog(std::ostream& out) : out_(out) {}
    void write(std::string_view line);

private:
    std::mutex mutex_;
    std::ostream& out_;
};

}  // namespace appserver::remote
