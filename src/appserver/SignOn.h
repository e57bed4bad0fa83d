#pragma once
// The sign-on of a program: ProgramLogin's request of eight values is checked against the
// users' table (salted password hash, block state, companies, rights per program) and
// answered with the sixteen values that the client reads. Every attempt is recorded in the
// session log, without the password.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appserver/Backend.h"
#include "appserver/Database.h"
#include "appserver/PasswordHash.h"
#include "appserver/Schema.h"
#include "rtl/Variant.h"

namespace appserver {

inline constexpr std::string_view kEngineName = "SQLITE";
inline constexpr std::string_view kServerVersion = "1.0.0";
inline constexpr std::string_view kServerDate = "27/12/2026";

// The status values of ProgramLogin.
inline constexpr int kLoginAccepted = 0;
inline constexpr int kLoginRefused = 1;
inline constexpr int kLoginFromMenuOnly = 2;

// Administration of the sign-on tables, for the demo generator and tests.
struct ProgramRights {
    std::string program;
    std::string rights = "SSSS";  // the suite's four rights after the type letter; not answered
    bool access = false;          // the program flag that grants a user of type C
};

struct UserAccount {
    std::string code;
    std::string name;
    char type = 'C';  // C, D or A (audit)
    bool blocked = false;
    std::string blockMessage;
    bool menuOnly = false;  // the session must come from the suite's menu
    std::vector<int> companies;
    std::vector<ProgramRights> programs;
};

// Writes (or replaces) a user with the password's hash; the caller supplies the salt.
void saveUser(SqlConnection& db, const UserAccount& user, std::string_view password, const Bytes& salt,
              std::uint32_t iterations = kDefaultHashIterations);
void saveProgram(SqlConnection& db, std::string_view code, std::string_view name);
void saveServerSetting(SqlConnection& db, std::string_view name, std::string_view value);
// The same on an SQLite connection.
void saveUser(Database& db, const UserAccount& user, std::string_view password, const Bytes& salt,
              std::uint32_t iterations = kDefaultHashIterations);
void saveProgram(Database& db, std::string_view code, std::string_view name);
// Server settings: FORMATO_FECHA (short date format), CANTIDAD_HILOS, TRAZA (S/N).
void saveServerSetting(Database& db, std::string_view name, std::string_view value);

struct Session {
    std::int64_t number = 0;
    std::string user;
    char type = 'C';
    std::string program;
    int company = 0;
    std::vector<int> companies;
    std::string address;
    std::string protocol;
};

struct LoginOutcome {
    int status = kLoginRefused;
    std::string errorText;
    rtl::VarArray answer;            // 16 elements when not refused; empty otherwise
    std::optional<Session> session;  // a signed-on, unblocked user
};

struct ServerNames {
    std::string engine;    // answer element 0; empty: SQLITE
    std::string database;  // answer element 1
    std::string server;    // answer element 2
};

// How many positions the rights string of the answer gives the type letter and the program
// flag (see rightsString).
inline constexpr std::size_t kRightsPositions = 5;
// The rights string of the answer: the company, the type letter five times, the program flag
// ("S" or "N") five times.
std::string rightsString(int company, char type, bool access);

class SignOn {
public:
    // On a connection that is not writable the log is not written (the database is
    // read-only). `columns` gives the sizes that stored texts are cut to; both must outlive
    // the sign-on.
    SignOn(SqlConnection& accounts, const ColumnDictionary& columns);

    // Raises EDatabaseError when the attempt cannot be recorded (the database stays locked
    // past the busy timeout, the disk is full): a sign-on that is not in the log does not
    // happen. A user's hash of a lower count than the setting ITERACIONES_CLAVE (600,000
    // when unset) is made again at that count on his next accepted sign-on.
    LoginOutcome login(const rtl::Variant& request, const ServerNames& names);
    // Records the program's exit; raises EDatabaseError when it cannot be written.
    void recordExit(const Session& session, std::string_view program, std::optional<int> company);

private:
    struct Account {
        char type = ' ';
        bool blocked = false;
        std::string blockMessage;
        bool menuOnly = false;
        PasswordHash hash;
    };
    std::optional<Account> readAccount(const std::string& user) const;
    // Writes the attempt (and the user's new hash) in one transaction; the session number.
    std::int64_t recordAttempt(const Session& session, char state, std::string_view reason,
                               const PasswordHash* upgraded);
    std::string setting(std::string_view name, std::string_view fallback) const;
    std::uint32_t hashIterations() const;
    const PasswordHash& dummyHash(std::uint32_t iterations);

    SqlConnection& db_;
    const ColumnDictionary& columns_;
    bool bookkeeping_;
    std::optional<PasswordHash> dummy_;
};

}  // namespace appserver
