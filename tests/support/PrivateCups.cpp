/*
 * Runs a CUPS daemon of its own for tests that print, with its configuration, spool and logs in a
 * temporary folder and its port on the loopback address. The constructor builds the folder and
 * starts the daemon; the destructor stops it and deletes everything. Queues are added with the
 * usual CUPS commands aimed at this server, and each sends its jobs to a shell script that saves
 * the document as a file. Tests then wait for those files, count them or read their properties, so
 * a queue has to be added before a job is sent to it.
 */
#include "support/PrivateCups.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/Processes.h"

namespace nmtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kSystemServerBin = "/usr/lib/cups";
constexpr const char* kDaemon = "/usr/sbin/cupsd";

// The device: with no arguments it describes itself, as the daemon asks every backend at
// start; with a job it writes the document beside its target and then moves it in place, so
// that a file that exists is whole. A device with a ".fails" file beside its target fails
// every job with that file's text.
constexpr const char* kBackend = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Test capture"'; exit 0; fi
if [ -f "${DEVICE_URI#capture:}.fails" ]; then echo "ERROR: $(cat "${DEVICE_URI#capture:}.fails")" >&2; exit 1; fi
out="${DEVICE_URI#capture:}-$1.pdf"
if [ $# -ge 6 ]; then cat "$6" > "$out.part"; else cat > "$out.part"; fi || exit 1
mv "$out.part" "$out"
)sh";

void write(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be opened gives an empty text, so the error messages below can include logs
// that may not exist.
std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool accepts(int port) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
}

// Makes one shell word of any text. A single quote closes the quoting, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

// Root is needed because the daemon starts as root and runs its filters and backends as lp. Tests
// should ask this before constructing.
bool PrivateCups::available() {
    return ::geteuid() == 0 && fs::exists(kDaemon) && fs::exists(fs::path(kSystemServerBin) / "filter");
}

PrivateCups::PrivateCups() {
    std::random_device random;
    folder_ = fs::temp_directory_path() / ("nm-cups-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(folder_);
    // The destructor does not run for a constructor that throws, so the handler below has to stop
    // the daemon and delete the folder itself.
    try {
        // The daemon's backends run as lp: they must reach the folder and write their output.
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        for (const char* sub : {"bin/backend", "spool/tmp", "cache", "state", "log", "out"})
            fs::create_directories(folder_ / sub);
        fs::permissions(folder_ / "out", fs::perms::all);
        // The system's filters and helpers stand beside our own backend.
        for (const auto& entry : fs::directory_iterator(kSystemServerBin)) {
            // Only the backend folder is left out, as ours already exists under that name; the
            // capture script is thus the one backend this daemon finds.
            const std::string name = entry.path().filename();
            if (name != "backend") fs::create_directory_symlink(entry.path(), folder_ / "bin" / name);
        }
        write(folder_ / "bin/backend/capture", kBackend);
        // CUPS runs a backend as root when others may not read and execute it. These permissions
        // make it run as lp.
        fs::permissions(folder_ / "bin/backend/capture",
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
        const std::string f = folder_.string();
        // The server root, spool, cache and state all lie in the folder, so queues and jobs stay
        // apart from those of the system's CUPS. Only the data files are shared.
        write(folder_ / "cups-files.conf",
              "User lp\nGroup lp\nServerRoot " + f + "\nServerBin " + f + "/bin\nDataDir /usr/share/cups\n"
              "RequestRoot " + f + "/spool\nTempDir " + f + "/spool/tmp\nCacheDir " + f + "/cache\n"
              "StateDir " + f + "/state\nAccessLog " + f + "/log/access_log\nErrorLog " + f +
              "/log/error_log\nPageLog " + f + "/log/page_log\n");
        // A free port may be taken between our look and the daemon's bind: try a few.
        for (int attempt = 0; attempt < 3; ++attempt)
            if (start(freeLoopbackPort())) return;
        // The logs are copied into the message here, before the handler deletes the folder that
        // holds them.
        throw std::runtime_error("the private CUPS daemon did not start:\n" + read(folder_ / "log/error_log") +
                                 read(folder_ / "log/daemon.out"));
    } catch (...) {
        stop();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

// The daemon goes first because it writes into the folder. The error code keeps a failed removal
// from throwing out of the destructor.
PrivateCups::~PrivateCups() {
    stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// Returns true once the port accepts connections, and false if the daemon exits or ten seconds
// pass. The caller then tries another port, for which the configuration is written afresh.
bool PrivateCups::start(int port) {
    if (port <= 0) return false;
    // No authentication is asked for, so that lpadmin and the other commands run unattended;
    // listening on the loopback address alone keeps other machines out.
    write(folder_ / "cupsd.conf",
          "Listen 127.0.0.1:" + std::to_string(port) +
              "\nLogLevel warn\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
    const std::string conf = (folder_ / "cupsd.conf").string();
    const std::string files = (folder_ / "cups-files.conf").string();
    const std::string log = (folder_ / "log/daemon.out").string();
    // Its own process group, so that stopping it reaches the filters and backends it runs.
    daemon_ = spawn([&] {
        // Truncating leaves only the output of the latest attempt in the file.
        int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        ::execl(kDaemon, kDaemon, "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
    });
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // The -f option keeps the daemon in the foreground, so this pid stays its own. Its exit is
        // checked before the port, since another process holding the port would accept too. Once
        // reaped, the pid may be reused and must be forgotten.
        if (::waitpid(daemon_, &status, WNOHANG) == daemon_) {
            daemon_ = -1;
            return false;
        }
        if (accepts(port)) {
            server_ = "127.0.0.1:" + std::to_string(port);
            return true;
        }
        std::this_thread::sleep_for(20ms);
    }
    stop();
    return false;
}

// Can be called again at no cost: the pid is cleared after the first stop, and a value of zero or
// less never reaches the signal call.
void PrivateCups::stop() {
    if (daemon_ <= 0) return;
    endGroup(daemon_, SIGTERM, 5);
    daemon_ = -1;
}

// The command goes through the shell, so callers must quote its arguments. Each run overwrites the
// output file, and a failure reports that run's text.
void PrivateCups::admin(const std::string& command) {
    const std::string line = command + " > " + quoted((folder_ / "log/admin.out").string()) + " 2>&1";
    if (std::system(line.c_str()) != 0)
        throw std::runtime_error(command + " failed:\n" + read(folder_ / "log/admin.out"));
}

// The -E must follow -p to enable the queue and let it accept jobs; placed before, it asks for
// encryption. The queue's name becomes the script's target: job 7 of queue A ends up as
// out/A-7.pdf.
void PrivateCups::addQueue(const std::string& name, const std::string& description) {
    // A queue without a driver passes the document on untouched.
    admin("lpadmin -h " + server_ + " -p " + quoted(name) + " -E -v " +
          quoted("capture:" + (folder_ / "out" / name).string()) + " -m raw" +
          (description.empty() ? "" : " -D " + quoted(description)));
}

// The file comes before the queue, so that even its first job finds it and fails with this
// message.
void PrivateCups::addFailingQueue(const std::string& name, const std::string& message) {
    write(folder_ / "out" / (name + ".fails"), message);
    addQueue(name);
}

void PrivateCups::rejectJobs(const std::string& name) {
    admin("cupsreject -h " + server_ + " " + quoted(name));
}

// Unlike a rejecting queue, a disabled one still takes jobs and holds them, where pendingJobs can
// count them.
void PrivateCups::disableQueue(const std::string& name, const std::string& reason) {
    admin("cupsdisable -h " + server_ + " -r " + quoted(reason) + " " + quoted(name));
}

void PrivateCups::setDefault(const std::string& name) {
    admin("lpadmin -h " + server_ + " -d " + quoted(name));
}

// Must match the name that the backend script builds from its target and the job number.
fs::path PrivateCups::jobFile(const std::string& queue, int job) const {
    return folder_ / "out" / (queue + "-" + std::to_string(job) + ".pdf");
}

// Existence is enough, as the script moves a finished file into place. A job that fails or is held
// gives false after ten seconds.
bool PrivateCups::waitForJob(const std::string& queue, int job) const {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (fs::exists(jobFile(queue, job))) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// lpstat prints one line per job. A command that fails prints nothing here and so counts as zero.
int PrivateCups::pendingJobs(const std::string& queue) const {
    const std::string listed = commandOutput("lpstat -h " + server_ + " -o " + quoted(queue) + " 2>/dev/null");
    return static_cast<int>(std::count(listed.begin(), listed.end(), '\n'));
}

// Unfinished documents end in .part and failure texts in .fails, so neither is counted.
int PrivateCups::receivedCount() const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder_ / "out"))
        if (entry.path().extension() == ".pdf") ++count;
    return count;
}

// The newline put in front lets a key match on the first line too, and only at the start of a
// line. For Pages, the 5 letters plus newline and colon make 7 characters to skip, then the
// padding. A missing key gives an empty text.
std::string pdfInfo(const fs::path& file, const std::string& key) {
    const std::string info = "\n" + commandOutput("pdfinfo " + quoted(file.string()) + " 2>/dev/null");
    const auto at = info.find("\n" + key + ":");
    if (at == std::string::npos) return {};
    const auto start = info.find_first_not_of(' ', at + key.size() + 2);
    return info.substr(start, info.find('\n', start) - start);
}

}  // namespace nmtest
