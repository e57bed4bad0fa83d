/*
 * Puts a UTC time with milliseconds before each line and flushes the stream after it.
 */
#include "appserver/remote/ServerLog.h"

#include <chrono>
#include <ctime>

namespace appserver::remote {

void ServerLog::write(std::string_view line) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char stamp[40];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    // The time is taken before the lock, so lines written at the same moment can stand slightly
    // out of order.
    std::lock_guard lock(mutex_);
    out_.write(stamp, static_cast<std::streamsize>(n));
    char fraction[8];
    // Padded to three digits: 7 ms gives ".007 ".
    std::snprintf(fraction, sizeof fraction, ".%03d ", static_cast<int>(millis));
    out_ << fraction << line << '\n';
    out_.flush();
}

}  // namespace appserver::remote
