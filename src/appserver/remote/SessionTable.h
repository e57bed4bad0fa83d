#pragma once
// The sessions of the server program: each client connection opens one and gets its own
// application server (signed-on user, company, rights), reached through a secret handle.
// A session ends when its client closes it, when the client goes away (the server program
// sees its hold call end), or when it has been idle longer than the idle timeout.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "appserver/remote/ServerLog.h"
#include "data/DataPacket.h"

namespace appserver::remote {

class SessionTable {
public:
    // Makes the application server of a new session; raises when it cannot.
    using Factory = std::function<std::shared_ptr<data::AppServer>()>;

    struct Session {
        std::uint64_t number = 0;
        std::string peer;
        std::shared_ptr<data::AppServer> server;
        // One call at a time: a session is one client's user-interface thread.
        std::mutex calls;
        std::chrono::steady_clock::time_point lastUse;
    };

    // A call in progress on a session: holds the session's call lock and keeps it from being
    // taken for idle while it lasts. Empty (false) for an unknown or ended session.
    class Call {
    public:
        explicit operator bool() const { return session_ != nullptr; }
        Session& operator*() const { return *session_; }
        Session* operator->() const { return session_.get(); }
        ~Call();
        Call(Call&&) noexcept = default;

    private:
        friend class SessionTable;
        Call() = default;
        std::shared_ptr<Session> session_;
        std::unique_lock<std::mutex> lock_;
    };

    // Starts the thread that ends idle sessions, checking every `sweep`.
    SessionTable(Factory factory, ServerLog& log, std::chrono::seconds idleTimeout,
                 std::chrono::milliseconds sweep = std::chrono::seconds(1));
    // Ends every session that is left.
    ~SessionTable();
    SessionTable(const SessionTable&) = delete;
    SessionTable& operator=(const SessionTable&) = delete;

    struct Opened {
        std::string handle;
        std::uint64_t number = 0;
    };
    // Raises what the factory raises.
    Opened open(const std::string& peer);
    Call call(const std::string& handle);
    bool contains(const std::string& handle) const;
    // Ends the session, if it is still open, and logs why.
    void close(const std::string& handle, std::string_view reason);
    void closeIdle(std::chrono::steady_clock::time_point now);
    // Ends every session, each logged with the reason.
    void closeAll(std::string_view reason);
    std::size_t size() const;

private:
    void sweepLoop(std::chrono::milliseconds sweep);

    Factory factory_;
    ServerLog& log_;
    std::chrono::seconds idleTimeout_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Session>> sessions_;
    std::uint64_t lastNumber_ = 0;
    bool stopping_ = false;
    std::condition_variable stop_;
    std::thread sweeper_;
};

}  // namespace appserver::remote
