/*
 * Runs a throwaway PostgreSQL cluster through shell commands. The constructor finds the programs,
 * makes the cluster with initdb, starts a watcher process and then the server; the destructor
 * stops the server and deletes the folder. Commands go through run(), with arguments wrapped by
 * quote() and, under root, a prefix from asServerUser(). Roles and the demo database come later,
 * on the first newDatabase() and demoDatabase() calls, which connect as the superuser with the
 * password kept in adminPassword_.
 */
#include "PgTestServer.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

#include "appserver/DemoDatabase.h"
#include "appserver/PgSchema.h"
#include "appserver/TestDatabase.h"
#include "support/Processes.h"

namespace appserver::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAdmin = "nmadmin";

// Debian keeps each major version's programs in /usr/lib/postgresql/<version>/bin.
fs::path serverPrograms() {
    fs::path best;
    std::error_code error;
    // With the error code a missing folder gives no entries instead of an exception, so the search
    // ends in the message below.
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
        fs::path bin = entry.path() / "bin";
        if (fs::exists(bin / "initdb") && (best.empty() || bin > best)) best = bin;
    }
    if (best.empty()) throw std::runtime_error("PostgreSQL server programs not found under /usr/lib/postgresql");
    return best;
}

// Wraps text for the shell: it's becomes 'it'\''s'. Calls nest, since the watcher's quoted script
// holds quoted paths itself.
std::string quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

bool isRoot() { return geteuid() == 0; }

// PostgreSQL refuses to run as root; tests run as root in CI.
std::string asServerUser(const std::string& command) {
    return isRoot() ? "runuser -u postgres -- " + command : command;
}

int run(const std::string& command) { return std::system(command.c_str()); }

void giveToServerUser(const fs::path& path) {
    // Outside root the files already belong to the user that runs the server.
    if (!isRoot()) return;
    const passwd* user = getpwnam("postgres");
    if (!user) throw std::runtime_error("no postgres user");
    if (chown(path.c_str(), user->pw_uid, user->pw_gid) != 0) throw std::runtime_error("chown " + path.string());
}

std::string freePort() {
    const int port = nmtest::freeLoopbackPort();
    if (port < 0) throw std::runtime_error("no free port");
    return std::to_string(port);
}

std::string randomHex(int bytes) {
    std::random_device device;
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        // Each byte gives two digits, so randomHex(6) returns 12 characters.
        unsigned v = device() & 0xff;
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

}  // namespace

PgTestServer::PgTestServer() {
    const fs::path bin = serverPrograms();
    folder_ = fs::temp_directory_path() / ("nmpg-test-" + randomHex(6));
    fs::create_directory(folder_);
    fs::permissions(folder_, fs::perms::owner_all);
    // The folder is open to its owner only, so the server user must own it to work inside.
    giveToServerUser(folder_);

    adminPassword_ = randomHex(16);
    const fs::path passwordFile = folder_ / "pw";
    {
        // The inner block closes the file, so the password is written out before initdb reads it.
        std::ofstream out(passwordFile);
        out << adminPassword_ << "\n";
    }
    giveToServerUser(passwordFile);
    const fs::path data = folder_ / "data";
    std::string initdb = "timeout 60 " + asServerUser(quote((bin / "initdb").string()) + " -D " + quote(data.string()) +
                                                      " -U " + kAdmin + " --pwfile=" + quote(passwordFile.string()) +
                                                      " --auth=scram-sha-256 -N -E UTF8 --locale=C") +
                         " >" + quote((folder_ / "initdb.log").string()) + " 2>&1";
    int rc = run(initdb);
    // Removed before the result is looked at, so it does not outlive a failed initdb.
    fs::remove(passwordFile);
    if (rc != 0) throw std::runtime_error("initdb failed; see " + (folder_ / "initdb.log").string());

    // Should this process die without its destructors, the watcher stops the server.
    const std::string stop = asServerUser(quote((bin / "pg_ctl").string()) + " -D " + quote(data.string()) +
                                          " -m immediate stop");
    // kill -0 sends no signal and only tests that the process exists; setsid gives the watcher a
    // session of its own. It starts ahead of the server, and so also covers a constructor that
    // throws later, when no destructor runs.
    run("setsid sh -c " +
        quote("while kill -0 " + std::to_string(getpid()) + " 2>/dev/null; do sleep 1; done; " + stop +
              "; rm -rf " + quote(folder_.string())) +
        " </dev/null >/dev/null 2>&1 &");

    // A port found free may be taken before the server binds it: try again with another.
    for (int attempt = 0; attempt < 5 && !started_; ++attempt) {
        port_ = freePort();
        // With fsync and its companions off a crash may lose data, which a throwaway cluster can
        // bear.
        std::string options = "-c listen_addresses=127.0.0.1 -p " + port_ + " -k " + folder_.string() +
                              " -c fsync=off -c synchronous_commit=off -c full_page_writes=off";
        // pg_ctl waits up to 30 seconds for the server to be ready; the outer limit of 40 acts
        // only if pg_ctl itself hangs.
        std::string start = "timeout 40 " +
                            asServerUser(quote((bin / "pg_ctl").string()) + " -D " + quote(data.string()) + " -l " +
                                         quote((folder_ / "server.log").string()) + " -w -t 30 -o " + quote(options) +
                                         " start") +
                            " >/dev/null 2>&1";
        started_ = run(start) == 0;
    }
    if (!started_) throw std::runtime_error("PostgreSQL did not start; see " + (folder_ / "server.log").string());
}

PgTestServer::~PgTestServer() {
    const fs::path bin = serverPrograms();
    const std::string pgctl = asServerUser(quote((bin / "pg_ctl").string()) + " -D " + quote((folder_ / "data").string()));
    // A fast stop gets 20 seconds to finish; only when it fails is the server stopped at once,
    // without a clean shutdown.
    if (started_ && run("timeout 30 " + pgctl + " -m fast -w -t 20 stop >/dev/null 2>&1") != 0)
        run("timeout 30 " + pgctl + " -m immediate stop >/dev/null 2>&1");
    // The error code keeps a failed delete from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(folder_, error);
}

PgTestServer& PgTestServer::shared() {
    static PgTestServer server;
    return server;
}

PgConnectOptions PgTestServer::admin(std::string database) const {
    return as(kAdmin, adminPassword_, std::move(database));
}

PgConnectOptions PgTestServer::as(std::string user, std::string password, std::string database) const {
    PgConnectOptions options;
    options.host = "127.0.0.1";
    options.port = port_;
    options.database = std::move(database);
    options.user = std::move(user);
    options.password = std::move(password);
    options.connectTimeoutSeconds = 10;
    return options;
}

DatabaseSettings PgTestServer::newDatabase(const std::string& name) {
    PgConnection admin(this->admin());
    admin.exec("CREATE DATABASE " + admin.quoteIdentifier(name));
    // Roles belong to the whole cluster, not to one database, so later databases find them already
    // there.
    if (!rolesMade_) {
        ensurePgRole(admin, kReaderRole, kReaderPassword);
        ensurePgRole(admin, kWriterRole, kWriterPassword);
        rolesMade_ = true;
    }
    DatabaseSettings settings;
    settings.engine = Engine::PostgreSQL;
    settings.reader = as(kReaderRole, kReaderPassword, name);
    settings.writer = as(kWriterRole, kWriterPassword, name);
    return settings;
}

const DatabaseSettings& PgTestServer::demoDatabase() {
    if (!demo_) {
        DatabaseSettings settings = newDatabase("demo");
        writeDemoDatabase(admin("demo"), {settings.reader.user, settings.writer.user}, demoOptions());
        // Set last, so a failure while writing leaves demo_ empty.
        demo_ = settings;
    }
    return *demo_;
}

}  // namespace appserver::testing
