#pragma once
// The settings of nmtavix-appserver: the database of readDatabaseSettings (Backend.h), and
// section [Servidor] of its configuration file, each overridden by an environment variable.
// Secrets (the private key, the database's passwords) come from files or the environment,
// never from the command line, and no message holds one.
//
//   key           variable              meaning
//   Escucha       NUBERO_LISTEN         address and port to listen on (default 0.0.0.0:7411;
//                                       port 0 takes a free one)
//   Certificado   NUBERO_TLS_CERT       the server's certificate chain (PEM)
//   ClavePrivada  NUBERO_TLS_KEY        its private key (PEM)
//   Inactividad   NUBERO_IDLE_TIMEOUT   seconds after which an idle session ends (default 1800)
//   Traza         NUBERO_TRACE          S: log every request (provider, rows, time)
//
// Relative paths count from the configuration file's folder.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "appserver/Backend.h"

namespace appserver::remote {

inline constexpr int kDefaultListenPort = 7411;

struct ServerSettings {
    DatabaseSettings database;
    std::string listen;
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    std::chrono::seconds idleTimeout{1800};
    bool trace = false;

    // Reads the file (a missing file is an empty one) and the environment; raises
    // rtl::Exception naming the setting when the database, certificate or key is missing or
    // a number is not valid (rtl::EDatabaseError for the database's settings).
    static ServerSettings load(const std::filesystem::path& configFile);
    // The same with the environment given as a function.
    static ServerSettings load(const std::filesystem::path& configFile,
                               const std::function<std::optional<std::string>(std::string_view)>& environment);
    // <user config folder>/appserver.ini.
    static std::filesystem::path defaultConfigFile();
};

// The text of a file that must exist and not be empty; raises rtl::Exception naming it.
std::string readWholeFile(const std::filesystem::path& file, std::string_view what);

}  // namespace appserver::remote
