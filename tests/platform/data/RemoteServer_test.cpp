/*
 * Checks how connections build a server identity, obtain a server through the registered factory
 * and report failures. A test registers a class id for its own scope, gives that id to a
 * connection and opens it; the factory then records the identity, hands back a fake server or
 * throws. The last test skips connecting and reads the identity from a form definition.
 */
#include "data/RemoteServer.h"

#include <gtest/gtest.h>

#include "FakeServer_support.h"
#include "data/SDCOMConnection.h"
#include "rtl/Exceptions.h"
#include "ui/Reader.h"

namespace {

// The form text in the last test spells out this same id, so the two must change together.
constexpr const char* kClassId = "{F5805B5A-0000-4000-8000-00000000BEEF}";
constexpr const char* kLocalClassId = "{0A1B2C3D-0000-4000-8000-0000000010CA}";

TEST(SDCOMConnection, theSuitesIdsWinWhenGivenAndTheIdentityReachesTheFactory) {
    // The factory captures seen and server by reference, so both are declared ahead of the
    // registrations and connections that may use it.
    std::vector<data::ServerIdentity> seen;
    auto server = std::make_shared<datatest::FakeServer>();
    auto factory = [&](const data::ServerIdentity& id) -> std::shared_ptr<data::AppServer> {
        seen.push_back(id);
        return server;
    };
    datatest::ScopedServerClass remote(kClassId, factory);
    datatest::ScopedServerClass local(kLocalClassId, factory);

    // DCOM: the platform's setters carry the ids, the suite's get empty texts.
    data::SDCOMConnection dcom;
    dcom.setComputerName("SRVNUBERO");
    dcom.setServerGUID(kClassId);
    dcom.setServerName("KNmTavixBD.KNmTavix");
    // These setters differ from the ones above in the case of the first letter alone, yet they are
    // separate methods. An empty text given here leaves the earlier ids in force, as seen[0]
    // shows.
    dcom.SetServerGUID("");
    dcom.SetServerName("");
    dcom.setPublicKeyToken("");
    dcom.open();
    // Any other protocol: both setters get the local component's ids.
    data::SDCOMConnection other;
    other.setServerGUID(kLocalClassId);
    other.setServerName("NuberoLocal.Server");
    other.SetServerGUID(kLocalClassId);
    other.SetServerName("NuberoLocal.Server");
    other.setPublicKeyToken("b77a5c561934e089");
    other.open();
    // The suite's values win over the platform's.
    data::SDCOMConnection mixed;
    mixed.setServerGUID(kClassId);
    // Both ids are registered, so opening would succeed with either one; the class id recorded in
    // seen[2] is what proves which was chosen.
    mixed.SetServerGUID(kLocalClassId);
    mixed.open();

    // ASSERT stops the test here if an open did not reach the factory, since the indexing below
    // would run past the end. Entries follow the order of the opens: dcom, other, mixed.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].computerName, "SRVNUBERO");
    EXPECT_EQ(seen[0].classId, kClassId);
    EXPECT_EQ(seen[0].programId, "KNmTavixBD.KNmTavix");
    EXPECT_EQ(seen[0].publicKeyToken, "");
    EXPECT_EQ(seen[1].classId, kLocalClassId);
    EXPECT_EQ(seen[1].programId, "NuberoLocal.Server");
    EXPECT_EQ(seen[1].publicKeyToken, "b77a5c561934e089");
    EXPECT_EQ(seen[2].classId, kLocalClassId);
    EXPECT_TRUE(dcom.connected() && other.connected() && mixed.connected());
}

TEST(DCOMConnection, connectsOnDemandAndDropsTheServerOnDisconnect) {
    auto server = std::make_shared<datatest::FakeServer>();
    datatest::ScopedServerClass registered(kClassId, server);
    ui::Component form;
    auto& connection = form.add<data::TDCOMConnection>("DCOMCnction");
    connection.setServerGUID(kClassId);
    std::vector<std::string> events;
    connection.beforeConnect = [&](ui::Component*) { events.push_back("before"); };
    connection.afterConnect = [&](ui::Component*) { events.push_back("after"); };
    connection.afterDisconnect = [&](ui::Component*) { events.push_back("disconnected"); };

    EXPECT_FALSE(connection.connected());
    // No open() is needed: asking for the server makes the connection, which fires the before and
    // after events.
    EXPECT_EQ(connection.appServer(), server);
    EXPECT_TRUE(connection.connected());
    EXPECT_EQ(server.use_count(), 3);  // the test, the factory and the connection
    connection.close();
    // Closing gives up the connection's share, leaving the test's own pointer and the one held by
    // the registered factory.
    EXPECT_EQ(server.use_count(), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after", "disconnected"}));

    // A late-bound call with its arguments by reference.
    server->setMember("ProgramLogin", [](std::span<rtl::Variant> args) {
        // The span refers to the caller's vector, so this assignment is how the third argument
        // carries a result back. The caller must pass at least three arguments.
        args[2] = rtl::Variant("bienvenido");
        return rtl::Variant(3);
    });
    rtl::Variant app = connection.AppServer();
    std::vector<rtl::Variant> args = {rtl::Variant(rtl::VarArray(0, 7)), rtl::Variant(rtl::VarArray()), rtl::Variant("")};
    EXPECT_EQ(app.dispatch()->invoke("ProgramLogin", args).toInt(), 3);
    EXPECT_EQ(args[2].toString(), "bienvenido");
    try {
        // The failed call still shows up in calls() below, because the fake logs the name before
        // it looks for the member.
        app.dispatch()->invoke("Set_Nada", args);
        ADD_FAILURE();
    } catch (const rtl::EOleError& e) {
        EXPECT_EQ(e.message(), "Unknown member Set_Nada");
    }
    EXPECT_EQ(server->calls(), (std::vector<std::string>{"ProgramLogin", "Set_Nada"}));
}

TEST(DCOMConnection, aFailedConnectRaisesTheServersErrorAndStaysDisconnected) {
    datatest::ScopedServerClass failing(kClassId, [](const data::ServerIdentity&) -> std::shared_ptr<data::AppServer> {
        throw rtl::EOleError("Servidor no disponible");
    });
    ui::Component form;
    auto& connection = form.add<data::SDCOMConnection>("DCOMCnction");
    bool after = false;
    connection.afterConnect = [&](ui::Component*) { after = true; };
    struct Case {
        const char* classId;
        std::string message;
    };
    // The first id has a factory whose exception must come through open() with its text unchanged.
    // The second has no factory registered, and the message repeats the id.
    const Case cases[] = {
        {kClassId, "Servidor no disponible"},
        {"{00000000-0000-0000-0000-000000000000}", "Clase no registrada: {00000000-0000-0000-0000-000000000000}"},
    };
    // The same connection is used for each case, so a failed open must not prevent the next
    // attempt.
    for (const auto& c : cases) {
        connection.setServerGUID(c.classId);
        try {
            connection.open();
            ADD_FAILURE() << c.message;
        } catch (const rtl::EOleError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_FALSE(connection.connected());
    }
    // With neither an id nor a server name, the error names the component itself. It is caught as
    // the base exception, so the test fixes the text and not the exact type.
    connection.setServerGUID("");
    try {
        connection.open();
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), "Cannot connect, DCOMCnction must contain a valid ServerName or ServerGUID");
    }
    // Checked last so that it covers the three failed opens together.
    EXPECT_FALSE(after);
}

TEST(SDCOMConnection, readsTheIdentityFromItsDefinition) {
    ui::Component form;
    ui::Reader::read(form, {R"(object FrmPrueba: TForm
      object DCOMCnction: SDCOMConnection
        ServerGUID = '{F5805B5A-0000-4000-8000-00000000BEEF}'
        ServerName = 'KNmTavixBD.KNmTavix'
        ComputerName = 'SRVNUBERO'
        LoginPrompt = False
        Left = 8
        Top = 8
      end
    end)"});
    auto& connection = form.get<data::SDCOMConnection>("DCOMCnction");
    // The identity can be read without opening, and asking for it must not connect; no server
    // class is registered in this test.
    data::ServerIdentity id = connection.identity();
    EXPECT_EQ(id.classId, kClassId);
    EXPECT_EQ(id.programId, "KNmTavixBD.KNmTavix");
    EXPECT_EQ(id.computerName, "SRVNUBERO");
    EXPECT_FALSE(connection.connected());
}

}  // namespace
