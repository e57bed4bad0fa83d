// nmtavix-appserver: the application server as a program of its own, for an office of users.
// Every client connection is a session of its own on the configured database, over TLS.
//
//   nmtavix-appserver [--config FILE]
//
// Settings: ServerSettings.h. It runs until SIGINT or SIGTERM; the log goes to the standard
// error output.

#include <grpcpp/grpcpp.h>
#include <signal.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "appserver/Backend.h"
#include "appserver/Database.h"
#include "appserver/LocalServer.h"
#include "appserver/SignOn.h"
#include "appserver/remote/RemoteService.h"
#include "appserver/remote/ServerLog.h"
#include "appserver/remote/ServerSettings.h"
#include "appserver/remote/SessionTable.h"
#include "rtl/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using namespace appserver::remote;

constexpr const char* kUsage =
    "usage: nmtavix-appserver [--config FILE]\n"
    "Serves the application server to the suite's clients over TLS.\n"
    "Settings come from FILE (default ~/.config/nubero/appserver.ini) or the environment:\n"
    "[Servidor] Escucha/NUBERO_LISTEN, Certificado/NUBERO_TLS_CERT, ClavePrivada/NUBERO_TLS_KEY,\n"
    "Inactividad/NUBERO_IDLE_TIMEOUT, Traza/NUBERO_TRACE, BaseDatos/NUBERO_DB (SQLite);\n"
    "[BaseDatos] Motor/NUBERO_DB_MOTOR (SQLITE or PG) and the PostgreSQL settings (README).\n";

// The host part of a listening address, to say where the server listens.
std::string hostOf(const std::string& address) {
    const auto colon = address.rfind(':');
    return colon == std::string::npos ? address : address.substr(0, colon);
}

// Many sessions read an SQLite file while others sign on and write: in write-ahead-log mode
// readers never hold a writer back (a read may last across a session's consecutive
// requests). The mode stays with the file. A file that cannot be written has no writers.
void shareSqliteFile(const appserver::DatabaseSettings& database) {
    if (database.engine != appserver::Engine::SQLite) return;
    try {
        appserver::Database db(database.file, appserver::OpenMode::ReadWrite);
        db.exec("PRAGMA journal_mode=WAL");
    } catch (const rtl::EDatabaseError&) {
    }
}

int serve(const ServerSettings& settings, const sigset_t& stopSignals) {
    ServerLog log(std::cerr);
    shareSqliteFile(settings.database);
    // Every session of every client shares one backend; each opens its own connections. A
    // database that cannot be served stops the program before it listens.
    const std::shared_ptr<appserver::Backend> backend = appserver::openBackend(settings.database);
    SessionTable::Factory factory = [backend] {
        return std::shared_ptr<data::AppServer>(std::make_shared<appserver::LocalServer>(backend));
    };
    factory();
    std::string database = backend->engineName() + " " + backend->databaseName();
    if (!backend->serverName().empty()) database += " en " + backend->serverName();

    grpc::SslServerCredentialsOptions tls;
    tls.pem_key_cert_pairs.push_back({readWholeFile(settings.privateKey, "la clave privada"),
                                      readWholeFile(settings.certificate, "el certificado")});

    SessionTable sessions(factory, log, settings.idleTimeout);
    RemoteService service(sessions, log, settings.trace);
    grpc::ServerBuilder builder;
    int port = 0;
    builder.AddListeningPort(settings.listen, grpc::SslServerCredentials(tls), &port);
    builder.RegisterService(&service);
    // Clients ping every 30 seconds to learn early that a server went away; a client that
    // stops answering pings is gone, and so is its session.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 10000);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, 60000);
    builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 20000);
    std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    if (!server || port == 0) {
        std::cerr << "nmtavix-appserver: no se puede escuchar en " << settings.listen << "\n";
        return 1;
    }
    log.write("nmtavix-appserver " + std::string(appserver::kServerVersion) + ", base de datos " +
              database + ", escucha en " + hostOf(settings.listen) + ":" + std::to_string(port));

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        log.write(std::string("señal ") + strsignal(signal) + ": el servidor se detiene");
        // The sessions end first, so that the calls that the shutdown cancels are not taken
        // for clients that went away.
        sessions.closeAll("el servidor se detiene");
        server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(5));
    });
    server->Wait();
    stopper.join();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The signals that stop the server are taken by one thread; every thread that gRPC starts
    // inherits the mask, so none of them is interrupted.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::optional<fs::path> config;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--config" && i + 1 < argc) {
            config = fs::absolute(argv[++i]);
        } else {
            std::cerr << "nmtavix-appserver: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
    }
    try {
        const ServerSettings settings = ServerSettings::load(config ? *config : ServerSettings::defaultConfigFile());
        return serve(settings, stopSignals);
    } catch (const std::exception& e) {
        std::cerr << "nmtavix-appserver: " << e.what() << "\n";
        return 1;
    }
}
