#pragma once
// One session of the application server: in the module's own process on an embedded SQLite
// file, so that the module works with no server process at all, or one client connection of
// nmtavix-appserver on the office database (SQLite or PostgreSQL, Backend.h). It answers
// the providers (Providers.h) and the late-bound members Set_Appserver, ProgramLogin,
// AsignaEmpresa, ActualizarSalidas and ExecRemoteFunction (names compared without regard
// to case; any other raises rtl::EOleError "Método desconocido: <name>").
//
// Two connections of its own: providers run on a read-only one, guarded against anything but
// SELECT; the sign-on reads the users and writes its log on one that may write (on SQLite a
// read-only one, without log, when the file cannot be written). Providers, AsignaEmpresa and ActualizarSalidas
// answer only after a successful ProgramLogin on this server object: before it, after a
// refused one and for a blocked user they raise an error.

#include <filesystem>
#include <memory>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "appserver/Backend.h"
#include "appserver/Providers.h"
#include "appserver/Schema.h"
#include "appserver/SignOn.h"
#include "data/DataPacket.h"

namespace appserver {

// The class id under which the module asks for its local server component.
inline constexpr std::string_view kLocalServerClassId = "{F5805B5A-B9D2-4F37-AB93-EBE93A089974}";

class LocalServer final : public data::AppServer {
public:
    // Opens the SQLite file; a missing file, or one without the suite's schema, raises
    // EDatabaseError naming it.
    explicit LocalServer(std::filesystem::path database);
    // One session on the backend's database (Backend.h), with connections of its own: the
    // networked server makes one for each client connection, all on one backend.
    explicit LocalServer(std::shared_ptr<Backend> backend);
    ~LocalServer() override;

    // The database of the setting: the environment variable NUBERO_DB, else the key BaseDatos
    // of section [Servidor] in <user config folder>/appserver.ini (a relative path counts from
    // that folder). Raises EDatabaseError when neither names one.
    static std::filesystem::path configuredDatabase();
    // The same rule with its inputs given.
    static std::filesystem::path configuredDatabase(const std::optional<std::string>& environmentValue,
                                                    const std::filesystem::path& configFolder);
    // A server on the database of the settings (readDatabaseSettings): the SQLite file of
    // configuredDatabase, or a PostgreSQL database; the caller owns it.
    static std::unique_ptr<LocalServer> fromSettings();

    data::DataPacket getRecords(const data::ProviderRequest& request) override;
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override;

    // The SQLite file given to the constructor; empty otherwise.
    const std::filesystem::path& databaseFile() const { return file_; }
    Engine engine() const { return backend_->engine(); }
    std::string protocol() const;
    std::string computer() const;
    std::optional<int> currentCompany() const;
    // The signed-on session; empty before a successful ProgramLogin.
    std::optional<Session> session() const;
    // False when the file could only be opened for reading: nothing is logged.
    bool bookkeeping() const { return accounts_->writable(); }

private:
    rtl::Variant programLogin(std::span<rtl::Variant> args);
    void requireSession(std::string_view member) const;
    void assignCompany(std::span<rtl::Variant> args);

    std::filesystem::path file_;
    std::shared_ptr<Backend> backend_;
    std::unique_ptr<ProviderConnection> providers_;
    std::unique_ptr<SqlConnection> accounts_;
    std::unique_ptr<ProviderRunner> runner_;
    std::unique_ptr<SignOn> signOn_;

    // Consecutive provider requests may share one read (see ProviderConnection::endRead): a
    // thread that all servers share ends it once the requests pause, and every late-bound
    // call ends it first, since the sign-on's log is written through the other connection,
    // which the read would block.
    friend class IdleReads;
    // Ends the read once the requests have paused; false when there is none left to watch.
    // Never waits for the server's lock.
    bool endReadIfPaused();
    bool reading_ = false;
    std::chrono::steady_clock::time_point lastRead_{};

    mutable std::mutex mutex_;
    std::string protocol_;
    std::string computer_;
    std::optional<int> company_;
    std::optional<Session> session_;
};

// Registers the local server for a class id in this process (see data/ServerClasses.h);
// each connection then gets a server on the configured database.
void registerLocalServer(std::string classId = std::string(kLocalServerClassId));

}  // namespace appserver
