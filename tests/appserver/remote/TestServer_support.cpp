/*
 * Starts child processes with fork and exec, each in its own process group with its output in a
 * file, and waits for them by polling against a deadline. The server guard and the free program
 * functions share one helper that spawns. The guard learns its port by reading the server's log
 * until the listening line appears. A stored pid goes back to -1 once its process has been reaped,
 * so that no later signal reaches a stranger that got the same number.
 */
#include "TestServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

extern char** environ;

namespace appserver::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Merges by name, so a changed variable replaces the inherited one instead of appearing twice:
// HOME=/root with the change HOME=/tmp/x gives the single entry HOME=/tmp/x.
std::vector<std::string> mergedEnvironment(const Environment& changes) {
    std::map<std::string, std::string> all;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        const auto eq = entry.find('=');
        if (eq != std::string::npos) all[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value.empty()) all.erase(name);
        else all[name] = value;
    }
    std::vector<std::string> out;
    for (const auto& [name, value] : all) out.push_back(name + "=" + value);
    return out;
}

// Starts a program in a process group of its own, output to a file; it gets SIGKILL when
// the test process dies.
pid_t spawn(const std::vector<std::string>& argv, const Environment& environment, const fs::path& output) {
    // Everything the child needs is made before the fork: between fork and exec a child of a
    // threaded process may only make system calls.
    const std::vector<std::string> env = mergedEnvironment(environment);
    // These pointers refer to the strings in argv and env, which must stay untouched until execve;
    // the null at the end marks where each array stops.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    // Truncating leaves one run's output in the file. The close-on-exec flag drops this descriptor
    // at exec, while the dup2 copies on stdout and stderr stay open.
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Parent and child both set the group because either may run first after the fork; a later
        // kill of -pid needs the group to exist.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers a parent that dies after prctl; one that died before it shows up
        // here as a changed parent pid.
        if (getppid() != parent) _exit(127);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        // No PATH search happens, so argv[0] must be a path. execve returns only on failure, and
        // _exit then skips the exit handlers and stream buffers copied from the test process.
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(fd);
    if (pid > 0) setpgid(pid, pid);
    return pid;
}

// Waits for the child until `limit`; kills its group when it runs longer.
int waitFor(pid_t pid, std::chrono::steady_clock::duration limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() > end) {
            ::kill(-pid, SIGKILL);
            // Reaps the killed leader so that it does not stay a zombie.
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "a child process ran out of time and was killed";
            return -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TestCertificate::TestCertificate(const fs::path& folder, const std::string& name)
    : certificate(folder / (name + ".pem")), key(folder / (name + ".key")) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost"
        " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " + key.string() + " -out " +
        certificate.string() + " > /dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

ServerProcess::ServerProcess(const Environment& environment, fs::path log) : log_(std::move(log)) {
    Environment env = environment;
    // Port 0 lets the kernel choose a free one. These settings are written after the copy, so they
    // override the caller's values.
    env["NUBERO_LISTEN"] = "127.0.0.1:0";
    env["LSAN_OPTIONS"] = "suppressions=" NM_LSAN_SUPPRESSIONS;
    env["HOME"] = log_.parent_path().string();
    pid_ = spawn({NM_APPSERVER_PROGRAM, "--config", (log_.parent_path() / "appserver.ini").string()}, env, log_);
    if (pid_ < 0) {
        ADD_FAILURE() << "cannot start the server";
        return;
    }
    const std::regex listening("escucha en 127\\.0\\.0\\.1:([0-9]+)");
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < end) {
        std::smatch m;
        const std::string text = this->log();
        if (std::regex_search(text, m, listening)) {
            port_ = std::stoi(m[1]);
            return;
        }
        int status = 0;
        // An early exit fails at once instead of using up the 60 s. The child is reaped here, so
        // the destructor must find -1.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            ADD_FAILURE() << "the server ended at start:\n" << text;
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
    // pid_ is kept, so the destructor still kills the silent server.
    ADD_FAILURE() << "the server did not listen in time:\n" << this->log();
}

ServerProcess::~ServerProcess() { kill(); }

std::string ServerProcess::log() const { return readFile(log_); }

bool ServerProcess::waitForLog(const std::string& text, int count, std::chrono::seconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (countLines(log(), text) < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void ServerProcess::kill() {
    // Makes a second call harmless. Without it a pid_ of -1 would be negated into a signal to
    // process 1.
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

int ServerProcess::stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    const int status = waitFor(pid_, 30s);
    pid_ = -1;
    return status;
}

int countLines(const std::string& text, const std::string& what) {
    int n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(what) != std::string::npos) ++n;
    return n;
}

int runProgram(const std::vector<std::string>& argv, const Environment& environment, const fs::path& output,
               std::chrono::seconds limit) {
    return waitForProgram(startProgram(argv, environment, output), limit);
}

pid_t startProgram(const std::vector<std::string>& argv, const Environment& environment, const fs::path& output) {
    return spawn(argv, environment, output);
}

// A pid of -1 from a failed start must not get to waitpid, which would take it as any child.
int waitForProgram(pid_t pid, std::chrono::seconds limit) { return pid < 0 ? -1 : waitFor(pid, limit); }

// "/CreationDate (D:20240120103000Z)" becomes "/CreationDate ()", so two exports can be compared
// byte for byte.
std::string pdfWithoutDate(const fs::path& file) {
    std::string bytes = readFile(file);
    return std::regex_replace(bytes, std::regex("/CreationDate \\(D:[0-9]+Z?\\)"), "/CreationDate ()");
}

}  // namespace appserver::testing
