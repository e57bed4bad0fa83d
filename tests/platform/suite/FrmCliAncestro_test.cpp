/*
 * Checks how the form forwards a named call to the application server. The function name, its
 * parameter and two output slots travel as four variants; the server writes the slots by
 * reference, and the form hands them back through the caller's variables along with the result.
 */
#include "suite/FrmCliAncestro.h"

#include <gtest/gtest.h>

#include "platform/data/FakeServer_support.h"
#include "rtl/Exceptions.h"

namespace {

TEST(FrmCliAncestro, ExecRemoteFunctionPassesItsArgumentsByReferenceAndReturnsTheResult) {
    suite::TFrmCliAncestro form;
    auto& connection = form.add<datatest::FakeConnection>("DCOMCnction");
    std::vector<std::string> received;
    connection.server->setMember("ExecRemoteFunction", [&](std::span<rtl::Variant> args) {
        for (auto& a : args) received.push_back(a.toText());
        args[2] = rtl::Variant(rtl::VarArray({rtl::Variant(7), rtl::Variant("siete")}));
        args[3] = rtl::Variant::oleStr("sin errores");
        return rtl::Variant(3);
    });
    rtl::Variant out;
    std::string error;
    EXPECT_EQ(form.ExecRemoteFunction(connection, "CalcularCts", rtl::Variant(12), out, error), 3);
    // The output slots reach the server blank, whatever the caller's variables hold.
    EXPECT_EQ(received, (std::vector<std::string>{"CalcularCts", "12", "", ""}));
    ASSERT_TRUE(out.isArray());
    EXPECT_EQ(out.array()[1].toString(), "siete");
    EXPECT_EQ(error, "sin errores");

    connection.server->setMember("ExecRemoteFunction", [](std::span<rtl::Variant>) -> rtl::Variant {
        throw rtl::EOleException("Función no encontrada");
    });
    // When the call throws, the exception reaches the caller and the earlier error text stays
    // untouched.
    error = "antes";
    EXPECT_THROW(form.ExecRemoteFunction(connection, "X", rtl::Variant(), out, error), rtl::EOleException);
    EXPECT_EQ(error, "antes");
}

}  // namespace
