/*
 * Checks where LocalComponent sends its calls: to an embedded server made by the factory it is
 * given, or to a server program elsewhere. The factory counts its calls and the embedded server
 * records what reaches it, so the tests can tell that a server was made late, made again or not
 * made at all. The destination is chosen by a late-bound call and holds for the calls after it.
 */
#include "appserver/LocalComponent.h"

#include <gtest/gtest.h>

#include "appserver/TestDatabase.h"
#include "rtl/Exceptions.h"
#include "support/ExpectThrowMsg.h"

namespace appserver {
namespace {

using rtl::Variant;

// An embedded server that counts how often it was made and what reached it.
struct Embedded : data::AppServer {
    std::vector<std::string> calls;
    data::DataPacket getRecords(const data::ProviderRequest& request) override {
        calls.push_back(request.provider);
        return {};
    }
    Variant invoke(std::string_view member, std::span<Variant> args) override {
        // Only the first argument is recorded, and a call without arguments leaves empty
        // parentheses.
        calls.push_back(std::string(member) + "(" + (args.empty() ? "" : args[0].toText()) + ")");
        return {};
    }
};

TEST(LocalComponent, theEmbeddedProtocolAndCallsBeforeAnyDestinationStayInThisProcess) {
    int made = 0;
    auto embedded = std::make_shared<Embedded>();
    // The factory hands out the same object each time, so the calls gather in one list even though
    // made goes up.
    LocalComponent component({}, [&] {
        ++made;
        return embedded;
    });
    EXPECT_EQ(made, 0);  // nothing is opened before it is needed
    // This request makes the first server, Set_Appserver makes the second, and ActualizarSalidas
    // reuses that one.
    component.getRecords(testing::request("DtsGnEmpre", {Variant::smallint(1)}));
    std::vector<Variant> set = {Variant("local"), Variant("localhost")};
    component.invoke("SET_APPSERVER", set);
    std::vector<Variant> exit = {Variant("KNmTavix")};
    component.invoke("ActualizarSalidas", exit);
    EXPECT_EQ(made, 2);  // a new destination starts a new server
    EXPECT_EQ(embedded->calls, (std::vector<std::string>{"DtsGnEmpre", "SET_APPSERVER(local)", "ActualizarSalidas(KNmTavix)"}));

    std::vector<Variant> one = {Variant("LOCAL")};
    EXPECT_THROW_MSG(component.invoke("Set_Appserver", one), rtl::EOleError,
                     "Número de argumentos incorrecto para Set_Appserver: se esperaban 2 y llegaron 1");
}

TEST(LocalComponent, aServerProgramThatCannotBeReachedIsNeverReplacedByThisComputersDatabase) {
    int made = 0;
    LocalComponent component({}, [&] {
        ++made;
        return std::make_shared<Embedded>();
    });
    std::vector<Variant> set = {Variant("TCP"), Variant("srvnomina:0")};
    std::string reason;
    try {
        component.invoke("Set_Appserver", set);
        ADD_FAILURE();
    } catch (const rtl::EOleError& e) {
        // The reason is taken from the failure itself, as its wording is not fixed here. The later
        // calls must repeat it behind their own provider or member name.
        reason = e.message();
    }
    ASSERT_FALSE(reason.empty());
    EXPECT_THROW_MSG(component.getRecords(testing::request("DtsGnEmpre", {Variant::smallint(1)})), rtl::EDatabaseError,
                     "DtsGnEmpre: " + reason);
    std::vector<Variant> exit = {Variant("KNmTavix")};
    EXPECT_THROW_MSG(component.invoke("ActualizarSalidas", exit), rtl::EOleError, "ActualizarSalidas: " + reason);
    EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace appserver
