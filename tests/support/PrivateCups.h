#pragma once
// A CUPS daemon of the test's own: its configuration, spool and logs in a temporary folder,
// listening on a free loopback port, stopped when the object goes (and killed with the test
// process should that die first). Its queues print into files: each job's document lands
// whole in `jobFile(queue, job)`.
//
// It needs root (the daemon drops to the lp user for its backends); `available()` says
// whether this machine can run it.

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace nmtest {

class PrivateCups {
public:
    // Starts the daemon; raises std::runtime_error with the daemon's log when it does not come
    // up within a few seconds.
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    static bool available();

    // "127.0.0.1:PORT", for CUPS_SERVER or os::setPrintServer.
    const std::string& server() const { return server_; }

    // A queue that takes documents as they are and hands them to the capturing device.
    void addQueue(const std::string& name, const std::string& description = {});
    // A queue whose device fails every job with that message (it runs out of paper, say).
    void addFailingQueue(const std::string& name, const std::string& message);
    // The queue stops taking jobs.
    void rejectJobs(const std::string& name);
    // The queue is stopped, giving the reason.
    void disableQueue(const std::string& name, const std::string& reason);
    void setDefault(const std::string& name);

    std::filesystem::path jobFile(const std::string& queue, int job) const;
    // Waits up to ten seconds for the job's document; false if it did not come.
    bool waitForJob(const std::string& queue, int job) const;
    // The jobs of the queue not finished yet (waiting, printing or held).
    int pendingJobs(const std::string& queue) const;
    // The number of documents the device has received.
    int receivedCount() const;

private:
    void admin(const std::string& command);
    bool start(int port);
    void stop();

    std::filesystem::path folder_;
    std::string server_;
    pid_t daemon_ = -1;
};

// The value of a "Key:   value" line of pdfinfo for the file ("Pages", "Page size"); empty
// when there is none.
std::string pdfInfo(const std::filesystem::path& file, const std::string& key);

}  // namespace nmtest
