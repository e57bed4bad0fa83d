#pragma once
// The office database behind the application server, whichever engine holds it: SQLite
// (one file, the embedded default) or PostgreSQL (a database server that several
// application servers share). The server's classes see only these interfaces:
//
// - ProviderConnection runs the providers' queries read-only, within limits;
// - SqlConnection runs the server's own statements (the sign-on and its log, the demo
//   generator), ?1..?n standing for the values in order;
// - Backend opens both for each session and names the database in the sign-on answer.
//
// For the networked server: read the settings with readDatabaseSettings (configuration
// file and environment), open the backend once with openBackend, and give every client
// connection its own LocalServer(backend); see LocalServer.h.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/PgConnection.h"
#include "appserver/SqlValue.h"
#include "data/DataPacket.h"
#include "rtl/Exceptions.h"

namespace appserver {

enum class Engine { SQLite, PostgreSQL };

// A provider query that the backend refused or that failed; the text is the one the client
// sees after the provider's name, the same on every engine but for the engine's own words.
class QueryError : public rtl::EDatabaseError {
public:
    enum class Kind {
        Invalid,         // "consulta no válida: " and the engine's message
        NotReadOnly,     // the text would write, or do anything but read
        PrivateTable,    // it reads a table of credentials or sessions
        DeniedFunction,  // it calls a function that clients may not call
        TimeLimit,
        RowLimit,        // rows or bytes past the limits
        Failed,          // "error al leer los datos: " and the engine's message
    };
    QueryError(Kind kind, std::string message) : rtl::EDatabaseError(std::move(message)), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual Engine engine() const = 0;
    // False for a database that can only be read: nothing is written through it.
    virtual bool writable() const { return true; }
    // One statement of the server's own text; the rows it answers, held whole.
    virtual SqlRows query(std::string_view sql, const std::vector<SqlValue>& values = {}) = 0;
    // Statements of the server's own text, without values.
    virtual void script(std::string_view sql) = 0;
    // Transactions nest; the outermost is the real one.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;
};

// Rolls back unless committed.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& db) : db_(db) { db_.begin(); }
    ~SqlTransaction() {
        if (!done_) db_.rollback();
    }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void commit() {
        db_.commit();
        done_ = true;
    }

private:
    SqlConnection& db_;
    bool done_ = false;
};

class ProviderConnection {
public:
    virtual ~ProviderConnection() = default;
    virtual Engine engine() const = 0;
    // A client's text, already checked to be one SELECT, its :NAME parameters numbered
    // ?1..?n; read-only, within the limits of the database's settings. Raises QueryError.
    virtual data::DataPacket clientText(std::string_view text, const std::vector<SqlValue>& values) = 0;
    // The server's own query; with `declared`, the answer has exactly those fields.
    virtual data::DataPacket serverQuery(std::string_view text, const std::vector<SqlValue>& values,
                                         const std::vector<data::FieldDef>* declared) = 0;
    // Ends the read that consecutive requests may share (SQLite keeps one open between them):
    // called before the server writes through its other connection and when requests pause.
    virtual void endRead() noexcept {}
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual Engine engine() const = 0;
    // Sign-on answer elements 0, 1 and 2: "SQLITE" or "PG", the database and its server.
    virtual std::string engineName() const = 0;
    virtual std::string databaseName() const = 0;
    virtual std::string serverName() const = 0;  // empty: the application server's computer
    // Each session opens its own connections; the caller owns them.
    virtual std::unique_ptr<ProviderConnection> openProviders() = 0;
    // Not writable when the database can only be read: the sign-on then keeps no log.
    virtual std::unique_ptr<SqlConnection> openAccounts() = 0;
};

struct DatabaseSettings {
    Engine engine = Engine::SQLite;
    std::filesystem::path file;  // SQLite
    // PostgreSQL: the same server and database, two roles; the owner only for the demo
    // generator, which makes the schema.
    PgConnectOptions reader;
    PgConnectOptions writer;
    PgConnectOptions owner;
};

using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view)>;

// The database settings: each from the environment variable when set, else from section
// [BaseDatos] of the configuration file (a missing file is an empty one):
//   Motor            NUBERO_DB_MOTOR            SQLITE (default) or PG
//   (SQLite)         NUBERO_DB                  the file; else key BaseDatos of [Servidor]
//   Servidor         NUBERO_PG_SERVIDOR         host name, address or socket folder
//   Puerto           NUBERO_PG_PUERTO
//   Nombre           NUBERO_PG_BASE             the database
//   UsuarioLectura   NUBERO_PG_USUARIO_LECTURA  the reading role (nubero_lectura)
//   ClaveLectura     NUBERO_PG_CLAVE_LECTURA
//   UsuarioEscritura NUBERO_PG_USUARIO_ESCRITURA the writing role (nubero_escritura)
//   ClaveEscritura   NUBERO_PG_CLAVE_ESCRITURA
//   UsuarioPropietario NUBERO_PG_USUARIO_PROPIETARIO the schema's owner (demo generator only;
//   ClavePropietario   NUBERO_PG_CLAVE_PROPIETARIO   empty: libpq's default user)
//   ModoSSL          NUBERO_PG_SSL              libpq's sslmode
// A password may also come from libpq's password file (PGPASSFILE). The limits of a request
// are settings of the database itself (QueryRules.h). Raises EDatabaseError naming the
// setting that is missing or not valid; no message holds a password.
DatabaseSettings readDatabaseSettings(const std::filesystem::path& configFile, const EnvironmentLookup& environment);
// The same from the process's environment and <user config folder>/appserver.ini.
DatabaseSettings readDatabaseSettings();

// The SQLite file of the settings: the environment's NUBERO_DB, else the key BaseDatos of
// section [Servidor] of the file (a relative path counts from the file's folder). Raises
// EDatabaseError when neither names one.
std::filesystem::path sqliteFileSetting(const std::optional<std::string>& environmentValue,
                                        const std::filesystem::path& configFile);

// Opens the database of the settings and checks its schema; the backend is shared by
// every session (and thread) of a server. Raises EDatabaseError.
std::shared_ptr<Backend> openBackend(const DatabaseSettings& settings);

}  // namespace appserver
