/*
 * Keeps the accounts that sign-on needs and decides whether a program may start a session. The
 * save functions write users, programs and settings to the GN_ tables, and login later reads them
 * back through the same connection type. A login goes from the request array to a Session, then
 * through the password and program checks to the answer array. A row in the session log supplies
 * the number that both the answer and the Session carry, so the log is written before either is
 * finished. An exit can later be recorded against that number.
 */
#include "appserver/SignOn.h"

#include <algorithm>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

// One reason for both an unknown user and a wrong password, so that the answer does not
// tell which user codes exist.
constexpr std::string_view kBadCredentials = "Usuario o clave no válidos";

std::string flag(bool value) { return value ? "S" : "N"; }

std::string textAt(const rtl::VarArray& array, int offset) {
    return array.at(array.lowBound() + offset).toText();
}

}  // namespace

// The user's rows are deleted from four tables and written again from the account given, so a
// company or program left out of it is lost. The code is stored in upper case, the form that login
// gives to the code it receives.
void saveUser(Database& db, const UserAccount& user, std::string_view password, const Bytes& salt,
              std::uint32_t iterations) {
    // The key derivation is slow by design, so it runs before the transaction opens and does not
    // hold it.
    PasswordHash hash = hashPassword(password, salt, iterations);
    Transaction transaction(db);
    std::string code = rtl::upperCase(user.code);
    // Table names cannot be bound as SQL parameters, so they are joined into the text from this
    // fixed list; the user code is bound.
    for (const char* table : {"GN_USUAR", "GN_CLAVE", "GN_UEMPR", "GN_DERPR"}) {
        Statement erase(db, std::string("DELETE FROM ") + table + " WHERE COD_USUA = ?1");
        erase.bindText(1, code);
        erase.step();
    }
    Statement insert(db, "INSERT INTO GN_USUAR (COD_USUA, NOM_USUA, TIP_USUA, IND_BLOQ, MSG_BLOQ, IND_MENU)"
                         " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    insert.bindText(1, code);
    insert.bindText(2, user.name);
    insert.bindText(3, std::string(1, user.type));
    insert.bindText(4, flag(user.blocked));
    // An empty message is stored as NULL, not as an empty text.
    if (user.blockMessage.empty()) insert.bindNull(5);
    else insert.bindText(5, user.blockMessage);
    insert.bindText(6, flag(user.menuOnly));
    insert.step();

    Statement key(db, "INSERT INTO GN_CLAVE (COD_USUA, ALG_CLAV, SAL_CLAV, ITE_CLAV, HAS_CLAV)"
                      " VALUES (?1, 'PBKDF2-SHA256', ?2, ?3, ?4)");
    key.bindText(1, code);
    key.bindText(2, hash.saltHex);
    key.bindInteger(3, hash.iterations);
    key.bindText(4, hash.keyHex);
    key.step();

    for (int company : user.companies) {
        Statement link(db, "INSERT INTO GN_UEMPR (COD_USUA, COD_EMPR) VALUES (?1, ?2)");
        link.bindText(1, code);
        link.bindInteger(2, company);
        link.step();
    }
    for (const ProgramRights& rights : user.programs) {
        Statement grant(db, "INSERT INTO GN_DERPR (COD_USUA, COD_PROG, DER_PROG, IND_ACCE) VALUES (?1, ?2, ?3, ?4)");
        grant.bindText(1, code);
        grant.bindText(2, rights.program);
        grant.bindText(3, rights.rights);
        grant.bindText(4, flag(rights.access));
        grant.step();
    }
    // The deletes and all the inserts belong together; the commit comes after the last grant so
    // that a half-replaced user is not made permanent.
    transaction.commit();
}

void saveProgram(Database& db, std::string_view code, std::string_view name) {
    Statement insert(db, "INSERT OR REPLACE INTO GN_PROGR (COD_PROG, NOM_PROG) VALUES (?1, ?2)");
    insert.bindText(1, code);
    insert.bindText(2, name);
    insert.step();
}

void saveServerSetting(Database& db, std::string_view name, std::string_view value) {
    Statement insert(db, "INSERT OR REPLACE INTO GN_PARSV (NOM_PARA, VAL_PARA) VALUES (?1, ?2)");
    insert.bindText(1, name);
    insert.bindText(2, value);
    insert.step();
}

SignOn::SignOn(Database& accounts, bool bookkeeping) : db_(accounts), bookkeeping_(bookkeeping) {}

// The fallback serves only when the setting has no row. A row that holds an empty text still wins,
// so an empty FORMATO_FECHA is returned as empty.
std::string SignOn::setting(std::string_view name, std::string_view fallback) const {
    Statement read(db_, "SELECT VAL_PARA FROM GN_PARSV WHERE NOM_PARA = ?1");
    read.bindText(1, name);
    return read.step() ? read.text(0) : std::string(fallback);
}

LoginOutcome SignOn::login(const rtl::Variant& request, const ServerNames& names) {
    LoginOutcome outcome;
    // More than eight values are accepted and the surplus is ignored. A malformed request returns
    // here with the default refused status and leaves no row in the log.
    if (!request.isArray() || request.array().count() < 8) {
        outcome.errorText = "Solicitud de inicio de sesión no válida";
        return outcome;
    }
    const rtl::VarArray& values = request.array();
    Session session;
    std::string password;
    // Offsets count from the array's own low bound, so the array need not start at 0. The company
    // must convert to an integer; a value that cannot be converted ends in the same answer as a
    // short array.
    try {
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

    // From here on, a refusal goes through this lambda, which logs it with state R. The log call
    // must stay ahead of the move, since the move leaves the reason without its text.
    auto refuse = [&](std::string reason) {
        logAttempt(session, 'R', reason, nullptr);
        outcome.errorText = std::move(reason);
        return outcome;
    };

    // The left join still returns a user who has no row in GN_CLAVE, with a null salt. The
    // isNull(4) test below then refuses that user with the same text as an unknown one. The order
    // of that condition matters, because columns can be read only after step has found a row.
    Statement user(db_, "SELECT U.TIP_USUA, U.IND_BLOQ, U.MSG_BLOQ, U.IND_MENU, C.SAL_CLAV, C.ITE_CLAV, C.HAS_CLAV"
                        " FROM GN_USUAR U LEFT JOIN GN_CLAVE C ON C.COD_USUA = U.COD_USUA"
                        " WHERE U.COD_USUA = ?1 COLLATE NOCASE");
    user.bindText(1, session.user);
    if (session.user.empty() || !user.step() || user.isNull(4)) return refuse(std::string(kBadCredentials));
    // A negative iteration count is raised to 0 before the cast; without that, -1 would become
    // 4294967295 iterations.
    PasswordHash stored{user.text(4), static_cast<std::uint32_t>(std::max<std::int64_t>(0, user.integer(5))),
                        user.text(6)};
    // Block state and program registration are looked at only after the password matches, so their
    // answers do not reach someone who lacks it.
    if (!verifyPassword(password, stored)) return refuse(std::string(kBadCredentials));
    std::string type = user.text(0);
    // A blank stands in for a missing type so that the rights string built below keeps a character
    // in that position.
    session.type = type.empty() ? ' ' : type[0];
    const bool blocked = user.text(1) == "S";
    const std::string blockMessage = user.text(2);
    const bool menuOnly = user.text(3) == "S";

    // The program is matched without regard to case, then replaced by the stored spelling, which
    // the rights lookup, the session and the log use from then on. The refusal text shows the
    // spelling the client sent.
    Statement program(db_, "SELECT COD_PROG FROM GN_PROGR WHERE COD_PROG = ?1 COLLATE NOCASE");
    program.bindText(1, session.program);
    if (session.program.empty() || !program.step())
        return refuse("El programa " + session.program + " no está registrado en NUBERO");
    session.program = program.text(0);

    std::vector<std::string> codes, companyNames;
    // The inner join drops links to companies that GN_EMPRE does not hold. Codes and names are
    // collected in the same pass, so the same position in both lists means the same company.
    Statement companies(db_, "SELECT U.COD_EMPR, RTRIM(E.NOM_EMPR) FROM GN_UEMPR U"
                             " JOIN GN_EMPRE E ON E.COD_EMPR = U.COD_EMPR"
                             " WHERE U.COD_USUA = ?1 COLLATE NOCASE ORDER BY U.COD_EMPR");
    companies.bindText(1, session.user);
    while (companies.step()) {
        session.companies.push_back(static_cast<int>(companies.integer(0)));
        codes.push_back(std::to_string(companies.integer(0)));
        companyNames.push_back(companies.text(1));
    }

    // The client finds the type letter at the position that its own rights string gives, so
    // the company part is the company it asked with.
    std::string rights = "NNNN";
    bool access = false;
    Statement grant(db_, "SELECT DER_PROG, IND_ACCE FROM GN_DERPR"
                         " WHERE COD_USUA = ?1 COLLATE NOCASE AND COD_PROG = ?2 COLLATE NOCASE");
    grant.bindText(1, session.user);
    grant.bindText(2, session.program);
    if (grant.step()) {
        // Padding before the cut gives exactly four characters: a stored SS becomes SSNNNN and
        // then SSNN. Without a grant row the rights stay NNNN and the access flag N, yet the login
        // itself still goes on.
        rights = rtl::leftChars(grant.text(0) + "NNNN", 4);
        access = grant.text(1) == "S";
    }
    // Company 12, type C, rights SSNN and granted access give 12CSSNNS. The company part varies in
    // length, so the letters have no fixed position from the start.
    std::string rightsString = std::to_string(session.company) + std::string(1, session.type) + rights +
                               (access ? "S" : "N");

    std::int16_t threads = 1;
    // A setting that is empty, not numeric or too large for an int makes stoi throw, and one
    // thread is used.
    try {
        threads = static_cast<std::int16_t>(std::stoi(setting("CANTIDAD_HILOS", "1")));
    } catch (const std::exception&) {
        threads = 1;
    }

    // The bounds are inclusive, which gives sixteen elements. Element 12 is filled last because it
    // needs the number of the log row.
    rtl::VarArray answer(0, 15);
    answer[0] = rtl::Variant(std::string(kEngineName));
    answer[1] = rtl::Variant(names.database);
    answer[2] = rtl::Variant(names.server);
    answer[3] = rtl::Variant(blocked ? blockMessage : std::string());
    answer[4] = rtl::Variant(blocked);
    answer[5] = rtl::Variant(false);
    answer[6] = rtl::Variant(!session.companies.empty());
    answer[7] = rtl::Variant(rtl::listToCommaText(codes));
    answer[8] = rtl::Variant(rtl::listToCommaText(companyNames));
    answer[9] = rtl::Variant(std::string(kServerVersion));
    answer[10] = rtl::Variant(std::string(kServerDate));
    answer[11] = rtl::Variant(rightsString);
    answer[13] = rtl::Variant(setting("FORMATO_FECHA", "dd/mm/yyyy"));
    answer[14] = rtl::Variant::smallint(threads);
    answer[15] = rtl::Variant(setting("TRAZA", "N") == "S");

    // The number stays 0 when bookkeeping is off or the log row could not be written; the login
    // succeeds all the same.
    std::int64_t number = 0;
    logAttempt(session, blocked ? 'B' : 'A', blocked ? "usuario bloqueado" : "", &number);
    session.number = number;
    answer[12] = rtl::Variant(static_cast<std::int32_t>(number));

    // A blocked user is not refused: the status is the same as for others, and elements 3 and 4
    // carry the message and the flag. What is withheld is the session, which is moved out only
    // after its number is set.
    outcome.status = menuOnly ? kLoginFromMenuOnly : kLoginAccepted;
    outcome.answer = std::move(answer);
    if (!blocked) outcome.session = std::move(session);
    return outcome;
}

// The log is bookkeeping: a log that cannot be written never refuses a sign-on.
void SignOn::logAttempt(const Session& session, char state, std::string_view reason,
                        std::int64_t* number) {
    if (!bookkeeping_) return;
    try {
        Statement insert(db_, "INSERT INTO GN_SESIO (COD_USUA, COD_PROG, COD_EMPR, DIR_IPUS, PRO_TOCO,"
                              " EST_SESI, MOT_SESI, FEC_INGR) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        insert.bindText(1, session.user);
        insert.bindText(2, session.program);
        insert.bindInteger(3, session.company);
        insert.bindText(4, session.address);
        insert.bindText(5, session.protocol);
        insert.bindText(6, std::string(1, state));
        insert.bindText(7, reason);
        insert.bindDouble(8, rtl::now());
        insert.step();
        // The row id belongs to the last insert on this connection, so it has to be read before
        // anything else is inserted. Refusals pass a null number and do not receive it.
        Statement last(db_, "SELECT last_insert_rowid()");
        if (number && last.step()) *number = last.integer(0);
    } catch (const rtl::EDatabaseError&) {
    }
}

// In contrast to logAttempt, a failure here reaches the caller. A null session is allowed and
// leaves the number and user NULL, so the row then tells only the program, the company if known,
// and the time.
void SignOn::recordExit(const Session* session, std::string_view program, std::optional<int> company) {
    if (!bookkeeping_)
        throw rtl::EDatabaseError("No se puede registrar la salida: la base de datos es de solo lectura");
    Statement insert(db_, "INSERT INTO GN_SALID (NUM_SESI, COD_USUA, COD_PROG, COD_EMPR, FEC_SALI)"
                          " VALUES (?1, ?2, ?3, ?4, ?5)");
    if (session) {
        insert.bindInteger(1, session->number);
        insert.bindText(2, session->user);
    } else {
        insert.bindNull(1);
        insert.bindNull(2);
    }
    insert.bindText(3, program);
    if (company) insert.bindInteger(4, *company);
    else insert.bindNull(4);
    insert.bindDouble(5, rtl::now());
    // The insert's error is raised again with a prefix that says what failed; the database's own
    // message is kept after it.
    try {
        insert.step();
    } catch (const rtl::EDatabaseError& e) {
        throw rtl::EDatabaseError("No se puede registrar la salida: " + e.message());
    }
}

}  // namespace appserver
