/*
 * Checks how a shared library is found by name and how its exports are looked up. load() takes a
 * bare name and searches the absolute folders of NUBERO_LIBRARY_PATH, then the module's folder,
 * while loadFile() takes an absolute path. Each test sets the variable through ScopedEnv, so the
 * next one starts from the old setting.
 */
#include "os/Library.h"

#include <gtest/gtest.h>

#include "os/System.h"
#include "platform/os/OsTestSupport.h"

namespace {

using os::test::ScopedEnv;
namespace fs = std::filesystem;

const fs::path testLibraryFolder = NM_OS_TEST_LIBRARY_DIR;

using AnswerFn = int();

TEST(Library, loadsBySuiteNameFromTheSettingsFolders) {
    ScopedEnv path("NUBERO_LIBRARY_PATH", "relative/libs:/nonexistent:" + testLibraryFolder.string());
    // Either case of the .dll ending, the .so ending and no ending at all lead to the same file.
    for (const char* name : {"NmOsTestLib.dll", "NmOsTestLib.DLL", "NmOsTestLib", "NmOsTestLib.so"}) {
        auto library = os::Library::load(name);
        ASSERT_NE(library, nullptr) << name;
        EXPECT_EQ(library->path(), testLibraryFolder / "NmOsTestLib.so");
        auto* answer = library->function<AnswerFn>("nmOsTestAnswer");
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer(), 42);
        EXPECT_EQ(library->symbol("noSuchExport"), nullptr);
    }
    // Scoped settings end in reverse order: this one puts the test's path back, then the first one
    // restores the setting from before the test.
    ScopedEnv unset("NUBERO_LIBRARY_PATH", std::nullopt);
    EXPECT_EQ(os::Library::load("NmOsTestLib.dll"), nullptr);
}

TEST(Library, searchesOnlyTheSettingsAbsoluteFoldersThenTheModuleFolder) {
    ScopedEnv path("NUBERO_LIBRARY_PATH", "/a:rel::/b/c");
    EXPECT_EQ(os::librarySearchFolders(),
              (std::vector<fs::path>{"/a", "/b/c", os::moduleFolder()}));
}

TEST(Library, neverLooksInTheCurrentFolder) {
    struct WorkIn {
        explicit WorkIn(const fs::path& folder) { fs::current_path(folder); }
        ~WorkIn() { fs::current_path(previous); }
        // Members are initialised before the constructor's body runs, so this holds the folder
        // from before the change.
        fs::path previous = fs::current_path();
    } workIn(testLibraryFolder);
    ScopedEnv path("NUBERO_LIBRARY_PATH", ".");
    EXPECT_EQ(os::Library::load("NmOsTestLib.dll"), nullptr);
    EXPECT_EQ(os::Library::loadFile("NmOsTestLib.so"), nullptr);
    EXPECT_EQ(os::Library::loadFile("./NmOsTestLib.so"), nullptr);
}

TEST(Library, refusesNamesWithFoldersAndMissingLibraries) {
    ScopedEnv path("NUBERO_LIBRARY_PATH", testLibraryFolder.string());
    std::string absolute = (testLibraryFolder / "NmOsTestLib.so").string();
    // The length of 13 keeps the NUL and the x after it. Without it the string would end at
    // "NmOsTestLib", a name that loads.
    for (std::string name : {std::string(), absolute, std::string("testlib/NmOsTestLib.dll"),
                             std::string("testlib\\NmOsTestLib.dll"), std::string(".."),
                             std::string("..NmOsTestLib"), std::string("NoExisteLib.dll"),
                             std::string("NmOsTestLib\0x", 13)})
        EXPECT_EQ(os::Library::load(name), nullptr) << name;
    EXPECT_EQ(os::Library::loadFile("/nonexistent/NmOsTestLib.so"), nullptr);
    EXPECT_NE(os::Library::loadFile(absolute), nullptr);
}

}  // namespace
