/*
 * Checks the functions that read settings, describe the user and host, and map Windows-style suite
 * paths to files below one root folder. The root comes from NUBERO_ROOT or, without it, from the
 * user's configuration folder, which in turn depends on XDG_CONFIG_HOME and HOME. These settings
 * belong to the whole process, so each is changed through ScopedEnv and put back at the end of its
 * scope.
 */
#include "os/System.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/os/OsTestSupport.h"
#include "rtl/Exceptions.h"

namespace {

using os::test::ScopedEnv;
namespace fs = std::filesystem;

TEST(System, mapsSuitePathsBelowTheRoot) {
    ScopedEnv root("NUBERO_ROOT", "/srv/nubero");
    // The drive is dropped, with or without a slash after it, and both kinds of slash separate
    // folders. Doubled slashes, "." parts and a final slash disappear, while case, blanks and
    // accents stay. An absolute Unix path is also placed below the root.
    struct Case {
        const char* windows;
        const char* mapped;
    } cases[] = {
        {R"(c:\Nubero\Version\textos.ini)", "/srv/nubero/Nubero/Version/textos.ini"},
        {R"(C:\Nubero\Version\help.ini)", "/srv/nubero/Nubero/Version/help.ini"},
        {R"(d:Nubero\Ayuda.HLP)", "/srv/nubero/Nubero/Ayuda.HLP"},
        {R"(\Nubero\\Version\.\textos.ini)", "/srv/nubero/Nubero/Version/textos.ini"},
        {"c:/Nubero/Version/", "/srv/nubero/Nubero/Version"},
        {R"(c:\Nubero\Mis datos\año 2024.txt)", "/srv/nubero/Nubero/Mis datos/año 2024.txt"},
        {"/etc/passwd", "/srv/nubero/etc/passwd"},
    };
    for (const Case& c : cases) EXPECT_EQ(os::mapSuitePath(c.windows), fs::path(c.mapped)) << c.windows;
}

TEST(System, refusesSuitePathsThatLeaveTheRoot) {
    ScopedEnv root("NUBERO_ROOT", "/srv/nubero");
    // Two kinds of refusal: paths that climb with "..", or hold a part such as "...", are said to
    // leave the root, while an empty path, a drive alone, a second drive further in or a line
    // break makes the path invalid. The message repeats the path as it was given.
    struct Case {
        const char* windows;
        const char* message;
    } cases[] = {
        {R"(c:\..\etc\passwd)", R"(La ruta c:\..\etc\passwd sale de la carpeta /srv/nubero)"},
        {R"(c:\Nubero\..\..\x)", R"(La ruta c:\Nubero\..\..\x sale de la carpeta /srv/nubero)"},
        {R"(c:\Nubero\...\x)", R"(La ruta c:\Nubero\...\x sale de la carpeta /srv/nubero)"},
        {"../x", "La ruta ../x sale de la carpeta /srv/nubero"},
        {"", "Ruta no válida: "},
        {"c:", "Ruta no válida: c:"},
        {R"(c:\)", R"(Ruta no válida: c:\)"},
        {R"(c:\Nubero\d:\x)", R"(Ruta no válida: c:\Nubero\d:\x)"},
        {"c:\\Nubero\\a\nb", "Ruta no válida: c:\\Nubero\\a\nb"},
    };
    for (const Case& c : cases) {
        try {
            os::mapSuitePath(c.windows);
            ADD_FAILURE() << "no error for " << c.windows;
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST(System, configFolderFollowsTheSettings) {
    ScopedEnv home("HOME", "/home/ana");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(os::userConfigFolder(), fs::path("/cfg/nubero"));
    }
    {
        // A relative or empty setting is not a folder to rely on.
        ScopedEnv config("XDG_CONFIG_HOME", "relative/cfg");
        EXPECT_EQ(os::userConfigFolder(), fs::path("/home/ana/.config/nubero"));
    }
    ScopedEnv config("XDG_CONFIG_HOME", "");
    EXPECT_EQ(os::userConfigFolder(), fs::path("/home/ana/.config/nubero"));
    // Without a root setting, suite paths go below the configuration folder checked just above.
    ScopedEnv root("NUBERO_ROOT", std::nullopt);
    EXPECT_EQ(os::mapSuitePath(R"(c:\Nubero\x.ini)"), fs::path("/home/ana/.config/nubero/Nubero/x.ini"));
}

TEST(System, readsEnvironmentSettings) {
    ScopedEnv unset("NM_OS_TEST_SETTING", std::nullopt);
    EXPECT_EQ(os::environment("NM_OS_TEST_SETTING"), std::nullopt);
    // This scope ends first and clears the variable again, then the outer one restores what was
    // there before the test.
    ScopedEnv set("NM_OS_TEST_SETTING", "valor");
    EXPECT_EQ(os::environment("NM_OS_TEST_SETTING"), "valor");
}

TEST(System, moduleFolderIsTheProgramsFolder) {
    // These tests link the layer into the program itself.
    EXPECT_EQ(os::moduleFolder(), fs::canonical("/proc/self/exe").parent_path());
}

TEST(System, describesUserAndHost) {
    EXPECT_FALSE(os::userLogonName().empty());
    EXPECT_FALSE(os::hostName().empty());
    std::regex dotted(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))");
    // The list may be empty, and a host without addresses passes. A set as large as the list shows
    // that no address is given twice.
    auto addresses = os::hostIPv4Addresses();
    for (const auto& address : addresses) EXPECT_TRUE(std::regex_match(address, dotted)) << address;
    EXPECT_EQ(std::set(addresses.begin(), addresses.end()).size(), addresses.size());
}

}  // namespace
