#pragma once
// A virtual X server of the test's own (Xvfb), on a display number that the server picks
// itself among the free ones, reachable on its local socket only; stopped when the object
// goes, and killed with the test process should that die first.

#include <string>
#include <sys/types.h>

#include "support/Processes.h"

namespace nmtest {

class PrivateDisplay {
public:
    // Starts the server; raises std::runtime_error when it does not come up within 30
    // seconds.
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    static bool available();
    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t server_ = -1;
};

// A child process in a process group of its own whose standard output (and error) the test
// reads line by line; killed when the object goes if it has not ended by then.
class ChildProcess {
public:
    // Runs `command` through /bin/sh (which may set variables before the program's name).
    explicit ChildProcess(const std::string& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads until a line holding `text` arrives (true) or `seconds` pass or the output ends
    // (false). Everything read is kept in output().
    bool waitFor(const std::string& text, int seconds);
    const std::string& output() const { return output_; }
    // Sends the signal and waits up to `seconds` for the end; the exit status, or -1 when it
    // had to be killed.
    int stop(int signal, int seconds);

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
    std::size_t searched_ = 0;
};

}  // namespace nmtest
