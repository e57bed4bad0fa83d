#pragma once
// What the tests' private services have in common: a child process in a process group of its
// own that dies with the test process, ending that group within a bounded time, a free
// loopback port, and what a command prints.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace nmtest {

// Forks a child that runs `child` (an exec, normally; it exits with 127 should that return)
// in a process group of its own, so that ending the group reaches whatever it starts.
inline pid_t spawn(const std::function<void()>& child) {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test process may have died before the line above took effect.
        if (::getppid() != parent) ::_exit(127);
        child();
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    return pid;
}

// Ends the process group: `signal` first, then SIGKILL after `seconds`. The exit status, or
// -1 when it had to be killed or ended by a signal.
inline int endGroup(pid_t pid, int signal, int seconds) {
    using Clock = std::chrono::steady_clock;
    ::kill(-pid, signal);
    int status = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(-pid, SIGKILL);  // whatever the process left behind in its group
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A loopback port that nobody listens on at the moment; -1 when none could be found. Another
// process may take it before the caller binds it.
inline int freeLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

// What a command prints on its standard output.
inline std::string commandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    ::pclose(pipe);
    return output;
}

}  // namespace nmtest
