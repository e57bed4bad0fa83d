#include "appserver/SignOn.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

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

void saveUser(Database& db, const UserAccount& user, std::string_view password, const Bytes& salt,
              std::uint32_t iterations) {
    PasswordHash hash = hashPassword(password, salt, iterations);
    Transaction transaction(db);
    std::string code = rtl::upperCase(user.code);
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

SignOn::SignOn(Database& accounts, const ColumnDictionary& columns, bool bookkeeping)
    : db_(accounts), columns_(columns), bookkeeping_(bookkeeping) {}

// Every read below runs in a statement of its own that is finished before the next step, so
// that no read transaction is left open when the log is written.
std::string SignOn::setting(std::string_view name, std::string_view fallback) const {
    Statement read(db_, "SELECT VAL_PARA FROM GN_PARSV WHERE NOM_PARA = ?1");
    read.bindText(1, name);
    return read.step() ? read.text(0) : std::string(fallback);
}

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
    if (!dummy_ || dummy_->iterations != iterations)
        dummy_ = PasswordHash{toHex(systemRandomBytes(kSaltSize)), iterations, toHex(systemRandomBytes(32))};
    return *dummy_;
}

std::optional<SignOn::Account> SignOn::readAccount(const std::string& user) const {
    if (user.empty()) return std::nullopt;
    Statement read(db_, "SELECT U.TIP_USUA, U.IND_BLOQ, U.MSG_BLOQ, U.IND_MENU, C.SAL_CLAV, C.ITE_CLAV, C.HAS_CLAV"
                        " FROM GN_USUAR U JOIN GN_CLAVE C ON C.COD_USUA = U.COD_USUA"
                        " WHERE U.COD_USUA = ?1 COLLATE NOCASE");
    read.bindText(1, user);
    if (!read.step()) return std::nullopt;
    Account account;
    const std::string type = read.text(0);
    account.type = type.empty() ? ' ' : type[0];
    account.blocked = read.text(1) == "S";
    account.blockMessage = read.text(2);
    account.menuOnly = read.text(3) == "S";
    account.hash = {read.text(4), static_cast<std::uint32_t>(std::clamp<std::int64_t>(read.integer(5), 0, UINT32_MAX)),
                    read.text(6)};
    return account;
}

LoginOutcome SignOn::login(const rtl::Variant& request, const ServerNames& names) {
    LoginOutcome outcome;
    if (!request.isArray() || request.array().count() < 8) {
        outcome.errorText = "Solicitud de inicio de sesión no válida";
        return outcome;
    }
    const rtl::VarArray& values = request.array();
    Session session;
    std::string password;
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
    if (!account || !verified) return refuse(std::string(kBadCredentials));
    session.type = account->type;

    {
        Statement program(db_, "SELECT COD_PROG FROM GN_PROGR WHERE COD_PROG = ?1 COLLATE NOCASE");
        program.bindText(1, session.program);
        if (session.program.empty() || !program.step()) {
            program.reset();
            return refuse("El programa " + session.program + " no está registrado en NUBERO");
        }
        session.program = program.text(0);
    }

    std::vector<std::string> codes, companyNames;
    {
        Statement companies(db_, "SELECT U.COD_EMPR, RTRIM(E.NOM_EMPR) FROM GN_UEMPR U"
                                 " JOIN GN_EMPRE E ON E.COD_EMPR = U.COD_EMPR"
                                 " WHERE U.COD_USUA = ?1 COLLATE NOCASE ORDER BY U.COD_EMPR");
        companies.bindText(1, session.user);
        while (companies.step()) {
            session.companies.push_back(static_cast<int>(companies.integer(0)));
            codes.push_back(std::to_string(companies.integer(0)));
            companyNames.push_back(companies.text(1));
        }
    }

    bool access = false;
    {
        Statement grant(db_, "SELECT IND_ACCE FROM GN_DERPR"
                             " WHERE COD_USUA = ?1 COLLATE NOCASE AND COD_PROG = ?2 COLLATE NOCASE");
        grant.bindText(1, session.user);
        grant.bindText(2, session.program);
        if (grant.step()) access = grant.text(0) == "S";
    }

    std::int16_t threads = 1;
    try {
        threads = static_cast<std::int16_t>(std::stoi(setting("CANTIDAD_HILOS", "1")));
    } catch (const std::exception&) {
        threads = 1;
    }
    const std::string dateFormat = setting("FORMATO_FECHA", "dd/mm/yyyy");
    const bool trace = setting("TRAZA", "N") == "S";

    rtl::VarArray answer(0, 15);
    answer[0] = rtl::Variant(std::string(kEngineName));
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
    if (!account->blocked && bookkeeping_ && account->hash.iterations < iterations)
        upgraded = hashPassword(password, systemRandomBytes(kSaltSize), iterations);
    session.number = recordAttempt(session, account->blocked ? 'B' : 'A',
                                   account->blocked ? "usuario bloqueado" : "", upgraded ? &*upgraded : nullptr);
    answer[12] = rtl::Variant(static_cast<std::int32_t>(session.number));

    outcome.status = account->menuOnly ? kLoginFromMenuOnly : kLoginAccepted;
    outcome.answer = std::move(answer);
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
    return std::to_string(company) + std::string(kRightsPositions, type) +
           std::string(kRightsPositions, access ? 'S' : 'N');
}

std::int64_t SignOn::recordAttempt(const Session& session, char state, std::string_view reason,
                                   const PasswordHash* upgraded) {
    if (!bookkeeping_) return 0;
    try {
        WriteTransaction transaction(db_);
        if (upgraded) {
            Statement update(db_, "UPDATE GN_CLAVE SET SAL_CLAV = ?2, ITE_CLAV = ?3, HAS_CLAV = ?4"
                                  " WHERE COD_USUA = ?1 COLLATE NOCASE");
            update.bindText(1, session.user);
            update.bindText(2, upgraded->saltHex);
            update.bindInteger(3, upgraded->iterations);
            update.bindText(4, upgraded->keyHex);
            update.step();
        }
        Statement insert(db_, "INSERT INTO GN_SESIO (COD_USUA, COD_PROG, COD_EMPR, DIR_IPUS, PRO_TOCO,"
                              " EST_SESI, MOT_SESI, FEC_INGR) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        insert.bindText(1, columns_.fit("GN_SESIO", "COD_USUA", session.user));
        insert.bindText(2, columns_.fit("GN_SESIO", "COD_PROG", session.program));
        insert.bindInteger(3, session.company);
        insert.bindText(4, columns_.fit("GN_SESIO", "DIR_IPUS", session.address));
        insert.bindText(5, columns_.fit("GN_SESIO", "PRO_TOCO", session.protocol));
        insert.bindText(6, std::string(1, state));
        insert.bindText(7, columns_.fit("GN_SESIO", "MOT_SESI", reason));
        insert.bindDouble(8, rtl::now());
        insert.step();
        const std::int64_t number = db_.lastInsertRowId();
        transaction.commit();
        return number;
    } catch (const rtl::EDatabaseError& e) {
        throw rtl::EDatabaseError("No se puede registrar el inicio de sesión: " + e.message());
    }
}

void SignOn::recordExit(const Session& session, std::string_view program, std::optional<int> company) {
    if (!bookkeeping_)
        throw rtl::EDatabaseError("No se puede registrar la salida: la base de datos es de solo lectura");
    try {
        Statement insert(db_, "INSERT INTO GN_SALID (NUM_SESI, COD_USUA, COD_PROG, COD_EMPR, FEC_SALI)"
                              " VALUES (?1, ?2, ?3, ?4, ?5)");
        insert.bindInteger(1, session.number);
        insert.bindText(2, columns_.fit("GN_SALID", "COD_USUA", session.user));
        insert.bindText(3, columns_.fit("GN_SALID", "COD_PROG", program));
        if (company) insert.bindInteger(4, *company);
        else insert.bindNull(4);
        insert.bindDouble(5, rtl::now());
        insert.step();
    } catch (const rtl::EDatabaseError& e) {
        throw rtl::EDatabaseError("No se puede registrar la salida: " + e.message());
    }
}

}  // namespace appserver
