#pragma once
// A PostgreSQL server of the test's own: a cluster made with initdb in a temporary folder
// (password authentication, its own socket folder), started with pg_ctl on a free loopback
// port as the unprivileged `postgres` user when the test runs as root, and stopped when the
// object goes, pass or fail. A watcher process stops it too should the test process die
// without its destructors. Every step is bounded in time.

#include <filesystem>
#include <optional>
#include <string>

#include "appserver/Backend.h"
#include "appserver/PgConnection.h"

namespace appserver::testing {

class PgTestServer {
public:
    PgTestServer();
    ~PgTestServer();
    PgTestServer(const PgTestServer&) = delete;
    PgTestServer& operator=(const PgTestServer&) = delete;

    // The server of this test program, started on first use.
    static PgTestServer& shared();

    const std::string& port() const { return port_; }
    // The cluster's superuser, on its database `postgres`.
    PgConnectOptions admin(std::string database = "postgres") const;
    // A role of the given name and password, on `database`.
    PgConnectOptions as(std::string user, std::string password, std::string database) const;

    // The demo database of the shared SQLite one's options (demoOptions) on this server,
    // written once through the demo generator.
    const DatabaseSettings& demoDatabase();

    // A new, empty database owned by the superuser, with the suite's reading and writing roles
    // (made once, with kReaderPassword and kWriterPassword); returns its settings.
    DatabaseSettings newDatabase(const std::string& name);

private:
    std::filesystem::path folder_;
    std::string port_;
    std::string adminPassword_;
    bool started_ = false;
    bool rolesMade_ = false;
    std::optional<DatabaseSettings> demo_;
};

inline constexpr const char* kReaderRole = "nubero_lectura";
inline constexpr const char* kWriterRole = "nubero_escritura";
inline constexpr const char* kReaderPassword = "Lectura.De.Prueba-1";
inline constexpr const char* kWriterPassword = "Escritura.De.Prueba-2";

}  // namespace appserver::testing
