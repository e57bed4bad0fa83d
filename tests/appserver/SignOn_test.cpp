/*
 * Drives sign-on the way a client does, passing Variant argument lists to LocalServer::invoke and
 * reading the results back from those same lists. Each test copies the demo database into its own
 * temporary folder, so rows written by one test cannot disturb the counts of another. Where the
 * reply does not show an effect, the test opens the database file itself and queries what the
 * server stored. Calls that act on a session, such as ActualizarSalidas, come after an accepted
 * login on the same server.
 */
#include "appserver/SignOn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "appserver/LocalServer.h"
#include "appserver/TestDatabase.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

using rtl::Variant;
using rtl::VarArray;

// What one attempt leaves behind: the returned status and the two arguments the server fills in.
// The answer has 16 elements when the login is accepted or limited to the menu, and none when it
// is refused.
struct Login {
    int status;
    VarArray answer;
    std::string error;
};

Login login(LocalServer& server, std::string user, std::string password, int company = 1,
            std::string program = "KNmTavix") {
    // The server reads these elements by position, so their order must not change. The "C" is the
    // same for every user, yet AUDITOR is answered with "A": the type letter in the answer does
    // not come from here.
    VarArray request(std::vector<Variant>{Variant("L0"), Variant(user), Variant(password), Variant("C"),
                                          Variant(company), Variant(program), Variant("192.168.1.20"),
                                          Variant("TCP")});
    // Slots 1 and 2 are outputs. They go in empty and may be read only after invoke returns.
    std::vector<Variant> args = {Variant(request), Variant(VarArray()), Variant("")};
    Variant status = server.invoke("ProgramLogin", args);
    // EXPECT rather than ASSERT, because the fatal GoogleTest macros cannot be used in a function
    // that returns a value.
    EXPECT_EQ(status.type(), rtl::VarType::Integer);
    return {status.toInt(), args[1].array(), args[2].toText()};
}

const std::vector<std::string> kCompanyNames = {"ANDINA DE SERVICIOS GENERALES S.A.C.", "TEXTILES DEL PACIFICO S.A."};
const std::string kPassword(testing::kPassword);

TEST(SignOn, normalUserGetsTheFullAnswer) {
    testing::TempFolder folder;
    LocalServer server(testing::copyDemoDatabase(folder, "nomina.db"));
    // The second value comes back as answer[2], so this call has to precede the login.
    std::vector<Variant> setArgs = {Variant("TCP"), Variant("SERVIDOR01")};
    EXPECT_TRUE(server.invoke("Set_Appserver", setArgs).isEmpty());

    Login l = login(server, "DEMO", kPassword);
    // Fatal, like the two bound checks below, because a refused login has an empty answer and the
    // indexing that follows would have nothing to read.
    ASSERT_EQ(l.status, kLoginAccepted) << l.error;
    EXPECT_EQ(l.error, "");
    ASSERT_EQ(l.answer.lowBound(), 0);
    ASSERT_EQ(l.answer.highBound(), 15);
    EXPECT_EQ(l.answer[0].toText(), "SQLITE");
    EXPECT_EQ(l.answer[1].toText(), "nomina.db");
    EXPECT_EQ(l.answer[2].toText(), "SERVIDOR01");
    EXPECT_EQ(l.answer[3].toText(), "");
    EXPECT_EQ(l.answer[4].type(), rtl::VarType::Boolean);
    EXPECT_FALSE(l.answer[4].toBool());
    EXPECT_TRUE(l.answer[6].toBool());
    EXPECT_EQ(rtl::commaTextToList(l.answer[7].toText()), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(rtl::commaTextToList(l.answer[8].toText()), kCompanyNames);
    // The raw text is checked besides the parsed list: names containing blanks must arrive in
    // double quotes, with a bare comma between them.
    EXPECT_EQ(l.answer[8].toText(), "\"ANDINA DE SERVICIOS GENERALES S.A.C.\",\"TEXTILES DEL PACIFICO S.A.\"");
    EXPECT_EQ(l.answer[9].toText(), kServerVersion);
    EXPECT_EQ(l.answer[10].toText(), kServerDate);
    // Company as asked, the type letter five times, then the program flag five times.
    EXPECT_EQ(l.answer[11].toText(), "1CCCCCSSSSS");
    EXPECT_EQ(l.answer[13].toText(), "dd/mm/yyyy");
    // The type needs its own check, since toInt also reads an Integer, as the login status shows,
    // and the value alone would not tell the two apart.
    EXPECT_EQ(l.answer[14].type(), rtl::VarType::Smallint);
    EXPECT_EQ(l.answer[14].toInt(), 1);
    EXPECT_EQ(l.answer[15].type(), rtl::VarType::Boolean);
    EXPECT_FALSE(l.answer[15].toBool());

    auto session = server.session();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->user, "DEMO");
    // The number told to the client must be that of the session the server holds.
    EXPECT_EQ(session->number, l.answer[12].toInt());
    EXPECT_EQ(server.currentCompany(), 1);

    // The company part follows the request; user codes are found without regard to case.
    EXPECT_EQ(login(server, "demo", kPassword, 12).answer[11].toText(), "12CCCCCSSSSS");
}

TEST(SignOn, answersForAuditBlockedMenuAndCompanylessUsers) {
    testing::TempFolder folder;
    LocalServer server(testing::copyDemoDatabase(folder));

    Login audit = login(server, "AUDITOR", kPassword);
    EXPECT_EQ(audit.status, kLoginAccepted);
    // Same program as for DEMO, but the flag is N instead of S, so it depends on the user as well
    // as on the program.
    EXPECT_EQ(audit.answer[11].toText(), "1AAAAANNNNN");
    EXPECT_TRUE(audit.answer[6].toBool());

    Login blocked = login(server, "BLOQUEADO", kPassword);
    EXPECT_EQ(blocked.status, kLoginAccepted);
    // A blocked user still gets the accepted status. Only element 4 and the message in element 3
    // tell the client to stop.
    EXPECT_TRUE(blocked.answer[4].toBool());
    EXPECT_EQ(blocked.answer[3].toText(),
              "Su usuario ha sido bloqueado por el administrador. Comuníquese con Recursos Humanos.");
    // AUDITOR signed on to this server just before, so this also shows that no earlier session
    // stays in force after a blocked login.
    EXPECT_FALSE(server.session());

    Login none = login(server, "SINEMPRESA", kPassword);
    EXPECT_EQ(none.status, kLoginAccepted);
    // Having no company does not refuse the login; it clears element 6 and leaves both company
    // lists empty.
    EXPECT_FALSE(none.answer[6].toBool());
    EXPECT_EQ(none.answer[7].toText(), "");
    EXPECT_EQ(none.answer[8].toText(), "");

    Login menu = login(server, "SOLOMENU", kPassword);
    EXPECT_EQ(menu.status, kLoginFromMenuOnly);
    EXPECT_EQ(menu.answer.count(), 16);
}

TEST(SignOn, refusalsGiveAReasonAndNoAnswer) {
    testing::TempFolder folder;
    auto file = testing::copyDemoDatabase(folder);
    LocalServer server(file);
    struct Case {
        std::string user, password, program;
        std::string reason;
    };
    // A wrong password, an unknown user and an empty user share one text, so the reply does not
    // reveal which codes exist.
    const Case cases[] = {
        {"DEMO", "clave equivocada", "KNmTavix", "Usuario o clave no válidos"},
        {"NADIE", kPassword, "KNmTavix", "Usuario o clave no válidos"},
        {"", kPassword, "KNmTavix", "Usuario o clave no válidos"},
        // A blocked user with a wrong password learns nothing of the block.
        {"BLOQUEADO", "otra", "KNmTavix", "Usuario o clave no válidos"},
        {"DEMO", kPassword, "KNmOtro", "El programa KNmOtro no está registrado en NUBERO"},
    };
    for (const Case& c : cases) {
        Login l = login(server, c.user, c.password, 1, c.program);
        EXPECT_EQ(l.status, kLoginRefused) << c.user;
        EXPECT_EQ(l.error, c.reason) << c.user;
        EXPECT_EQ(l.answer.count(), 0) << c.user;
    }
    EXPECT_FALSE(server.session());

    // One element instead of eight must give a refusal with its own reason. This is a sixth
    // refusal, while the count of 'R' rows below is five, the number of table cases.
    std::vector<Variant> shortRequest = {Variant(VarArray(std::vector<Variant>{Variant("DEMO")})), Variant(VarArray()),
                                         Variant("")};
    EXPECT_EQ(server.invoke("ProgramLogin", shortRequest).toInt(), kLoginRefused);
    EXPECT_EQ(shortRequest[2].toText(), "Solicitud de inicio de sesión no válida");

    // Every attempt is logged, and the password appears nowhere in the file.
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM GN_SESIO WHERE EST_SESI = 'R'"), 5);
    // Reads the raw bytes of the database, so the password would be found in whatever table or
    // column it had been written.
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().find(kPassword), std::string::npos);
}

TEST(SignOn, exitsAreRecordedForTheSession) {
    testing::TempFolder folder;
    auto file = testing::copyDemoDatabase(folder);
    LocalServer server(file);
    ASSERT_EQ(login(server, "DEMO", kPassword).status, kLoginAccepted);
    // The login asked for company 1. Switching to 2 before the exit proves that the exit row takes
    // the company current at that moment.
    std::vector<Variant> company = {Variant(VarArray(std::vector<Variant>{Variant(2)}))};
    server.invoke("AsignaEmpresa", company);
    std::vector<Variant> args = {Variant("KNmTavix")};
    EXPECT_TRUE(server.invoke("ActualizarSalidas", args).isEmpty());
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM GN_SALID S JOIN GN_SESIO I ON I.NUM_SESI = S.NUM_SESI"
                                   " WHERE S.COD_USUA = 'DEMO' AND S.COD_PROG = 'KNmTavix' AND S.COD_EMPR = 2"
                                   " AND I.EST_SESI = 'A' AND I.DIR_IPUS = '192.168.1.20'"),
              1);
}

// The client finds the type letter where its own rights string has it and the program flag
// five places further, in the answer's string; the request carries only the company's
// number, however the host wrote it.
TEST(SignOn, rightsStringKeepsTheHostsPositions) {
    testing::TempFolder folder;
    LocalServer server(testing::copyDemoDatabase(folder));
    struct Case {
        std::string hostRights, user;
        std::string type, flag;
    };
    const Case cases[] = {
        {"1C0000S", "DEMO", "C", "S"},     {"01C0000S", "DEMO", "C", "S"},    {"+1C0000S", "DEMO", "C", "S"},
        {"00001C0000S", "DEMO", "C", "S"}, {"002C0000S", "DEMO", "C", "S"},   {"2C", "DEMO", "C", "S"},
        {"01A0000N", "AUDITOR", "A", "N"}, {"1C0000S", "AUDITOR", "A", "N"},
    };
    for (const Case& c : cases) {
        // pos counts from 1 and gives 0 when nothing is found. For "01C0000S" the letter is at 3,
        // and the two characters before it give company 1. The answer "1CCCCCSSSSS" then has C at
        // 3 and S at 8. The five copies tolerate up to four extra leading characters:
        // "00001C0000S" reads positions 6 and 11, the last of each block.
        std::size_t position = rtl::pos("C", c.hostRights);
        if (position == 0) position = rtl::pos("D", c.hostRights);
        if (position == 0) position = rtl::pos("A", c.hostRights);
        const int company = rtl::strToInt(rtl::leftChars(c.hostRights, position - 1));
        Login l = login(server, c.user, kPassword, company);
        ASSERT_EQ(l.status, kLoginAccepted) << c.hostRights;
        const std::string answer = l.answer[11].toText();
        EXPECT_EQ(rtl::copyChars(answer, position, 1), c.type) << c.hostRights << " -> " << answer;
        EXPECT_EQ(rtl::copyChars(answer, position + 5, 1), c.flag) << c.hostRights << " -> " << answer;
    }
}

// What the server writes of a client's texts fits its columns, counted in characters.
TEST(SignOn, storedTextsAreCutToTheirColumns) {
    testing::TempFolder folder;
    auto file = testing::copyDemoDatabase(folder);
    LocalServer server(file);
    std::string longName;
    // Ñ takes two bytes in UTF-8, so a cut made by bytes would leave fewer than 20 characters and
    // fail the checks below.
    for (int i = 0; i < 300; ++i) longName += "Ñ";
    VarArray request = testing::loginRequest(longName, kPassword);
    request[6] = Variant(std::string(300, '9'));
    request[7] = Variant(std::string(300, 'P'));
    std::vector<Variant> args = {Variant(request), Variant(VarArray()), Variant("")};
    EXPECT_EQ(server.invoke("ProgramLogin", args).toInt(), kLoginRefused);
    EXPECT_EQ(login(server, "DEMO", kPassword, 1, std::string(300, 'K')).status, kLoginRefused);
    // The exit below needs a session, which the two refused attempts do not give.
    ASSERT_EQ(login(server, "DEMO", kPassword).status, kLoginAccepted);
    std::vector<Variant> exit = {Variant(std::string(300, 'K'))};
    server.invoke("ActualizarSalidas", exit);

    const std::string longest = "SELECT MAX(length(COD_USUA)), MAX(length(COD_PROG)), MAX(length(DIR_IPUS)),"
                                " MAX(length(PRO_TOCO)), MAX(length(MOT_SESI)) FROM GN_SESIO";
    Database db(file, OpenMode::ReadOnly);
    Statement sizes(db, longest);
    ASSERT_TRUE(sizes.step());
    // Equality shows both that the overlong text was cut and that it was not cut shorter than the
    // column allows.
    EXPECT_EQ(sizes.integer(0), 20);
    EXPECT_EQ(sizes.integer(1), 20);
    EXPECT_EQ(sizes.integer(2), 45);
    EXPECT_EQ(sizes.integer(3), 20);
    EXPECT_LE(sizes.integer(4), 200);
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM GN_SESIO WHERE COD_USUA = '" +
                                       rtl::leftChars(longName, 20) + "'"),
              1);
    EXPECT_EQ(testing::count(file, "SELECT MAX(length(COD_PROG)) FROM GN_SALID"), 20);
}

// An unknown user costs one verification at the current count, as a known user does; a right
// password of an older, lower count is hashed again at the current one with a new salt.
TEST(SignOn, everyAttemptCostsAVerificationAndOldHashesAreRaised) {
    testing::TempFolder folder;
    auto file = testing::copyDemoDatabase(folder);
    {
        // The inner scope closes this connection before the server is created, with the new count
        // already saved.
        Database db(file, OpenMode::ReadWrite);
        saveServerSetting(db, "ITERACIONES_CLAVE", "5000");
    }
    LocalServer server(file);
    // Returns count, salt and hash separated by blanks, or an empty string when the user has no
    // row. Each call opens its own connection and so sees what the last login wrote.
    auto stored = [&](const std::string& user) {
        Database db(file, OpenMode::ReadOnly);
        Statement read(db, "SELECT ITE_CLAV || ' ' || SAL_CLAV || ' ' || HAS_CLAV FROM GN_CLAVE WHERE COD_USUA = ?1");
        read.bindText(1, user);
        return read.step() ? read.text(0) : std::string();
    };
    const std::string demoBefore = stored("DEMO");
    // The blank belongs to the check: without it a stored 5000 would pass as 50.
    ASSERT_TRUE(rtl::startsWith(demoBefore, "50 "));

    struct Case {
        std::string user, password;
        int status;
        std::uint64_t iterations;  // computed by the attempt
        std::string storedCount;   // of the user's hash afterwards
    };
    // The order of the rows matters, since DEMO's stored count carries over. A wrong password
    // costs 50 and leaves the hash alone; the first right one costs 50 to verify plus 5000 to hash
    // again; from then on each attempt costs 5000. BLOQUEADO gives the right password but keeps
    // its count of 50.
    const Case cases[] = {
        {"NADIE", kPassword, kLoginRefused, 5000, ""},
        {"", kPassword, kLoginRefused, 5000, ""},
        {"DEMO", "clave equivocada", kLoginRefused, 50, "50"},
        {"BLOQUEADO", kPassword, kLoginAccepted, 50, "50"},
        {"DEMO", kPassword, kLoginAccepted, 50 + 5000, "5000"},
        {"DEMO", kPassword, kLoginAccepted, 5000, "5000"},
        {"DEMO", "clave equivocada", kLoginRefused, 5000, "5000"},
    };
    for (const Case& c : cases) {
        // derivedIterations is a running total, so the cost of one attempt is the difference
        // around it.
        const std::uint64_t before = derivedIterations();
        EXPECT_EQ(login(server, c.user, c.password).status, c.status) << c.user << " " << c.password;
        EXPECT_EQ(derivedIterations() - before, c.iterations) << c.user << " " << c.password;
        // These two have no stored hash, and the empty text would fail the prefix check.
        if (!c.user.empty() && c.user != "NADIE") {
            EXPECT_EQ(rtl::leftChars(stored(c.user), c.storedCount.size() + 1), c.storedCount + " ") << c.user;
        }
    }
    const std::string demoAfter = stored("DEMO");
    // Skips the count, whose length changes from two digits to four, and compares the 32
    // characters where the salt begins.
    EXPECT_NE(demoAfter.substr(demoAfter.find(' ') + 1, 32), demoBefore.substr(demoBefore.find(' ') + 1, 32));
}

}  // namespace
}  // namespace appserver
