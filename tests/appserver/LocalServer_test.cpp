/*
 * Drives LocalServer through the two doors its clients use, getRecords for data and invoke for
 * late-bound members. The tests follow its life: finding the database, refusing unsuitable files,
 * signing on, choosing a company, sharing the database with other connections and reporting failed
 * writes. A sign-on comes before data and company calls, except where the test is about its
 * absence. Tests that change rows or inspect the logs work on a copy of the demo database in a
 * temporary folder.
 */
#include "appserver/LocalServer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "appserver/TestDatabase.h"
#include "data/ServerClasses.h"
#include "appserver/SignOn.h"
#include "rtl/Exceptions.h"

namespace appserver {
namespace {

namespace fs = std::filesystem;
using rtl::Variant;

// Runs the call and returns the message of the expected error type. Another type passes through
// and fails the test, and a call that raises nothing gives a text that matches no expected
// message. Error is named by the caller, while F is deduced.
template <class Error, class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return "(no error)";
}

TEST(LocalServer, databaseSettingComesFromTheEnvironmentThenTheIniFile) {
    testing::TempFolder folder;
    // The folder has no ini file yet, so a value from the environment is enough by itself.
    EXPECT_EQ(LocalServer::configuredDatabase(std::string("/datos/nomina.db"), folder.path()), "/datos/nomina.db");
    // A value of blanks counts as not set. The search then goes on to the ini file, and the
    // message names the full path where it was expected.
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer::configuredDatabase(std::string("  "), folder.path()); }),
              "No se ha configurado la base de datos del servidor de aplicaciones: defina NUBERO_DB o la clave "
              "BaseDatos de la sección [Servidor] en " + (folder / "appserver.ini").string());

    std::ofstream(folder / "appserver.ini") << "[Servidor]\nBaseDatos=datos/nomina.db\n";
    // A relative path is taken from the folder of the ini file, not from the current directory.
    EXPECT_EQ(LocalServer::configuredDatabase(std::nullopt, folder.path()), folder / "datos/nomina.db");
    // Opening the stream again replaces the old content. Section and key are found in lower case
    // too, and an absolute path stays as it is.
    std::ofstream(folder / "appserver.ini") << "[servidor]\nbasedatos=/srv/nomina.db\n";
    EXPECT_EQ(LocalServer::configuredDatabase(std::nullopt, folder.path()), "/srv/nomina.db");
}

TEST(LocalServer, refusesFilesThatAreNotItsDatabase) {
    testing::TempFolder folder;
    const fs::path missing = folder / "no.db";
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer server(missing); }),
              "No existe la base de datos del servidor de aplicaciones: " + missing.string());

    const fs::path text = folder / "texto.db";
    std::ofstream(text) << "esto no es una base de datos, aunque sea bastante largo para parecerlo............";
    // The end of the message is SQLite's own text. SQLite does not read the header when it opens a
    // file, so this error appears only at the first real read.
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer server(text); }),
              "La base de datos " + text.string() + " no se puede leer: file is not a database");

    const fs::path empty = folder / "vacia.db";
    { Database db(empty, OpenMode::Create); db.exec("CREATE TABLE X (A INTEGER)"); }
    // A readable SQLite file is still refused when its schema is not the expected one: this one
    // has a single table X and reports version 0 instead of 1.
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer server(empty); }),
              "La base de datos " + empty.string() +
                  " no tiene el esquema del servidor de aplicaciones (versión 0; se esperaba 1)");
}

TEST(LocalServer, lateBoundMembers) {
    LocalServer server(testing::demoDatabase());
    std::vector<Variant> set = {Variant("TCP"), Variant("SRVNOMINA")};
    // Member names are matched without regard to case, as the lower-case spelling here shows.
    server.invoke("set_appserver", set);
    EXPECT_EQ(server.protocol(), "TCP");
    EXPECT_EQ(server.computer(), "SRVNOMINA");

    // The destination could be set without a session, but AsignaEmpresa below needs one.
    testing::signOn(server);
    // The company code travels as the first element of an array inside the single argument.
    std::vector<Variant> company = {Variant(rtl::VarArray(std::vector<Variant>{Variant(2)}))};
    EXPECT_TRUE(server.invoke("AsignaEmpresa", company).isEmpty());
    EXPECT_EQ(server.currentCompany(), 2);

    // The call writes its answer back into the arguments: the third becomes null and the fourth
    // receives the error text. An unknown remote function is thus reported through the result,
    // while an unknown member, further down, raises an error.
    std::vector<Variant> remote = {Variant("Calcular"), Variant(5), Variant("x"), Variant("")};
    Variant result = server.invoke("ExecRemoteFunction", remote);
    EXPECT_EQ(result.toInt(), 1);
    EXPECT_TRUE(remote[2].isNull());
    EXPECT_EQ(remote[3].toText(), "Función remota desconocida: Calcular");

    EXPECT_EQ(errorOf<rtl::EOleError>([&] { std::vector<Variant> none; server.invoke("Borrar", none); }),
              "Método desconocido: Borrar");
    std::vector<Variant> one = {Variant("TCP")};
    EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("Set_Appserver", one); }),
              "Número de argumentos incorrecto para Set_Appserver: se esperaban 2 y llegaron 1");
    // The argument count is right here, so the check that fails is the one on the array's content.
    std::vector<Variant> empty = {Variant(rtl::VarArray())};
    EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("AsignaEmpresa", empty); }),
              "AsignaEmpresa: falta el código de la empresa");
}

Variant companyArgument(int company) { return Variant(rtl::VarArray(std::vector<Variant>{Variant(company)})); }

// Signs on and returns the status alone. The arguments live in a local vector, so nothing the call
// might write into them reaches the test. The defaults are those of an ordinary sign-on to company
// 1.
int programLogin(LocalServer& server, std::string_view user, std::string_view password, int company = 1,
                 std::string_view program = "KNmTavix") {
    std::vector<Variant> args = {Variant(testing::loginRequest(user, password, company, program)),
                                 Variant(rtl::VarArray()), Variant("")};
    return server.invoke("ProgramLogin", args).toInt();
}

// Data, the company choice and the closing notice need a signed-on session of this server
// object: none before the sign-on, after a refused one, or for a blocked user.
TEST(LocalServer, answersNothingWithoutASignedOnSession) {
    testing::TempFolder folder;
    // A private copy lets the last line count closing notices that can only come from this test.
    LocalServer server(testing::copyDemoDatabase(folder));
    const std::string noSession = "no hay una sesión iniciada en el servidor de aplicaciones";
    // Tries four calls that need a session: two providers, one with the client's own query text,
    // then the company choice and the closing notice. Data requests fail with EDatabaseError and
    // late-bound calls with EOleError, both with the name of what was called in front.
    auto expectRefused = [&](const std::string& when) {
        EXPECT_EQ(errorOf<rtl::EDatabaseError>(
                      [&] { server.getRecords(testing::request("DtsGnEmpre", {Variant::smallint(1)})); }),
                  "DtsGnEmpre: " + noSession) << when;
        EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] {
                      server.getRecords(testing::request("DtsPNmParco", {Variant::smallint(1)},
                                                         "SELECT * FROM NM_PARCO WHERE COD_EMPR = :COD_EMPR"));
                  }),
                  "DtsPNmParco: " + noSession) << when;
        std::vector<Variant> company = {companyArgument(1)};
        EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("AsignaEmpresa", company); }),
                  "AsignaEmpresa: " + noSession) << when;
        std::vector<Variant> exit = {Variant("KNmTavix")};
        EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("ActualizarSalidas", exit); }),
                  "ActualizarSalidas: " + noSession) << when;
    };
    expectRefused("before any sign-on");
    EXPECT_EQ(programLogin(server, "DEMO", "clave equivocada"), kLoginRefused);
    expectRefused("after a wrong password");
    // The right password of a blocked user gives the accepted status, yet no session. The status
    // alone does not tell whether data may be read.
    EXPECT_EQ(programLogin(server, "BLOQUEADO", testing::kPassword), kLoginAccepted);
    expectRefused("as the blocked user");
    // User and password are right here, so the refusal comes from the program name.
    EXPECT_EQ(programLogin(server, "DEMO", testing::kPassword, 1, "KNmOtro"), kLoginRefused);
    expectRefused("after an unknown program");

    EXPECT_EQ(programLogin(server, "DEMO", testing::kPassword), kLoginAccepted);
    // The same request as in expectRefused now brings rows, which shows that the refusals came
    // from the lack of a session and not from the request.
    EXPECT_FALSE(server.getRecords(testing::request("DtsGnEmpre", {Variant::smallint(1)})).rows.empty());
    // A later refused sign-on ends the session it replaces.
    EXPECT_EQ(programLogin(server, "DEMO", "clave equivocada"), kLoginRefused);
    expectRefused("after a refused second sign-on");
    // expectRefused sent a closing notice five times, and none of them may have left a row.
    EXPECT_EQ(testing::count(folder / "demo.db", "SELECT COUNT(*) FROM GN_SALID"), 0);
}

TEST(LocalServer, signedOnUserKeepsToHisCompanies) {
    testing::TempFolder folder;
    LocalServer server(testing::copyDemoDatabase(folder));
    // A company that is not his is not made current by the sign-on, nor by AsignaEmpresa.
    ASSERT_EQ(programLogin(server, "DEMO", testing::kPassword, 3), kLoginAccepted);
    // The sign-on itself succeeds for a company the user does not have, and the current company is
    // then empty.
    EXPECT_FALSE(server.currentCompany());
    std::vector<Variant> company = {companyArgument(3)};
    EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("AsignaEmpresa", company); }),
              "AsignaEmpresa: la empresa 3 no está asignada al usuario DEMO");
    // A refused choice leaves the current company as it was, here still empty.
    EXPECT_FALSE(server.currentCompany());
    company = {companyArgument(2)};
    server.invoke("AsignaEmpresa", company);
    EXPECT_EQ(server.currentCompany(), 2);

    ASSERT_EQ(programLogin(server, "SINEMPRESA", testing::kPassword, 1), kLoginAccepted);
    // Company 2 was current for the user before. The new sign-on must not inherit it, even though
    // this user has no company to put in its place.
    EXPECT_FALSE(server.currentCompany());
    // The argument still holds company 2, which was accepted for DEMO a moment ago, so the check
    // follows the user of the present session.
    EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("AsignaEmpresa", company); }),
              "AsignaEmpresa: la empresa 2 no está asignada al usuario SINEMPRESA");
}

// Each sign-on finishes its reads before it writes its log and waits for the write lock, so
// that simultaneous sign-ons on one database are all recorded.
TEST(LocalServer, simultaneousSignOnsAreAllRecorded) {
    testing::TempFolder folder;
    const fs::path file = testing::copyDemoDatabase(folder);
    constexpr int kSignOns = 20;
    std::vector<std::unique_ptr<LocalServer>> servers;
    const long long before = testing::count(file, "SELECT COUNT(*) FROM GN_SESIO");
    // The servers are made before the first thread starts, so that only the sign-ons compete for
    // the database. Each thread has a server and a connection of its own.
    for (int i = 0; i < kSignOns; ++i) servers.push_back(std::make_unique<LocalServer>(file));
    // The result vectors have their full size from the start, and thread i writes only element i.
    // No lock is needed, but growing a vector inside the threads would break that.
    std::vector<int> statuses(kSignOns, -1);
    std::vector<std::int64_t> numbers(kSignOns, 0);
    std::vector<std::string> errors(kSignOns);
    {
        std::vector<std::thread> threads;
        for (int i = 0; i < kSignOns; ++i)
            threads.emplace_back([&, i] {
                // An exception that leaves a thread ends the whole program, so its message is kept
                // and compared after the join.
                try {
                    // Odd numbers sign on as DEMO and even ones as AUDITOR, ten each, so both the
                    // same user and different users meet.
                    statuses[i] = programLogin(*servers[i], i % 2 ? "DEMO" : "AUDITOR", testing::kPassword);
                    numbers[i] = servers[i]->session()->number;
                } catch (const rtl::Exception& e) {
                    errors[i] = e.message();
                }
            });
        // The join comes before the vector of threads goes out of scope, since destroying a thread
        // that is still joinable ends the program. It also makes the results complete before they
        // are read.
        for (std::thread& t : threads) t.join();
    }
    for (int i = 0; i < kSignOns; ++i) {
        EXPECT_EQ(errors[i], "") << i;
        EXPECT_EQ(statuses[i], kLoginAccepted) << i;
        EXPECT_GT(numbers[i], 0) << i;
    }
    std::sort(numbers.begin(), numbers.end());
    // The numbers are sorted, so two sign-ons that got the same session number would stand side by
    // side and be found.
    EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_EQ(testing::count(file, "SELECT COUNT(*) FROM GN_SESIO WHERE EST_SESI = 'A'") - before, kSignOns);
}

// Consecutive requests read one state of the database: a writer of another connection waits
// while they run, and gets through once they pause; a late-bound call ends the read at once.
TEST(LocalServer, consecutiveRequestsShareOneRead) {
    testing::TempFolder folder;
    const fs::path file = testing::copyDemoDatabase(folder);
    LocalServer server(file);
    testing::signOn(server);
    Database writer(file, OpenMode::ReadWrite);
    // With no waiting time a blocked write fails at once. The result of write() then tells whether
    // the server holds its read at that moment.
    sqlite3_busy_timeout(writer.handle(), 0);
    // Returns true when the update got through and false on a database error, which is how the
    // lock held by the server shows.
    auto write = [&] {
        try {
            writer.exec("UPDATE GN_EMPRE SET DIR_EMPR = 'X' WHERE COD_EMPR = 1");
            return true;
        } catch (const rtl::EDatabaseError&) {
            return false;
        }
    };
    auto read = [&] { server.getRecords(testing::request("DtsGnEmpre", {Variant::smallint(1)})); };

    read();
    // The request has returned its rows, but its read is still open and keeps the writer out.
    EXPECT_FALSE(write());
    read();
    EXPECT_FALSE(write());
    bool written = false;
    // The test asks every 10 milliseconds for up to five seconds, so it does not depend on the
    // exact length of the pause. The server gets no call meanwhile: the read has to end without
    // another request to trigger it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!written && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        written = write();
    }
    EXPECT_TRUE(written);

    // A new request opens the read again, so the write below would be blocked if the company
    // choice did not end it.
    read();
    std::vector<Variant> company = {companyArgument(2)};
    server.invoke("AsignaEmpresa", company);
    // This write is tried once, without the waiting loop above, because the read must be over when
    // invoke returns.
    EXPECT_TRUE(write());
}

// A sign-on or a closing notice that cannot be written is an error to the caller, and a
// sign-on that is not in the log leaves no session.
TEST(LocalServer, writesThatFailReachTheCaller) {
    testing::TempFolder folder;
    const fs::path file = testing::copyDemoDatabase(folder);
    {
        Database db(file, OpenMode::ReadWrite);
        // The trigger makes inserts into this one table fail with a known text, while the sign-on
        // below can still read its tables and write its log.
        db.exec("CREATE TRIGGER sin_salidas BEFORE INSERT ON GN_SALID BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    }
    LocalServer server(file);
    ASSERT_EQ(programLogin(server, "DEMO", testing::kPassword), kLoginAccepted);
    std::vector<Variant> exit = {Variant("KNmTavix")};
    // The error is an EDatabaseError although it comes from a late-bound call, unlike the
    // EOleError raised when there is no session.
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { server.invoke("ActualizarSalidas", exit); }),
              "No se puede registrar la salida: disco lleno");

    {
        Database db(file, OpenMode::ReadWrite);
        // This trigger is added only now, because the sign-on above had to be recorded.
        db.exec("CREATE TRIGGER sin_sesiones BEFORE INSERT ON GN_SESIO BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    }
    // A refused sign-on is logged as well, so the wrong password runs into the same error instead
    // of returning a refused status.
    for (const char* password : {testing::kPassword.data(), "clave equivocada"}) {
        EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { programLogin(server, "DEMO", password); }),
                  "No se puede registrar el inicio de sesión: disco lleno") << password;
        // The session from the first sign-on must be gone too, not only the one that could not be
        // logged.
        EXPECT_FALSE(server.session());
    }
}

// The in-process factory finds its database through the setting, as the module's
// connection does.
TEST(LocalServer, registeredClassServesTheConfiguredDatabase) {
    const char* previous = getenv("NUBERO_DB");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    std::string saved = previous ? previous : "";
    setenv("NUBERO_DB", testing::demoDatabase().c_str(), 1);
    registerLocalServer("{00000000-0000-0000-0000-0000000000AB}");
    // The class id is written here with lower-case letters and was registered with capitals, so it
    // must be found without regard to case.
    auto server = data::createServer({"", "{00000000-0000-0000-0000-0000000000ab}", "KNmTavixBD.KNmTavix", ""});
    ASSERT_TRUE(server);
    testing::signOn(*server);
    EXPECT_FALSE(server->getRecords(testing::request("DtsGnEmpre", {Variant::smallint(1)})).rows.empty());
    // The registration outlives the test, so the class id is registered again with an empty value
    // in place of the factory.
    data::registerServerClass("{00000000-0000-0000-0000-0000000000AB}", {});
    // The pointer serves only to tell whether the variable existed. If it did not, it is removed
    // again, so that later tests do not see a setting that was absent before.
    if (previous) setenv("NUBERO_DB", saved.c_str(), 1);
    else unsetenv("NUBERO_DB");
}

}  // namespace
}  // namespace appserver
