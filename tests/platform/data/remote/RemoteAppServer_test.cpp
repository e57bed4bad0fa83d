/*
 * Checks what is settled before a client can talk to the application server: the address to dial,
 * the authority file and the timeout. Address text is turned into host and port or refused with an
 * error. Settings are built from two optional values and a folder that may hold an ini file, with
 * the optional values winning. The last test hands such settings to the server object and expects
 * its constructor to throw.
 */
#include "data/remote/RemoteAppServer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "rtl/Exceptions.h"
#include "support/ExpectThrowMsg.h"

namespace {

namespace fs = std::filesystem;
using data::remote::ClientSettings;
using data::remote::serverTarget;

TEST(RemoteAppServer, theServerComputerTakesTheDefaultPortWhenItNamesNone) {
    // A colon does not always announce a port: fe80::1 is a bare IPv6 address, so it gains
    // brackets before :7411 is added, while [::1]:7000 already names its port and stays as it is.
    const std::pair<const char*, const char*> good[] = {
        {"srvnomina", "srvnomina:7411"},       {" srvnomina:9000 ", "srvnomina:9000"},
        {"10.0.0.5", "10.0.0.5:7411"},         {"[::1]:7000", "[::1]:7000"},
        {"[fe80::1]", "[fe80::1]:7411"},       {"fe80::1", "[fe80::1]:7411"},
    };
    for (const auto& [computer, target] : good) EXPECT_EQ(serverTarget(computer), target) << computer;
    EXPECT_THROW_MSG(serverTarget("  "), rtl::EOleError, "No se ha indicado el servidor de aplicaciones");
    for (const char* bad : {"srv:0", "srv:65536", "srv:http", "srv:", "[::1", "[::1]x", ":80"})
        EXPECT_THROW(serverTarget(bad), rtl::EOleError) << bad;
}

TEST(RemoteAppServer, settingsComeFromTheEnvironmentThenTheIniFile) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("nmremote-test-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ClientSettings none = ClientSettings::configured(std::nullopt, std::nullopt, folder);
    EXPECT_TRUE(none.authorityFile.empty());
    EXPECT_EQ(none.timeout, std::chrono::seconds(30));

    std::ofstream(folder / "appserver.ini") << "[Conexion]\nAutoridadCertificadora=ca.pem\nTiempoEspera=2.5\n";
    ClientSettings file = ClientSettings::configured(std::nullopt, std::nullopt, folder);
    // The relative name in the ini file is resolved against the folder that holds the file.
    EXPECT_EQ(file.authorityFile, folder / "ca.pem");
    EXPECT_EQ(file.timeout, std::chrono::milliseconds(2500));
    // The ini file still says ca.pem and 2.5 here, so getting the other values proves which source
    // wins.
    ClientSettings env = ClientSettings::configured(std::string("/etc/nubero/ca.pem"), std::string("4"), folder);
    EXPECT_EQ(env.authorityFile, "/etc/nubero/ca.pem");
    EXPECT_EQ(env.timeout, std::chrono::seconds(4));
    for (const char* bad : {"0", "-1", "diez", "1e9"})
        EXPECT_THROW_MSG(ClientSettings::configured(std::nullopt, std::string(bad), folder), rtl::EOleError,
                         std::string("El tiempo de espera del servidor de aplicaciones no es válido: ") + bad);
    fs::remove_all(folder);
}

TEST(RemoteAppServer, anAuthorityFileThatCannotBeReadStopsTheConnection) {
    ClientSettings settings;
    settings.authorityFile = "/no/existe/ca.pem";
    data::ServerIdentity identity;
    identity.computerName = "127.0.0.1:1";
    EXPECT_THROW_MSG(data::remote::RemoteAppServer(identity, settings), rtl::EOleError,
                     "No se puede leer el certificado de la autoridad /no/existe/ca.pem");
}

}  // namespace
