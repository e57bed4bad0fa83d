/*
 * Builds the server program's settings from one INI file and the environment. load looks up each
 * [Servidor] key through the value helper; the two file names also go through path, which makes
 * them required and resolves them. The database part is left to readDatabaseSettings. The
 * certificate and key are only named in the settings; readWholeFile is what gets the text of such
 * a file.
 */
#include "appserver/remote/ServerSettings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "os/System.h"
#include "rtl/Exceptions.h"
#include "rtl/IniFile.h"
#include "rtl/Text.h"

namespace appserver::remote {
namespace {

namespace fs = std::filesystem;

}  // namespace

ServerSettings ServerSettings::load(
    const fs::path& configFile, const std::function<std::optional<std::string>(std::string_view)>& environment) {
    const rtl::IniFile ini(configFile);
    const fs::path folder = configFile.parent_path();
    // A variable that is set but blank counts as not set, so the file's key is used.
    auto value = [&](std::string_view variable, std::string_view key) {
        if (auto v = environment(variable); v && !rtl::trim(*v).empty()) return rtl::trim(*v);
        return rtl::trim(ini.readString("Servidor", key));
    };
    auto path = [&](std::string_view variable, std::string_view key, std::string_view what) {
        const std::string text = value(variable, key);
        if (text.empty())
            throw rtl::Exception("Falta " + std::string(what) + ": defina " + std::string(variable) +
                                 " o la clave " + std::string(key) + " de la sección [Servidor] en " +
                                 configFile.string());
        fs::path p(text);
        // With /etc/app/appserver.ini as the configuration file, tls/key.pem becomes
        // /etc/app/tls/key.pem.
        return p.is_absolute() ? p : folder / p;
    };

    ServerSettings settings;
    settings.database = readDatabaseSettings(configFile, environment);
    settings.certificate = path("NUBERO_TLS_CERT", "Certificado", "el certificado del servidor");
    settings.privateKey = path("NUBERO_TLS_KEY", "ClavePrivada", "la clave privada del servidor");
    settings.listen = value("NUBERO_LISTEN", "Escucha");
    if (settings.listen.empty()) settings.listen = "0.0.0.0:" + std::to_string(kDefaultListenPort);
    if (const std::string idle = value("NUBERO_IDLE_TIMEOUT", "Inactividad"); !idle.empty()) {
        long long seconds = 0;
        auto [end, error] = std::from_chars(idle.data(), idle.data() + idle.size(), seconds);
        // The whole text must be a number: "90s" stops at the s and is refused, as are "0", "-5"
        // and a number too large for long long.
        if (error != std::errc() || end != idle.data() + idle.size() || seconds < 1)
            throw rtl::Exception("El tiempo de inactividad no es un número de segundos: " + idle);
        settings.idleTimeout = std::chrono::seconds(seconds);
    }
    settings.trace = rtl::sameText(value("NUBERO_TRACE", "Traza"), "S");
    return settings;
}

ServerSettings ServerSettings::load(const fs::path& configFile) {
    return load(configFile, [](std::string_view name) { return os::environment(name); });
}

fs::path ServerSettings::defaultConfigFile() { return os::userConfigFolder() / "appserver.ini"; }

std::string readWholeFile(const fs::path& file, std::string_view what) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // Copying the buffer of an empty file sets the failure on text, not on in, so emptiness is
    // tested separately below.
    if (in) text << in.rdbuf();
    if (!in || text.str().empty())
        throw rtl::Exception("No se puede leer " + std::string(what) + " " + file.string());
    return text.str();
}

}  // namespace appserver::remote
