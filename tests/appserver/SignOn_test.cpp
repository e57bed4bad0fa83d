/*
 * Drives sign-on, change of company and recording of exits through LocalServer::invoke, on a copy
 * of the demo database because these calls write to it. Each test goes through login(), which
 * packs the request and brings back the status, the answer array and the error text. The checks
 * then look at the places a sign-on reaches: the slots of the answer, the server's session, and
 * the rows in GN_SESIO and GN_SALID.
 */
#include "appserver/SignOn.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "appserver/LocalServer.h"
#include "appserver/TestDatabase.h"
#include "rtl/Text.h"

namespace appserver {
namespace {

using rtl::Variant;
using rtl::VarArray;

// What one sign-on gives back. After a refusal the answer is an array without elements, so its
// slots may be indexed only once the status is known.
struct Login {
    int status;
    VarArray answer;
    std::string error;
};

// The eight request values go by position, not by name. Elements 1 and 2 of args go in blank and
// are overwritten by the call, so they are read only after invoke has returned.
Login login(LocalServer& server, std::string user, std::string password, int company = 1,
            std::string program = "KNmTavix") {
    VarArray request(std::vector<Variant>{Variant("L0"), Variant(user), Variant(password), Variant("C"),
                                          Variant(company), Variant(program), Variant("192.168.1.20"),
                                          Variant("TCP")});
    std::vector<Variant> args = {Variant(request), Variant(VarArray()), Variant("")};
    Variant status = server.invoke("ProgramLogin", args);
    // toInt would convert other types too and hide the difference, so the type is checked on its
    // own.
    EXPECT_EQ(status.type(), rtl::VarType::Integer);
    return {status.toInt(), args[1].array(), args[2].toText()};
}

// In the order of company codes 1 and 2: the answer carries codes and names as two lists that run
// in parallel.
const std::vector<std::string> kCompanyNames = {"ANDINA DE SERVICIOS GENERALES S.A.C.", "TEXTILES DEL PACIFICO S.A."};
const std::string kPassword(testing::kPassword);

TEST(SignOn, normalUserGetsTheFullAnswer) {
    testing::TempFolder folder;
    // The file name chosen here has to come back in slot 1 of the answer, without its folder.
    LocalServer server(testing::copyDemoDatabase(folder, "nomina.db"));
    // The second value reappears in slot 2 of the answer, so this call comes before the sign-on.
    std::vector<Variant> setArgs = {Variant("TCP"), Variant("SERVIDOR01")};
    EXPECT_TRUE(server.invoke("Set_Appserver", setArgs).isEmpty());

    Login l = login(server, "DEMO", kPassword);
    // Fatal, because the slots are indexed below and a refused sign-on has none.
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
    // The names contain spaces and are therefore quoted. The raw text is compared as well as the
    // parsed list, since parsing alone would not notice a change in the quoting.
    EXPECT_EQ(l.answer[8].toText(), "\"ANDINA DE SERVICIOS GENERALES S.A.C.\",\"TEXTILES DEL PACIFICO S.A.\"");
    EXPECT_EQ(l.answer[9].toText(), kServerVersion);
    EXPECT_EQ(l.answer[10].toText(), kServerDate);
    // Company as asked, type letter, four rights, then the program flag at type + 5.
    EXPECT_EQ(l.answer[11].toText(), "1CSSSSS");
    EXPECT_EQ(l.answer[13].toText(), "dd/mm/yyyy");
    EXPECT_EQ(l.answer[14].type(), rtl::VarType::Smallint);
    EXPECT_EQ(l.answer[14].toInt(), 1);
    EXPECT_EQ(l.answer[15].type(), rtl::VarType::Boolean);
    EXPECT_FALSE(l.answer[15].toBool());

    auto session = server.session();
    // Fatal, since the session is dereferenced next. Its number must be the one that slot 12 gave
    // the client.
    ASSERT_TRUE(session);
    EXPECT_EQ(session->user, "DEMO");
    EXPECT_EQ(session->number, l.answer[12].toInt());
    EXPECT_EQ(server.currentCompany(), 1);

    // The company part follows the request, so that the type letter stays where the client
    // looks for it; user codes are found without regard to case.
    EXPECT_EQ(login(server, "demo", kPassword, 12).answer[11].toText(), "12CSSSSS");
}

TEST(SignOn, answersForAuditBlockedMenuAndCompanylessUsers) {
    testing::TempFolder folder;
    LocalServer server(testing::copyDemoDatabase(folder));

    Login audit = login(server, "AUDITOR", kPassword);
    EXPECT_EQ(audit.status, kLoginAccepted);
    // Company 1, type letter A, the rights S, N, N, N, and N for the program flag.
    EXPECT_EQ(audit.answer[11].toText(), "1ASNNNN");
    EXPECT_TRUE(audit.answer[6].toBool());

    // A block is not a refusal: the status is still the accepted one, slot 4 is true and slot 3
    // holds the message. No session is left on the server, although AUDITOR signed on just before.
    Login blocked = login(server, "BLOQUEADO", kPassword);
    EXPECT_EQ(blocked.status, kLoginAccepted);
    EXPECT_TRUE(blocked.answer[4].toBool());
    EXPECT_EQ(blocked.answer[3].toText(),
              "Su usuario ha sido bloqueado por el administrador. Comuníquese con Recursos Humanos.");
    EXPECT_FALSE(server.session());

    // A user without companies is accepted too; slot 6 turns false and both company lists are
    // empty texts.
    Login none = login(server, "SINEMPRESA", kPassword);
    EXPECT_EQ(none.status, kLoginAccepted);
    EXPECT_FALSE(none.answer[6].toBool());
    EXPECT_EQ(none.answer[7].toText(), "");
    EXPECT_EQ(none.answer[8].toText(), "");

    Login menu = login(server, "SOLOMENU", kPassword);
    // The status differs from a plain acceptance, yet the answer still has its full 16 slots, 0 to
    // 15.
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
    // The first four share one text, so the caller cannot tell an unknown user from a wrong
    // password. The last has valid credentials, and its reason names the program instead.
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

    // One value in place of eight. The call has to answer with a refusal and a message of its own
    // rather than fail on a slot that is not there.
    std::vector<Variant> shortRequest = {Variant(VarArray(std::vector<Variant>{Variant("DEMO")})), Variant(VarArray()),
                                         Variant("")};
    EXPECT_EQ(server.invoke("ProgramLogin", shortRequest).toInt(), kLoginRefused);
    EXPECT_EQ(shortRequest[2].toText(), "Solicitud de inicio de sesión no válida");

    // Every attempt is logged, and the password appears nowhere in the file.
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM GN_SESIO WHERE EST_SESI = 'R'"), 5);
    // Searching the raw bytes covers all tables at once, and pages that no query would reach.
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
    // The sign-on was for company 1. The exit row must show 2, so the company is the one current
    // at the exit and not the one first asked for.
    std::vector<Variant> company = {Variant(VarArray(std::vector<Variant>{Variant(2)}))};
    server.invoke("AsignaEmpresa", company);
    std::vector<Variant> args = {Variant("KNmTavix")};
    EXPECT_TRUE(server.invoke("ActualizarSalidas", args).isEmpty());
    // The join ties the exit to the row of its own sign-on; the address is the one that login()
    // puts in the request.
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM GN_SALID S JOIN GN_SESIO I ON I.NUM_SESI = S.NUM_SESI"
                                   " WHERE S.COD_USUA = 'DEMO' AND S.COD_PROG = 'KNmTavix' AND S.COD_EMPR = 2"
                                   " AND I.EST_SESI = 'A' AND I.DIR_IPUS = '192.168.1.20'"),
              1);
}

}  // namespace
}  // namespace appserver
