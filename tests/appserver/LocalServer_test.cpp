/*
 * Exercises the in-process application server from its configuration to its calls by name. A path
 * is chosen from the setting or the ini file, the constructor checks the file behind it, and
 * invoke then runs members with a vector of Variants that can carry results back. Sign-on and
 * company are state of the server object, so the order of the calls matters in the tests that use
 * them. The last test goes through the class registry and the real environment variable.
 */
#include "appserver/LocalServer.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "appserver/TestDatabase.h"
#include "data/ServerClasses.h"
#include "rtl/Exceptions.h"

namespace appserver {
namespace {

namespace fs = std::filesystem;
using rtl::Variant;

// Runs f and returns the message of the Error it throws. When nothing is thrown it returns "(no
// error)", so a missing exception shows up as a plain text mismatch; an exception of another type
// passes through and fails the test.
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
    EXPECT_EQ(LocalServer::configuredDatabase(std::string("/datos/nomina.db"), folder.path()), "/datos/nomina.db");
    // A value of blanks counts as not set, so the search goes on to the ini file. That file does
    // not exist yet, and the message names both places.
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer::configuredDatabase(std::string("  "), folder.path()); }),
              "No se ha configurado la base de datos del servidor de aplicaciones: defina NUBERO_DB o la clave "
              "BaseDatos de la sección [Servidor] en " + (folder / "appserver.ini").string());

    // A relative path in the ini file is taken from the folder of that file, not from the working
    // directory.
    std::ofstream(folder / "appserver.ini") << "[Servidor]\nBaseDatos=datos/nomina.db\n";
    EXPECT_EQ(LocalServer::configuredDatabase(std::nullopt, folder.path()), folder / "datos/nomina.db");
    // Opening the stream again truncates the file, so this is its whole content. Section and key
    // are found without regard to case, and an absolute path stays as written.
    std::ofstream(folder / "appserver.ini") << "[servidor]\nbasedatos=/srv/nomina.db\n";
    EXPECT_EQ(LocalServer::configuredDatabase(std::nullopt, folder.path()), "/srv/nomina.db");
}

TEST(LocalServer, refusesFilesThatAreNotItsDatabase) {
    testing::TempFolder folder;
    const fs::path missing = folder / "no.db";
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer server(missing); }),
              "No existe la base de datos del servidor de aplicaciones: " + missing.string());

    const fs::path text = folder / "texto.db";
    // SQLite reads a file only when it is first needed, so the text is noticed on reading and not
    // on opening.
    std::ofstream(text) << "esto no es una base de datos, aunque sea bastante largo para parecerlo............";
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer server(text); }),
              "La base de datos " + text.string() + " no se puede leer: file is not a database");

    // A sound SQLite file with a table of its own still fails, here on the schema version: it
    // reports 0 where 1 is wanted.
    const fs::path empty = folder / "vacia.db";
    { Database db(empty, OpenMode::Create); db.exec("CREATE TABLE X (A INTEGER)"); }
    EXPECT_EQ(errorOf<rtl::EDatabaseError>([&] { LocalServer server(empty); }),
              "La base de datos " + empty.string() +
                  " no tiene el esquema del servidor de aplicaciones (versión 0; se esperaba 1)");
}

TEST(LocalServer, lateBoundMembers) {
    LocalServer server(testing::demoDatabase());
    // The first value is the protocol and the second the computer. The member is called in lower
    // case here and as Set_Appserver further down: names are matched without regard to case.
    std::vector<Variant> set = {Variant("TCP"), Variant("SRVNOMINA")};
    server.invoke("set_appserver", set);
    EXPECT_EQ(server.protocol(), "TCP");
    EXPECT_EQ(server.computer(), "SRVNOMINA");

    // The company code travels inside an array, which is itself the single argument.
    std::vector<Variant> company = {Variant(rtl::VarArray(std::vector<Variant>{Variant(2)}))};
    EXPECT_TRUE(server.invoke("AsignaEmpresa", company).isEmpty());
    EXPECT_EQ(server.currentCompany(), 2);

    // invoke takes the vector by reference and writes back into it. For an unknown function the
    // result is 1, the third argument becomes null and the fourth receives the error text.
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
    // One argument is the right number, so this call passes the count check and fails on the empty
    // array inside it.
    std::vector<Variant> empty = {Variant(rtl::VarArray())};
    EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("AsignaEmpresa", empty); }),
              "AsignaEmpresa: falta el código de la empresa");
}

TEST(LocalServer, signedOnUserKeepsToHisCompanies) {
    testing::TempFolder folder;
    // Signs on against a copy, so the demo file shared with other tests is not involved.
    LocalServer server(testing::copyDemoDatabase(folder));
    rtl::VarArray request(std::vector<Variant>{Variant(""), Variant("BLOQUEADO"), Variant(std::string(testing::kPassword)),
                                               Variant("C"), Variant(1), Variant("KNmTavix"), Variant(""), Variant("")});
    // A blocked user gets no session, so nothing restricts the company yet.
    std::vector<Variant> args = {Variant(request), Variant(rtl::VarArray()), Variant("")};
    server.invoke("ProgramLogin", args);
    std::vector<Variant> company = {Variant(rtl::VarArray(std::vector<Variant>{Variant(2)}))};
    server.invoke("AsignaEmpresa", company);

    // Slot 1 of the request is the user name. The argument vector is built anew for the second
    // sign-on, since invoke may have changed the first one; the same company 2 that was accepted
    // before is now refused.
    request[1] = Variant("SINEMPRESA");
    args = {Variant(request), Variant(rtl::VarArray()), Variant("")};
    server.invoke("ProgramLogin", args);
    EXPECT_EQ(errorOf<rtl::EOleError>([&] { server.invoke("AsignaEmpresa", company); }),
              "AsignaEmpresa: la empresa 2 no está asignada al usuario SINEMPRESA");
}

// The in-process factory finds its database through the setting, as the module's
// connection does.
TEST(LocalServer, registeredClassServesTheConfiguredDatabase) {
    // The value is copied into a string at once, because the pointer from getenv may no longer
    // hold after setenv.
    const char* previous = getenv("NUBERO_DB");
    std::string saved = previous ? previous : "";
    setenv("NUBERO_DB", testing::demoDatabase().c_str(), 1);
    // Registered with AB and requested below with ab: the class identifier is matched without
    // regard to case.
    registerLocalServer("{00000000-0000-0000-0000-0000000000AB}");
    auto server = data::createServer({"", "{00000000-0000-0000-0000-0000000000ab}", "KNmTavixBD.KNmTavix", ""});
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->getRecords(testing::request("DtsGnEmpre", {Variant::smallint(1)})).rows.empty());
    // Replaces the factory with an empty one, so the identifier does not stay tied to this server
    // for later tests.
    data::registerServerClass("{00000000-0000-0000-0000-0000000000AB}", {});
    // A variable that was not set before is removed, because setting it to an empty text would not
    // be the same state.
    if (previous) setenv("NUBERO_DB", saved.c_str(), 1);
    else unsetenv("NUBERO_DB");
}

}  // namespace
}  // namespace appserver
