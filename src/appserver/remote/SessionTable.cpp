/*
 * Keeps the open sessions in a map from handle to shared Session, with one thread that ends idle
 * ones. mutex_ guards the map, while each session's own calls lock is held for as long as a call
 * runs. Nothing here waits for a calls lock while holding mutex_, so a long call does not hold up
 * other sessions. Ending a session takes it out of the map; a call that already has it goes on
 * with its shared pointer.
 */
#include "appserver/remote/SessionTable.h"

#include <sys/random.h>

#include <vector>

#include "rtl/Exceptions.h"

namespace appserver::remote {
namespace {

// 32 random bytes: a handle that no other client can guess.
std::string newHandle() {
    std::string bytes(32, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom can give fewer bytes than asked for or be interrupted by a signal, so it is
        // repeated for the rest.
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw rtl::Exception("No se pudo generar el identificador de la sesión");
        }
        filled += static_cast<std::size_t>(n);
    }
    return bytes;
}

std::string sessionName(std::uint64_t number) { return "sesión " + std::to_string(number); }

}  // namespace

// Idle time counts from the end of a call. lastUse is written while lock_ is still held; members
// are then destroyed in reverse order, so the mutex is unlocked before session_ drops what may be
// the last reference to it.
SessionTable::Call::~Call() {
    if (session_) session_->lastUse = std::chrono::steady_clock::now();
}

SessionTable::SessionTable(Factory factory, ServerLog& log, std::chrono::seconds idleTimeout,
                           std::chrono::milliseconds sweep)
    : factory_(std::move(factory)), log_(log), idleTimeout_(idleTimeout) {
    sweeper_ = std::thread([this, sweep] { sweepLoop(sweep); });
}

SessionTable::~SessionTable() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so that the sweeper cannot miss it between testing the flag and
        // starting to wait.
        stopping_ = true;
    }
    stop_.notify_all();
    sweeper_.join();
    closeAll("el servidor se detiene");
}

void SessionTable::closeAll(std::string_view reason) {
    std::map<std::string, std::shared_ptr<Session>> left;
    {
        std::lock_guard lock(mutex_);
        left.swap(sessions_);
    }
    for (auto& [handle, session] : left)
        log_.write(sessionName(session->number) + " cerrada: " + std::string(reason));
}

SessionTable::Opened SessionTable::open(const std::string& peer) {
    auto session = std::make_shared<Session>();
    session->peer = peer;
    // The server is made outside the table's lock: opening a database takes its time.
    session->server = factory_();
    session->lastUse = std::chrono::steady_clock::now();
    Opened opened;
    opened.handle = newHandle();
    {
        std::lock_guard lock(mutex_);
        // Numbers start at 1, and a session whose server could not be made uses none.
        session->number = opened.number = ++lastNumber_;
        sessions_.emplace(opened.handle, session);
    }
    log_.write(sessionName(opened.number) + " abierta desde " + peer);
    return opened;
}

SessionTable::Call SessionTable::call(const std::string& handle) {
    std::shared_ptr<Session> session;
    {
        std::lock_guard lock(mutex_);
        auto it = sessions_.find(handle);
        if (it == sessions_.end()) return Call();
        session = it->second;
    }
    Call call;
    // Waits for an earlier call on the same session, with mutex_ already released. If the session
    // is closed during the wait, the pointer keeps it alive and the call still runs.
    call.lock_ = std::unique_lock(session->calls);
    session->lastUse = std::chrono::steady_clock::now();
    call.session_ = std::move(session);
    return call;
}

void SessionTable::close(const std::string& handle, std::string_view reason) {
    std::shared_ptr<Session> session;
    {
        std::lock_guard lock(mutex_);
        auto it = sessions_.find(handle);
        if (it == sessions_.end()) return;
        session = std::move(it->second);
        sessions_.erase(it);
    }
    log_.write(sessionName(session->number) + " cerrada: " + std::string(reason));
    // A call still running keeps the server until it ends.
}

void SessionTable::closeIdle(std::chrono::steady_clock::time_point now) {
    std::vector<std::shared_ptr<Session>> idle;
    {
        std::lock_guard lock(mutex_);
        for (auto it = sessions_.begin(); it != sessions_.end();) {
            Session& s = *it->second;
            // A session whose call lock is taken is busy, however long its call takes.
            std::unique_lock busy(s.calls, std::try_to_lock);
            if (busy && now - s.lastUse > idleTimeout_) {
                // Moving the pointer out keeps the session, and the mutex that busy still holds,
                // alive past the erase. The idle list drops it only after mutex_ is released.
                idle.push_back(std::move(it->second));
                it = sessions_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& s : idle) log_.write(sessionName(s->number) + " cerrada: inactiva");
}

bool SessionTable::contains(const std::string& handle) const {
    std::lock_guard lock(mutex_);
    return sessions_.count(handle) != 0;
}

std::size_t SessionTable::size() const {
    std::lock_guard lock(mutex_);
    return sessions_.size();
}

void SessionTable::sweepLoop(std::chrono::milliseconds sweep) {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        stop_.wait_for(lock, sweep, [&] { return stopping_; });
        if (stopping_) break;
        // closeIdle locks mutex_ itself, and one thread cannot lock a std::mutex twice.
        lock.unlock();
        closeIdle(std::chrono::steady_clock::now());
        lock.lock();
    }
}

}  // namespace appserver::remote
