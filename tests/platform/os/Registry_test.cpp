/*
 * Checks a registry of keys and values kept in one ini file, through several objects that share
 * that file. A test opens or creates a key, and reads and writes then apply to the key that is
 * open. Since objects are meant to see each other's changes at once, many tests write with one and
 * read with another. The rest cover what must survive a write: lines that are not understood, the
 * file's permissions, values from other writers, and the state before a failed save.
 */
#include "os/Registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/OsTestSupport.h"
#include "rtl/Exceptions.h"

namespace {

using os::test::ScopedEnv;
using os::test::TempDir;
namespace fs = std::filesystem;

// Returns the raw bytes of the store, so that a test can check the file itself and not just what
// the registry reads from it.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary and closes before the function returns, so a registry opened next sees
// the full text.
void writeFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(Registry, keepsValuesAcrossObjectsAndComparesWithoutCase) {
    TempDir dir;
    os::Registry writer(dir / "registry.ini");
    ASSERT_TRUE(writer.openKey("Software\\Classes\\CLSID\\{ABC}", true));
    // Most of these would be misread in a plain ini file: a name holding an equals sign, a leading
    // semicolon, outer blanks, line breaks, or a percent sign followed by digits. The unnamed
    // value and the one called @ must also stay two separate values.
    const std::pair<std::string, std::string> values[] = {
        {"InprocServer32", "/opt/nubero/lib/Server.so"},
        {"", "default value"},
        {"@", "at"},
        {"a=b", "x=y"},
        {";comment", "[not a section]"},
        {"  padded ", "  blanks kept  "},
        {"percent%41", "100%41"},
        {"lines", "one\ntwo\r\tthree"},
        {"empty", ""},
        {"ñandú", "año"},
    };
    for (const auto& [name, value] : values) writer.writeString(name, value);

    os::Registry reader(dir / "registry.ini");
    EXPECT_TRUE(reader.keyExists("software\\classes"));
    // The path differs from the one created in case and has a leading, a doubled and a trailing
    // backslash; all of these must lead to the same key.
    ASSERT_TRUE(reader.openKey("\\SOFTWARE\\classes\\\\clsid\\{abc}\\", false));
    // The spelling used at creation is reported, not the one used to open the key.
    EXPECT_EQ(reader.currentPath(), "Software\\Classes\\CLSID\\{ABC}");
    for (const auto& [name, value] : values) {
        EXPECT_TRUE(reader.valueExists(name)) << name;
        EXPECT_EQ(reader.readString(name), value) << name;
    }
    EXPECT_EQ(reader.readString("INPROCSERVER32"), "/opt/nubero/lib/Server.so");

    // A second write replaces the value; the first object sees it without reopening.
    reader.writeString("InprocServer32", "/otro.so");
    EXPECT_EQ(writer.readString("inprocserver32"), "/otro.so");
}

TEST(Registry, missingKeysAndValues) {
    TempDir dir;
    // The folder sub does not exist yet, so creating the first key below has to create the folder
    // as well as the file.
    os::Registry registry(dir / "sub" / "registry.ini");
    EXPECT_FALSE(registry.keyExists("CoSymUndoAsq"));
    EXPECT_FALSE(registry.openKey("CoSymUndoAsq", false));
    EXPECT_FALSE(registry.hasCurrentKey());
    EXPECT_FALSE(fs::exists(registry.file())) << "reading must not create the store";

    ASSERT_TRUE(registry.openKey("A\\B", true));
    EXPECT_TRUE(fs::exists(registry.file()));
    EXPECT_FALSE(registry.valueExists("CusVerK"));
    // A missing value reads as an empty string, so valueExists is what tells it from a value
    // stored empty.
    EXPECT_EQ(registry.readString("CusVerK"), "");
    EXPECT_FALSE(registry.deleteValue("CusVerK"));

    // A failed open keeps the key that was open; relative paths start from it.
    EXPECT_FALSE(registry.openKey("Missing", false));
    EXPECT_EQ(registry.currentPath(), "A\\B");
    ASSERT_TRUE(registry.openKey("C", true));
    EXPECT_EQ(registry.currentPath(), "A\\B\\C");
    // The leading backslash makes the path start at the root; without it the search would begin
    // under A\B\C, which is open here.
    EXPECT_TRUE(registry.keyExists("\\a"));
    // Names are matched whole: A\B exists, but it must not pass for A\BC.
    EXPECT_FALSE(registry.keyExists("\\A\\BC"));
    registry.closeKey();
    EXPECT_FALSE(registry.hasCurrentKey());
    EXPECT_TRUE(registry.keyExists("a\\b\\c"));
    ASSERT_TRUE(registry.openKey("a\\b\\d", true));
    // The parts that already exist keep their stored spelling, A\B, while the new key takes the
    // spelling it was given, d.
    EXPECT_EQ(registry.currentPath(), "A\\B\\d");
}

TEST(Registry, deletesKeysWithTheirSubkeysAndValues) {
    TempDir dir;
    os::Registry registry(dir / "registry.ini");
    registry.openKey("\\A\\B", true);
    registry.writeString("v", "1");
    registry.openKey("\\A\\B\\C", true);
    // AB begins with the same letter as A but is its sibling, so deleting A by a plain text prefix
    // would wrongly take it too. It is also the key left open, so the deleteValue below acts on
    // its value and not on the one in A\B.
    registry.openKey("\\AB", true);
    registry.writeString("v", "2");
    EXPECT_TRUE(registry.deleteValue("V"));
    EXPECT_FALSE(registry.valueExists("v"));

    // The root cannot be deleted, and the call reports that by returning false.
    EXPECT_FALSE(registry.deleteKey("\\"));
    EXPECT_TRUE(registry.deleteKey("\\a"));
    EXPECT_FALSE(registry.deleteKey("\\a"));
    EXPECT_FALSE(registry.keyExists("\\A\\B\\C"));
    EXPECT_TRUE(registry.keyExists("\\AB"));
}

TEST(Registry, consumesTheSessionMarkOfTheSuiteMenu) {
    TempDir dir;
    // Declared after the folder, so the setting is restored before the folder is removed. Registry
    // objects made without a path take their file from this setting.
    ScopedEnv store("NUBERO_REGISTRY", (dir / "registry.ini").string());
    {
        os::Registry menu;
        menu.openKey("CoSymUndoAsq", true);
        menu.writeString("CusVerK", "20240131-1");
    }
    os::Registry registry;
    EXPECT_EQ(registry.file(), dir / "registry.ini");
    ASSERT_TRUE(registry.keyExists("CoSymUndoAsq"));
    ASSERT_TRUE(registry.openKey("CoSymUndoAsq", false));
    EXPECT_EQ(registry.readString("CusVerK"), "20240131-1");
    // Writing an empty string consumes the mark but does not delete it: the value still exists
    // afterwards and reads as empty.
    registry.writeString("CusVerK", "");
    EXPECT_EQ(os::Registry().openKey("CoSymUndoAsq", false), true);
    os::Registry again;
    again.openKey("CoSymUndoAsq", false);
    EXPECT_TRUE(again.valueExists("CusVerK"));
    EXPECT_EQ(again.readString("CusVerK"), "");
}

TEST(Registry, skipsLinesItDoesNotUnderstandAndKeepsThem) {
    TempDir dir;
    writeFile(dir / "registry.ini",
              "garbage before any key\n[CoSymUndoAsq]\nnot a value line\nCusVerK=marca\n=x\n");
    os::Registry registry(dir / "registry.ini");
    ASSERT_TRUE(registry.openKey("CoSymUndoAsq", false));
    EXPECT_EQ(registry.readString("CusVerK"), "marca");
    registry.writeString("CusVerK", "");
    // Only the text after CusVerK= changes. The stray lines keep their content and their places,
    // which shows that the file is edited and not rebuilt from the parsed values alone.
    EXPECT_EQ(contents(dir / "registry.ini"),
              "garbage before any key\n[CoSymUndoAsq]\nnot a value line\nCusVerK=\n=x\n");
}

TEST(Registry, storeThatCannotBeSavedRaisesAndKeepsTheFile) {
    TempDir dir;
    // A regular file stands where the parent folder would be, so creating the store fails whatever
    // rights the user has, even for root.
    writeFile(dir / "blocker", "a file where a folder should be");
    os::Registry registry(dir / "blocker" / "registry.ini");
    try {
        registry.openKey("CoSymUndoAsq", true);
        FAIL() << "no error";
    } catch (const rtl::EFCreateError& e) {
        EXPECT_EQ(e.message(), "No se puede crear el archivo " + (dir / "blocker" / "registry.ini").string());
    }
    // The key must not count as open when it could not be saved, or later writes would seem to
    // have a place to go.
    EXPECT_FALSE(registry.hasCurrentKey());
    EXPECT_EQ(contents(dir / "blocker"), "a file where a folder should be");
}

TEST(Registry, concurrentWritersKeepEachOthersValuesAndTheFilesMode) {
    TempDir dir;
    const fs::path file = dir / "registry.ini";
    // The store has to exist before its permissions can be narrowed, so one key is created first;
    // that key also serves to show that the writers keep what was there.
    os::Registry(file).openKey("CoSymUndoAsq", true);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);

    // Each writer has its own object, as two programs of the user would; every write reads
    // the file afresh, changes it and replaces it.
    constexpr int kWriters = 8, kValues = 25;
    std::vector<std::thread> writers;
    // The path is shared by reference, as it outlives the joined threads, but w is copied because
    // the loop changes it while the threads run.
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&file, w] {
            os::Registry registry(file);
            registry.openKey("Software\\Escritor" + std::to_string(w), true);
            // Every writer stores its own number in all its values. With 8 writers of 25 values
            // there are 200 separate updates of one file, and a single lost update leaves a value
            // missing or a key gone.
            for (int v = 0; v < kValues; ++v) registry.writeString("V" + std::to_string(v), std::to_string(w));
        });
    for (auto& writer : writers) writer.join();

    os::Registry registry(file);
    for (int w = 0; w < kWriters; ++w) {
        // The path starts with a backslash because the same object still has the previous writer's
        // key open, and a relative path would be looked up beneath it.
        ASSERT_TRUE(registry.openKey("\\Software\\Escritor" + std::to_string(w), false)) << w;
        for (int v = 0; v < kValues; ++v) EXPECT_EQ(registry.readString("V" + std::to_string(v)), std::to_string(w));
    }
    EXPECT_TRUE(registry.keyExists("\\CoSymUndoAsq"));
    // Replacing the file could give it the default permissions of a new one, so the mode set
    // before the writes is checked again.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
