/*
 * Works out which database to use from environment variables and an ini file, then opens the
 * backend for that engine. The engine is chosen first, because it decides which other settings are
 * read: SQLite needs only a file path, while PostgreSQL builds one common set of options and
 * copies it into three roles. A missing or contradictory setting that is checked here raises
 * EDatabaseError before openBackend is reached.
 */
#include "appserver/Backend.h"

#include "appserver/PgBackend.h"
#include "appserver/SqliteBackend.h"
#include "os/System.h"
#include "rtl/IniFile.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSection = "BaseDatos";

// Keeps a reference to the lookup, not a copy, so an instance must not outlive the function object
// it was given.
class Settings {
public:
    Settings(const fs::path& file, const EnvironmentLookup& environment) : ini_(file), environment_(environment) {}

    // The first value that is not blank wins: environment, then ini file, then fallback. A
    // variable holding only spaces counts as unset, so NUBERO_DB_MOTOR="  " with Motor=pg in the
    // file gives "pg".
    std::string get(std::string_view key, std::string_view variable, std::string_view fallback = {}) const {
        if (environment_) {
            std::optional<std::string> value = environment_(variable);
            if (value && !rtl::trim(*value).empty()) return rtl::trim(*value);
        }
        std::string value = rtl::trim(ini_.readString(kSection, key));
        return value.empty() ? std::string(fallback) : value;
    }

private:
    rtl::IniFile ini_;
    const EnvironmentLookup& environment_;
};

}  // namespace

DatabaseSettings readDatabaseSettings(const fs::path& configFile, const EnvironmentLookup& environment) {
    Settings s(configFile, environment);
    DatabaseSettings out;
    // Upper-cased before the comparison, so "pg" and "PostgreSQL" are accepted as well.
    const std::string engine = rtl::upperCase(s.get("Motor", "NUBERO_DB_MOTOR", "SQLITE"));
    if (engine == "SQLITE") {
        out.engine = Engine::SQLite;
    } else if (engine == "PG" || engine == "POSTGRESQL") {
        out.engine = Engine::PostgreSQL;
    } else {
        throw rtl::EDatabaseError("Motor de base de datos desconocido en la configuración: " + engine +
                                  " (se admiten SQLITE y PG)");
    }

    if (out.engine == Engine::SQLite) {
        // The lookup may be an empty std::function, and calling one throws bad_function_call,
        // hence the test first.
        out.file = sqliteFileSetting(environment ? environment("NUBERO_DB") : std::nullopt, configFile);
        return out;
    }

    PgConnectOptions common;
    common.host = s.get("Servidor", "NUBERO_PG_SERVIDOR");
    common.port = s.get("Puerto", "NUBERO_PG_PUERTO");
    common.database = s.get("Nombre", "NUBERO_PG_BASE");
    common.sslMode = s.get("ModoSSL", "NUBERO_PG_SSL");
    if (common.database.empty())
        throw rtl::EDatabaseError("No se ha configurado la base de datos PostgreSQL: defina NUBERO_PG_BASE "
                                  "o la clave Nombre de la sección [BaseDatos] en " + configFile.string());
    // Each role starts as a copy, so whatever the roles share must be in common before this point;
    // a later change to it would reach none of them.
    out.reader = common;
    out.reader.user = s.get("UsuarioLectura", "NUBERO_PG_USUARIO_LECTURA", "nubero_lectura");
    out.reader.password = s.get("ClaveLectura", "NUBERO_PG_CLAVE_LECTURA");
    out.writer = common;
    out.writer.user = s.get("UsuarioEscritura", "NUBERO_PG_USUARIO_ESCRITURA", "nubero_escritura");
    out.writer.password = s.get("ClaveEscritura", "NUBERO_PG_CLAVE_ESCRITURA");
    out.owner = common;
    out.owner.user = s.get("UsuarioPropietario", "NUBERO_PG_USUARIO_PROPIETARIO");
    out.owner.password = s.get("ClavePropietario", "NUBERO_PG_CLAVE_PROPIETARIO");
    // Compares the names after the defaults are applied: setting only UsuarioLectura to
    // nubero_escritura fails too, since the writer falls back to that same name.
    if (out.reader.user == out.writer.user)
        throw rtl::EDatabaseError("El rol de lectura y el de escritura de PostgreSQL deben ser distintos");
    return out;
}

fs::path sqliteFileSetting(const std::optional<std::string>& environmentValue, const fs::path& configFile) {
    if (environmentValue && !rtl::trim(*environmentValue).empty()) return fs::path(rtl::trim(*environmentValue));
    // Here Servidor is the section and BaseDatos the key, the reverse of the PostgreSQL host,
    // which is key Servidor of section BaseDatos.
    std::string value = rtl::trim(rtl::IniFile(configFile).readString("Servidor", "BaseDatos"));
    if (value.empty())
        throw rtl::EDatabaseError(
            "No se ha configurado la base de datos del servidor de aplicaciones: defina NUBERO_DB "
            "o la clave BaseDatos de la sección [Servidor] en " + configFile.string());
    fs::path path(value);
    // With /etc/app/appserver.ini, the value datos/a.db becomes /etc/app/datos/a.db, whatever the
    // process's working folder is.
    return path.is_absolute() ? path : configFile.parent_path() / path;
}

DatabaseSettings readDatabaseSettings() {
    return readDatabaseSettings(os::userConfigFolder() / "appserver.ini",
                                [](std::string_view name) { return os::environment(name); });
}

std::shared_ptr<Backend> openBackend(const DatabaseSettings& settings) {
    if (settings.engine == Engine::PostgreSQL) return openPgBackend(settings);
    return openSqliteBackend(settings);
}

}  // namespace appserver
