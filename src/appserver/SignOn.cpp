/*
 * Checks a user's sign-on against the account tables, answers the client with an array read by
 * position, and logs arrivals and exits. The save functions write the rows that login reads back.
 * login takes the request apart, verifies the password, collects program, companies, rights and
 * settings, and then has recordAttempt write the log row, whose number goes into both the answer
 * and the session. recordExit later stores that number with the exit. On a database that is not
 * writable users can still sign on, but no attempt is logged and recordExit raises an error.
 */
#include "appserver/SignOn.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "appserver/SqliteBackend.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

// One reason for both an unknown user and a wrong password, so that the answer does not
// tell which user codes exist.
constexpr std::string_view kBadCredentials = "Usuario o clave no válidos";

// The readers below compare with "S" exactly, so any other stored value counts as no.
std::string flag(bool value) { return value ? "S" : "N"; }

// The offset counts from the array's own lower bound, so a request whose array starts at 1 is read
// just like one that starts at 0.
std::string textAt(const rtl::VarArray& array, int offset) {
    return array.at(array.lowBound() + offset).toText();
}

// Null, and anything else that is neither text nor integer, becomes an empty text; a floating
// number is not converted either.
std::string textOf(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return std::to_string(*integer);
    return {};
}

// Engines may give a number as an integer or as a floating value; the latter is cut towards zero,
// so 12.9 gives 12. A text gives 0 even when it holds digits.
std::int64_t integerOf(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* real = std::get_if<double>(&value)) return static_cast<std::int64_t>(*real);
    return 0;
}

// Stores an empty text as null; textOf turns the null back into an empty text, so the value
// survives the round trip.
SqlValue textOrNull(const std::string& text) { return text.empty() ? SqlValue() : SqlValue(text); }

}  // namespace

// Replaces the user as a whole: the old rows go from all four tables and the new ones are written
// in the same transaction. Companies and programs missing from `user` are therefore lost, and the
// password has to be given each time.
void saveUser(SqlConnection& db, const UserAccount& user, std::string_view password, const Bytes& salt,
              std::uint32_t iterations) {
    // The hash is slow by design, so it is made before the transaction starts and does not
    // lengthen the time the database is held.
    PasswordHash hash = hashPassword(password, salt, iterations);
    SqlTransaction transaction(db);
    // The upper-cased code is the key in all four tables, so saving "ana" replaces the user saved
    // as "ANA".
    const std::string code = rtl::upperCase(user.code);
    for (const char* table : {"GN_USUAR", "GN_CLAVE", "GN_UEMPR", "GN_DERPR"})
        db.query(std::string("DELETE FROM ") + table + " WHERE COD_USUA = ?1", {code});
    db.query("INSERT INTO GN_USUAR (COD_USUA, NOM_USUA, TIP_USUA, IND_BLOQ, MSG_BLOQ, IND_MENU)"
             " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
             {code, user.name, std::string(1, user.type), flag(user.blocked), textOrNull(user.blockMessage),
              flag(user.menuOnly)});
    // Salt and key are stored as hexadecimal text along with the iteration count, so that a later
    // change of the count setting does not invalidate hashes already stored.
    db.query("INSERT INTO GN_CLAVE (COD_USUA, ALG_CLAV, SAL_CLAV, ITE_CLAV, HAS_CLAV)"
             " VALUES (?1, 'PBKDF2-SHA256', ?2, ?3, ?4)",
             {code, hash.saltHex, static_cast<std::int64_t>(hash.iterations), hash.keyHex});
    // User and company form the primary key, so a company listed twice makes the second INSERT
    // fail before the commit.
    for (int company : user.companies)
        db.query("INSERT INTO GN_UEMPR (COD_USUA, COD_EMPR) VALUES (?1, ?2)", {code, std::int64_t{company}});
    for (const ProgramRights& rights : user.programs)
        db.query("INSERT INTO GN_DERPR (COD_USUA, COD_PROG, DER_PROG, IND_ACCE) VALUES (?1, ?2, ?3, ?4)",
                 {code, rights.program, rights.rights, flag(rights.access)});
    transaction.commit();
}

// Inserts the program or, when the code exists, changes only its name; `excluded` stands for the
// row that the INSERT would have added.
void saveProgram(SqlConnection& db, std::string_view code, std::string_view name) {
    db.query("INSERT INTO GN_PROGR (COD_PROG, NOM_PROG) VALUES (?1, ?2)"
             " ON CONFLICT (COD_PROG) DO UPDATE SET NOM_PROG = excluded.NOM_PROG",
             {std::string(code), std::string(name)});
}

// setting() compares names exactly, so a name must be written in the case that the reader uses,
// such as TRAZA or FORMATO_FECHA.
void saveServerSetting(SqlConnection& db, std::string_view name, std::string_view value) {
    db.query("INSERT INTO GN_PARSV (NOM_PARA, VAL_PARA) VALUES (?1, ?2)"
             " ON CONFLICT (NOM_PARA) DO UPDATE SET VAL_PARA = excluded.VAL_PARA",
             {std::string(name), std::string(value)});
}

// Wraps the SQLite database for the length of the call and passes on to the overload for
// SqlConnection, so both ways of saving run the same statements. The two functions below do
// likewise.
void saveUser(Database& db, const UserAccount& user, std::string_view password, const Bytes& salt,
              std::uint32_t iterations) {
    SqliteSqlConnection connection(db);
    saveUser(connection, user, password, salt, iterations);
}

void saveProgram(Database& db, std::string_view code, std::string_view name) {
    SqliteSqlConnection connection(db);
    saveProgram(connection, code, name);
}

void saveServerSetting(Database& db, std::string_view name, std::string_view value) {
    SqliteSqlConnection connection(db);
    saveServerSetting(connection, name, value);
}

// Whether the database can be written is asked once, here; recordAttempt, recordExit and the
// renewal of hashes in login all rely on that answer.
SignOn::SignOn(SqlConnection& accounts, const ColumnDictionary& columns)
    : db_(accounts), columns_(columns), bookkeeping_(accounts.writable()) {}

// Every read below runs in a statement of its own that is finished before the next step, so
// that no read transaction is left open when the log is written.
std::string SignOn::setting(std::string_view name, std::string_view fallback) const {
    // The fallback serves only when the row is absent; a setting stored as empty text comes back
    // empty.
    SqlRows read = db_.query("SELECT VAL_PARA FROM GN_PARSV WHERE NOM_PARA = ?1", {std::string(name)});
    return read.empty() ? std::string(fallback) : textOf(read.rows[0][0]);
}

// Accepts the setting only when the whole trimmed text is a positive number that fits 32 bits.
// "5000" gives 5000, while "5000x", "-5", "0", an empty text or a number too large give the
// default.
std::uint32_t SignOn::hashIterations() const {
    const std::string text = rtl::trim(setting("ITERACIONES_CLAVE", ""));
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0)
        return kDefaultHashIterations;
    return value;
}

// A hash that no password matches, at the count that real ones get.
const PasswordHash& SignOn::dummyHash(std::uint32_t iterations) {
    // The made-up hash is kept between calls and drawn again only when the count changes. The
    // reference leads to the member, so a later call with another count replaces what it shows.
    if (!dummy_ || dummy_->iterations != iterations)
        dummy_ = PasswordHash{toHex(systemRandomBytes(kSaltSize)), iterations, toHex(systemRandomBytes(32))};
    return *dummy_;
}

// The join needs a row in both GN_USUAR and GN_CLAVE, so a user without a stored password is
// treated as unknown.
std::optional<SignOn::Account> SignOn::readAccount(const std::string& user) const {
    if (user.empty()) return std::nullopt;
    SqlRows read = db_.query("SELECT U.TIP_USUA, U.IND_BLOQ, U.MSG_BLOQ, U.IND_MENU, C.SAL_CLAV, C.ITE_CLAV, C.HAS_CLAV"
                             " FROM GN_USUAR U JOIN GN_CLAVE C ON C.COD_USUA = U.COD_USUA"
                             " WHERE UPPER(U.COD_USUA) = UPPER(?1)",
                             {user});
    if (read.empty()) return std::nullopt;
    const std::vector<SqlValue>& row = read.rows[0];
    Account account;
    const std::string type = textOf(row[0]);
    account.type = type.empty() ? ' ' : type[0];
    account.blocked = textOf(row[1]) == "S";
    account.blockMessage = textOf(row[2]);
    account.menuOnly = textOf(row[3]) == "S";
    // The count is clamped before the cast, which would otherwise wrap: a stored -5 becomes 0 and
    // not 4294967291.
    account.hash = {textOf(row[4]),
                    static_cast<std::uint32_t>(std::clamp<std::int64_t>(integerOf(row[5]), 0, UINT32_MAX)),
                    textOf(row[6])};
    return account;
}

// Refusals come back as errorText in the outcome, whereas database errors leave as exceptions. The
// order matters: nothing about program, companies or rights is looked up until the password has
// been verified.
LoginOutcome SignOn::login(const rtl::Variant& request, const ServerNames& names) {
    LoginOutcome outcome;
    // The highest offset read below is 7, hence at least eight elements.
    if (!request.isArray() || request.array().count() < 8) {
        outcome.errorText = "Solicitud de inicio de sesión no válida";
        return outcome;
    }
    const rtl::VarArray& values = request.array();
    Session session;
    std::string password;
    try {
        // The user code is trimmed and upper-cased to match how saveUser stores it; the password
        // is taken exactly as sent, since spaces and case belong to it.
        session.user = rtl::upperCase(rtl::trim(textAt(values, 1)));
        password = textAt(values, 2);
        session.program = rtl::trim(textAt(values, 5));
        session.address = textAt(values, 6);
        session.protocol = textAt(values, 7);
        session.company = values.at(values.lowBound() + 4).toInt();
    } catch (const rtl::EConvertError&) {
        outcome.errorText = "Solicitud de inicio de sesión no válida";
        return outcome;
    }

    // Captures the session by reference, so the log row shows whatever has been filled in by the
    // time of the refusal. The reason is moved into the outcome only after the log has read it.
    auto refuse = [&](std::string reason) {
        recordAttempt(session, 'R', reason, nullptr);
        outcome.errorText = std::move(reason);
        return outcome;
    };

    // An unknown user costs one verification at the current count, like a known one, so
    // that the time of the answer does not tell which user codes exist.
    const std::uint32_t iterations = hashIterations();
    const std::optional<Account> account = readAccount(session.user);
    const bool verified = verifyPassword(password, account ? account->hash : dummyHash(iterations));
    // The verification has its own line above so that it has already run here; inside this
    // condition, a missing account would skip it.
    if (!account || !verified) return refuse(std::string(kBadCredentials));
    session.type = account->type;

    // An empty program is not looked up and meets the same refusal as an unregistered one.
    SqlRows program = session.program.empty()
                          ? SqlRows()
                          : db_.query("SELECT COD_PROG FROM GN_PROGR WHERE UPPER(COD_PROG) = UPPER(?1)", {session.program});
    if (program.empty()) return refuse("El programa " + session.program + " no está registrado en NUBERO");
    // From here on the registered spelling replaces the client's, so the log and the session use
    // one form of the code.
    session.program = textOf(program.rows[0][0]);

    std::vector<std::string> codes, companyNames;
    SqlRows companies = db_.query("SELECT U.COD_EMPR, RTRIM(E.NOM_EMPR) FROM GN_UEMPR U"
                                  " JOIN GN_EMPRE E ON E.COD_EMPR = U.COD_EMPR"
                                  " WHERE UPPER(U.COD_USUA) = UPPER(?1) ORDER BY U.COD_EMPR",
                                  {session.user});
    // The codes and names are filled in the same pass, so an entry in answer 7 and the one at the
    // same place in answer 8 belong to one company.
    for (const auto& row : companies.rows) {
        session.companies.push_back(static_cast<int>(integerOf(row[0])));
        codes.push_back(std::to_string(integerOf(row[0])));
        companyNames.push_back(textOf(row[1]));
    }

    SqlRows grant = db_.query("SELECT IND_ACCE FROM GN_DERPR"
                              " WHERE UPPER(COD_USUA) = UPPER(?1) AND UPPER(COD_PROG) = UPPER(?2)",
                              {session.user, session.program});
    // No row means no access. That does not refuse the sign-on; it only changes the flag in the
    // rights string.
    const bool access = !grant.empty() && textOf(grant.rows[0][0]) == "S";

    std::int16_t threads = 1;
    // std::stoi throws when the text does not start with a number or the number does not fit an
    // int; either way one thread is reported.
    try {
        threads = static_cast<std::int16_t>(std::stoi(setting("CANTIDAD_HILOS", "1")));
    } catch (const std::exception&) {
        threads = 1;
    }
    const std::string dateFormat = setting("FORMATO_FECHA", "dd/mm/yyyy");
    const bool trace = setting("TRAZA", "N") == "S";

    // The bounds are inclusive, which makes sixteen elements. Element 12 is filled last, because
    // the session number exists only once the log row is written.
    rtl::VarArray answer(0, 15);
    answer[0] = rtl::Variant(names.engine.empty() ? std::string(kEngineName) : names.engine);
    answer[1] = rtl::Variant(names.database);
    answer[2] = rtl::Variant(names.server);
    answer[3] = rtl::Variant(account->blocked ? account->blockMessage : std::string());
    answer[4] = rtl::Variant(account->blocked);
    answer[5] = rtl::Variant(false);
    answer[6] = rtl::Variant(!session.companies.empty());
    answer[7] = rtl::Variant(rtl::listToCommaText(codes));
    answer[8] = rtl::Variant(rtl::listToCommaText(companyNames));
    answer[9] = rtl::Variant(std::string(kServerVersion));
    answer[10] = rtl::Variant(std::string(kServerDate));
    answer[11] = rtl::Variant(rightsString(session.company, session.type, access));
    answer[13] = rtl::Variant(dateFormat);
    answer[14] = rtl::Variant::smallint(threads);
    answer[15] = rtl::Variant(trace);

    // A hash of an older, lower count is made again at the current count, now that the
    // password is known to be right.
    std::optional<PasswordHash> upgraded;
    // Counts only ever go up: with a current count of 5000, a hash of 1000 is made again and one
    // of 9000 stays. Blocked users keep their hash, and a read-only database could not store a new
    // one.
    if (!account->blocked && bookkeeping_ && account->hash.iterations < iterations)
        upgraded = hashPassword(password, systemRandomBytes(kSaltSize), iterations);
    // The renewed hash travels with the log row so that both are written in one transaction. A
    // failure here raises an error, so on a writable database nobody gets a session without a log
    // row.
    session.number = recordAttempt(session, account->blocked ? 'B' : 'A',
                                   account->blocked ? "usuario bloqueado" : "", upgraded ? &*upgraded : nullptr);
    answer[12] = rtl::Variant(static_cast<std::int32_t>(session.number));

    outcome.status = account->menuOnly ? kLoginFromMenuOnly : kLoginAccepted;
    outcome.answer = std::move(answer);
    // A blocked user gets the full answer, with the flag and message in elements 4 and 3, but no
    // session.
    if (!account->blocked) outcome.session = std::move(session);
    return outcome;
}

// The client looks for the type letter at the position that its own rights string gave,
// and for the program flag five places further; the request carries the company only as an
// integer, so the server cannot know how many characters the host wrote before the letter
// ("1", "01", "+1"). The answer therefore starts with the company's code and holds the type
// letter at that position and the four after it, then the program flag at the five positions
// after those: a host text of the company with up to four characters more than its plain
// digits still finds both where it looks.
std::string rightsString(int company, char type, bool access) {
    // With five positions each, company 12, type 'A' and access give "12AAAAASSSSS". A host that
    // wrote "+12" looks at index 3 and finds 'A', then at index 8 and finds 'S'.
    return std::to_string(company) + std::string(kRightsPositions, type) +
           std::string(kRightsPositions, access ? 'S' : 'N');
}

// Returns the number of the new log row, or 0 without writing anything when the database is
// read-only.
std::int64_t SignOn::recordAttempt(const Session& session, char state, std::string_view reason,
                                   const PasswordHash* upgraded) {
    if (!bookkeeping_) return 0;
    try {
        SqlTransaction transaction(db_);
        if (upgraded)
            db_.query("UPDATE GN_CLAVE SET SAL_CLAV = ?2, ITE_CLAV = ?3, HAS_CLAV = ?4 WHERE UPPER(COD_USUA) = UPPER(?1)",
                      {session.user, upgraded->saltHex, static_cast<std::int64_t>(upgraded->iterations),
                       upgraded->keyHex});
        // RETURNING hands back the number that the database gave the row, with no second query.
        // The texts that come from the client are cut to their columns first, as an engine that
        // enforces sizes would reject longer ones.
        SqlRows inserted = db_.query(
            "INSERT INTO GN_SESIO (COD_USUA, COD_PROG, COD_EMPR, DIR_IPUS, PRO_TOCO, EST_SESI, MOT_SESI, FEC_INGR)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) RETURNING NUM_SESI",
            {columns_.fit("GN_SESIO", "COD_USUA", session.user), columns_.fit("GN_SESIO", "COD_PROG", session.program),
             std::int64_t{session.company}, columns_.fit("GN_SESIO", "DIR_IPUS", session.address),
             columns_.fit("GN_SESIO", "PRO_TOCO", session.protocol), std::string(1, state),
             columns_.fit("GN_SESIO", "MOT_SESI", reason), rtl::now()});
        const std::int64_t number = inserted.empty() ? 0 : integerOf(inserted.rows[0][0]);
        transaction.commit();
        return number;
    } catch (const rtl::EDatabaseError& e) {
        throw rtl::EDatabaseError("No se puede registrar el inicio de sesión: " + e.message());
    }
}

// Raises an error on a read-only database, where recordAttempt quietly returns 0. The program and
// company are those of the exit, not those in the session; a missing company is stored as null.
void SignOn::recordExit(const Session& session, std::string_view program, std::optional<int> company) {
    if (!bookkeeping_)
        throw rtl::EDatabaseError("No se puede registrar la salida: la base de datos es de solo lectura");
    try {
        db_.query("INSERT INTO GN_SALID (NUM_SESI, COD_USUA, COD_PROG, COD_EMPR, FEC_SALI) VALUES (?1, ?2, ?3, ?4, ?5)",
                  {session.number, columns_.fit("GN_SALID", "COD_USUA", session.user),
                   columns_.fit("GN_SALID", "COD_PROG", program),
                   company ? SqlValue(std::int64_t{*company}) : SqlValue(), rtl::now()});
    } catch (const rtl::EDatabaseError& e) {
        throw rtl::EDatabaseError("No se puede registrar la salida: " + e.message());
    }
}

}  // namespace appserver
