/*
 * Starts child processes through spawn and follows them over a pipe: the X server reports its
 * display number there, a ChildProcess its output and errors. The parent closes its copy of the
 * write end after each spawn, so a read reports the end of the output once no process holds that
 * end any more. Both destructors end whatever group is still running.
 */
#include "support/PrivateDisplay.h"

#include <fcntl.h>
#include <poll.h>

#include <array>
#include <chrono>
#include <stdexcept>

namespace nmtest {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kServer = "/usr/bin/Xvfb";

}  // namespace

bool PrivateDisplay::available() {
    return ::access(kServer, X_OK) == 0;
}

PrivateDisplay::PrivateDisplay() {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("pipe failed");
    server_ = spawn([&] {
        ::close(pipe[0]);
        // The pipe's write end stays open across the exec, so the server only needs its number as
        // an argument.
        const std::string fd = std::to_string(pipe[1]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(kServer, kServer, "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
                static_cast<char*>(nullptr));
    });
    ::close(pipe[1]);
    // The server writes its display number once it accepts clients.
    std::string number;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    pollfd p{pipe[0], POLLIN, 0};
    // Polling in 100 ms slices keeps the deadline in force while the server is silent; if it exits
    // early, read returns 0 and the loop ends at once.
    while (Clock::now() < deadline && (number.empty() || number.back() != '\n')) {
        if (::poll(&p, 1, 100) <= 0) continue;
        char c;
        if (::read(pipe[0], &c, 1) != 1) break;
        number += c;
    }
    ::close(pipe[0]);
    if (number.empty() || number.back() != '\n') {
        // The destructor does not run when a constructor throws, so the group is ended here.
        endGroup(server_, SIGTERM, 2);
        throw std::runtime_error("Xvfb did not start");
    }
    number.pop_back();
    display_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
    if (server_ > 0) endGroup(server_, SIGTERM, 5);
}

ChildProcess::ChildProcess(const std::string& command) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("pipe failed");
    pid_ = spawn([&] {
        ::close(pipe[0]);
        ::dup2(pipe[1], 1);
        ::dup2(pipe[1], 2);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    });
    ::close(pipe[1]);
    out_ = pipe[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) endGroup(pid_, SIGKILL, 5);
    if (out_ >= 0) ::close(out_);
}

bool ChildProcess::waitFor(const std::string& text, int seconds) {
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        std::size_t at = output_.find(text, searched_);
        if (at != std::string::npos) {
            // The next search starts after this match: with "ready ready", a first wait for
            // "ready" leaves 5 here, and a second finds the one at 6.
            searched_ = at + text.size();
            return true;
        }
        if (Clock::now() > deadline) return false;
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        std::array<char, 4096> buffer;
        const ssize_t n = ::read(out_, buffer.data(), buffer.size());
        if (n <= 0) return output_.find(text, searched_) != std::string::npos;
        output_.append(buffer.data(), static_cast<std::size_t>(n));
    }
}

int ChildProcess::stop(int signal, int seconds) {
    const int status = endGroup(pid_, signal, seconds);
    // The process has been reaped, so the destructor must not signal that id again.
    pid_ = -1;
    // What it printed while it ended.
    std::array<char, 4096> buffer;
    pollfd p{out_, POLLIN, 0};
    while (::poll(&p, 1, 0) > 0) {
        const ssize_t n = ::read(out_, buffer.data(), buffer.size());
        if (n <= 0) break;
        output_.append(buffer.data(), static_cast<std::size_t>(n));
    }
    return status;
}

}  // namespace nmtest
