#pragma once
// The system's print service (CUPS): its queues and print jobs. The server is the one that
// CUPS_SERVER names, else the one of the client configuration, unless setPrintServer says
// otherwise. Every request gives up after a few seconds rather than hang the caller.

#include <filesystem>
#include <string>
#include <vector>

#include "rtl/Exceptions.h"

namespace os {

// A print request that the service refused or could not take; the text says which queue and
// why, for the user.
class EPrintError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

struct PrintQueue {
    std::string name;
    std::string description;  // the queue's own information text; may be empty
    bool isDefault = false;
    bool acceptingJobs = true;
};

// The queues of the print service, ordered by name; none when it has none. A service that
// cannot be reached raises EPrintError.
std::vector<PrintQueue> printQueues();

// Sends a PDF document to the queue as one job named `title`, on A4 portrait paper at its own
// size (no fitting to the paper), and watches it for up to two seconds. Returns the job's
// number. A queue that does not exist, does not accept jobs or is stopped, a job that its
// printer fails meanwhile (the queue's message says why), a service that cannot be reached
// and a file that cannot be read raise EPrintError; no job is left behind then.
int printPdf(const std::string& queue, const std::filesystem::path& file, const std::string& title);

// The print server to use from now on ("host:port" or a socket path); empty goes back to the
// default one.
void setPrintServer(const std::string& server);

}  // namespace os
