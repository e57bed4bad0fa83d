/*
 * Answers one client session's requests under one lock per server object: ProgramLogin sets the
 * session, AsignaEmpresa or the login itself sets the company, and getRecords runs providers with
 * both. Provider requests may leave a read open on the providers' connection for the next one to
 * share. A background thread ends it after a pause, while invoke and the destructor end it at
 * once. The lock is not recursive, so programLogin, requireSession and assignCompany expect the
 * caller to hold it and must not call the public getters that take it.
 */
#include "appserver/LocalServer.h"

#include <algorithm>
#include <condition_variable>
#include <thread>
#include <vector>

#include "appserver/SqliteBackend.h"
#include "data/ServerClasses.h"
#include "os/System.h"
#include "rtl/Exceptions.h"
#include "rtl/IniFile.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<Backend> sqliteBackend(const fs::path& file) {
    DatabaseSettings settings;
    settings.engine = Engine::SQLite;
    settings.file = file;
    return openSqliteBackend(settings);
}

// A read that consecutive requests share ends when they pause this long.
constexpr std::chrono::milliseconds kReadPause{20};

constexpr std::string_view kNoSession = "no hay una sesión iniciada en el servidor de aplicaciones";

void expectArguments(std::string_view member, std::span<rtl::Variant> args, std::size_t count) {
    if (args.size() != count)
        throw rtl::EOleError("Número de argumentos incorrecto para " + std::string(member) +
                             ": se esperaban " + std::to_string(count) + " y llegaron " +
                             std::to_string(args.size()));
}

}  // namespace

// One thread for every server of the process: it looks at the servers that hold a read
// every pause while any does, and sleeps otherwise. It only tries the servers' locks, so
// that it never waits for a request, and it lives as long as the process.
class IdleReads {
public:
    static IdleReads& instance() {
        // Allocated and never freed: the detached thread uses the mutex and the list until the
        // process ends, so a destructor at exit would pull them from under it.
        static IdleReads* reads = new IdleReads();
        return *reads;
    }
    void add(LocalServer* server) {
        std::lock_guard lock(mutex_);
        servers_.push_back(server);
    }
    // The thread holds mutex_ for a whole pass, so this waits until the pass is over; once it
    // returns, the thread no longer looks at the server, which may then be destroyed.
    void remove(LocalServer* server) {
        std::lock_guard lock(mutex_);
        servers_.erase(std::remove(servers_.begin(), servers_.end(), server), servers_.end());
    }
    // A wake-up that comes while the thread is looking is lost; it then looks again within
    // the longest sleep.
    void wake() { readsHeld_.notify_one(); }

private:
    IdleReads() { std::thread([this] { run(); }).detach(); }
    [[noreturn]] void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            bool watching = false;
            // The call stands before the || so that a server is looked at even when an earlier one
            // is already being watched.
            for (LocalServer* server : servers_) watching = server->endReadIfPaused() || watching;
            readsHeld_.wait_for(lock, watching ? kReadPause : std::chrono::milliseconds(1000));
        }
    }

    std::mutex mutex_;
    std::condition_variable readsHeld_;
    std::vector<LocalServer*> servers_;
};

LocalServer::LocalServer(fs::path database) : LocalServer(sqliteBackend(database)) { file_ = std::move(database); }

// Registration comes last, so the thread finds only servers whose connections are open.
LocalServer::LocalServer(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {
    providers_ = backend_->openProviders();
    runner_ = std::make_unique<ProviderRunner>(*providers_);
    accounts_ = backend_->openAccounts();
    signOn_ = std::make_unique<SignOn>(*accounts_, schemaDictionary());
    IdleReads::instance().add(this);
}

LocalServer::~LocalServer() {
    IdleReads::instance().remove(this);
    std::lock_guard lock(mutex_);
    providers_->endRead();
}

// A busy lock means another call is using the server, so it counts as still watched. With a pause
// of 20 ms and looks about 20 ms apart, a read last used at 0 ms and looked at after 15 ms is
// kept, and the look at about 35 ms ends it.
bool LocalServer::endReadIfPaused() {
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) return true;
    if (!reading_) return false;
    if (std::chrono::steady_clock::now() - lastRead_ < kReadPause) return true;
    providers_->endRead();
    reading_ = false;
    return false;
}

fs::path LocalServer::configuredDatabase(const std::optional<std::string>& environmentValue,
                                         const fs::path& configFolder) {
    return sqliteFileSetting(environmentValue, configFolder / "appserver.ini");
}

fs::path LocalServer::configuredDatabase() {
    return configuredDatabase(os::environment("NUBERO_DB"), os::userConfigFolder());
}

std::unique_ptr<LocalServer> LocalServer::fromSettings() {
    return std::make_unique<LocalServer>(openBackend(readDatabaseSettings()));
}

data::DataPacket LocalServer::getRecords(const data::ProviderRequest& request) {
    std::lock_guard lock(mutex_);
    if (!session_) throw rtl::EDatabaseError(request.provider + ": " + std::string(kNoSession));
    SessionContext context;
    context.company = company_;
    context.user = session_->user;
    context.program = session_->program;
    data::DataPacket packet = runner_->run(request, context);
    lastRead_ = std::chrono::steady_clock::now();
    // Only the first request of a read notifies the thread; later ones just move lastRead_
    // forward.
    if (!reading_) {
        reading_ = true;
        IdleReads::instance().wake();
    }
    return packet;
}

void LocalServer::requireSession(std::string_view member) const {
    if (!session_) throw rtl::EOleError(std::string(member) + ": " + std::string(kNoSession));
}

rtl::Variant LocalServer::invoke(std::string_view member, std::span<rtl::Variant> args) {
    std::lock_guard lock(mutex_);
    providers_->endRead();
    reading_ = false;
    try {
        if (rtl::sameText(member, "Set_Appserver")) {
            expectArguments("Set_Appserver", args, 2);
            protocol_ = args[0].toText();
            computer_ = args[1].toText();
            return {};
        }
        if (rtl::sameText(member, "ProgramLogin")) return programLogin(args);
        if (rtl::sameText(member, "AsignaEmpresa")) {
            assignCompany(args);
            return {};
        }
        if (rtl::sameText(member, "ActualizarSalidas")) {
            expectArguments("ActualizarSalidas", args, 1);
            requireSession("ActualizarSalidas");
            signOn_->recordExit(*session_, args[0].toText(), company_);
            return {};
        }
        // Needs no session and raises nothing for an unknown name: the caller gets 1 as the return
        // value, null in the third argument and the text in the fourth.
        if (rtl::sameText(member, "ExecRemoteFunction")) {
            expectArguments("ExecRemoteFunction", args, 4);
            std::string name = args[0].toText();
            args[2] = rtl::Variant::null();
            args[3] = rtl::Variant("Función remota desconocida: " + name);
            return rtl::Variant(std::int32_t{1});
        }
    } catch (const rtl::EConvertError& e) {
        // Conversion errors leave as EOleError with the member's name in front; other errors pass
        // through unchanged.
        throw rtl::EOleError(std::string(member) + ": " + e.message());
    }
    throw rtl::EOleError("Método desconocido: " + std::string(member));
}

rtl::Variant LocalServer::programLogin(std::span<rtl::Variant> args) {
    expectArguments("ProgramLogin", args, 3);
    // The backend's own server name, when it has one, wins over the computer of Set_Appserver,
    // which wins over this host's name.
    std::string server = computer_.empty() ? os::hostName() : computer_;
    // Each sign-on replaces the session; a refused or blocked user has none, nor has one
    // whose sign-on failed.
    session_.reset();
    company_.reset();
    if (!backend_->serverName().empty()) server = backend_->serverName();
    LoginOutcome outcome = signOn_->login(args[0], {backend_->engineName(), backend_->databaseName(), server});
    args[1] = rtl::Variant(std::move(outcome.answer));
    args[2] = rtl::Variant(outcome.errorText);
    // A company outside the user's list stays in session_ but leaves company_ empty: asked for 3
    // with companies 1 and 2, provider requests run with no company until AsignaEmpresa.
    session_ = std::move(outcome.session);
    // The company asked for counts only when it is one of the user's; otherwise the client
    // picks one of his list with AsignaEmpresa.
    if (session_ && std::find(session_->companies.begin(), session_->companies.end(), session_->company) !=
                        session_->companies.end())
        company_ = session_->company;
    return rtl::Variant(static_cast<std::int32_t>(outcome.status));
}

void LocalServer::assignCompany(std::span<rtl::Variant> args) {
    expectArguments("AsignaEmpresa", args, 1);
    requireSession("AsignaEmpresa");
    const rtl::Variant& value = args[0];
    int company = 0;
    if (value.isArray()) {
        // An array counts by its first element, wherever its bounds start: bounds 1 to 2 holding 5
        // and 7 give 5.
        const rtl::VarArray& array = value.array();
        if (array.count() < 1) throw rtl::EOleError("AsignaEmpresa: falta el código de la empresa");
        company = array.at(array.lowBound()).toInt();
    } else {
        company = value.toInt();
    }
    if (std::find(session_->companies.begin(), session_->companies.end(), company) == session_->companies.end())
        throw rtl::EOleError("AsignaEmpresa: la empresa " + std::to_string(company) +
                             " no está asignada al usuario " + session_->user);
    // Both change together, and only after the check, so a refused company keeps the earlier one:
    // getRecords reads company_, while session() hands out session_.
    company_ = company;
    session_->company = company;
}

// Returns a copy made under the lock, since another thread may be in invoke changing the text.
std::string LocalServer::protocol() const {
    std::lock_guard lock(mutex_);
    return protocol_;
}

std::string LocalServer::computer() const {
    std::lock_guard lock(mutex_);
    return computer_;
}

std::optional<int> LocalServer::currentCompany() const {
    std::lock_guard lock(mutex_);
    return company_;
}

std::optional<Session> LocalServer::session() const {
    std::lock_guard lock(mutex_);
    return session_;
}

void registerLocalServer(std::string classId) {
    // The settings are read when the factory runs, so a missing database raises then and not at
    // registration.
    data::registerServerClass(std::move(classId), [](const data::ServerIdentity&) {
        return std::shared_ptr<data::AppServer>(LocalServer::fromSettings());
    });
}

}  // namespace appserver
