#pragma once
// What the server program's tests start for themselves: certificates made for the test, the
// server program on a free loopback port (killed with its process group when the guard goes,
// and by the kernel should the test process die first), and hosts run against it, each
// bounded in time.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "appserver/TestDatabase.h"

namespace appserver::testing {

// A self-signed certificate for localhost and 127.0.0.1 and its key, written into `folder`
// as <name>.pem and <name>.key; the certificate is also the authority the client trusts.
struct TestCertificate {
    TestCertificate(const std::filesystem::path& folder, const std::string& name);
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// The environment of a child: the test's own, with these values set (an empty value removes
// the variable).
using Environment = std::map<std::string, std::string>;

class ServerProcess {
public:
    // Starts nmtavix-appserver on 127.0.0.1, a free port, with the settings in `environment`
    // (NUBERO_DB, NUBERO_TLS_CERT, ...); waits until it listens (at most 60 s, else the test
    // fails and port() is 0). Its log goes to `log`.
    ServerProcess(const Environment& environment, std::filesystem::path log);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    pid_t pid() const { return pid_; }
    std::string log() const;
    // Waits until the log holds `count` lines containing `text`; false after `limit`.
    bool waitForLog(const std::string& text, int count, std::chrono::seconds limit) const;
    // SIGKILL, then waits for it.
    void kill();
    // SIGTERM, then waits for it; its exit status.
    int stop();

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path log_;
};

// Counts the lines of `text` that contain `what`.
int countLines(const std::string& text, const std::string& what);

// Runs a program with the arguments and environment, its output and error output into
// `output`; killed (with its process group) after `limit`. Its exit status, or -1 when it was
// killed or died of a signal.
int runProgram(const std::vector<std::string>& argv, const Environment& environment,
               const std::filesystem::path& output, std::chrono::seconds limit = std::chrono::seconds(120));
// The same in two steps: the program's pid (its process group), then its exit status.
pid_t startProgram(const std::vector<std::string>& argv, const Environment& environment,
                   const std::filesystem::path& output);
int waitForProgram(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(120));

std::string readFile(const std::filesystem::path& file);

// What a host printed and its exit status.
struct HostRun {
    std::string output;
    int status = -1;
};

// The bytes of a PDF without its creation date, which is the only thing that differs
// between two exports of the same report.
std::string pdfWithoutDate(const std::filesystem::path& file);

}  // namespace appserver::testing
