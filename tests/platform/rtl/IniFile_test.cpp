/*
 * Tests the ini file class against real files in a temporary folder. Each test works through an
 * IniFile object and then compares the exact bytes on disk, and often what the object itself still
 * reports, so that memory and file are held to the same state. The cases cover name matching
 * without regard to case, hand-written files, refused names, failed writes and file permissions.
 */
#include "rtl/IniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/os/OsTestSupport.h"
#include "rtl/Exceptions.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, created before the test and removed with its contents
// afterwards.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // The random number keeps test runs going on at the same time out of each other's folders.
        dir_ = fs::temp_directory_path() / ("nm-ini-test-" + std::to_string(random()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // With an error code remove_all does not throw for a file system error, so a failed
        // clean-up does not fail the test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    fs::path file(const std::string& name) const { return dir_ / name; }

    static std::string contents(const fs::path& path) {
        // Binary mode shows the line ends as they are stored, which the exact comparisons depend
        // on.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void write(const fs::path& path, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read straight after.
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path dir_;
};

TEST_F(IniFileTest, writesSectionsAndKeysInOrderAndReadsThemBack) {
    // Neither folder in this path exists yet; the first write has to create them.
    fs::path path = file("Nubero/Version/textos.ini");
    {
        rtl::IniFile ini(path);
        ini.writeString("GRILLA", "ColorFilaA", "clWhite");
        ini.writeString("GRILLA", "ColorFilaB", "$00E9E9E9");
        ini.writeString("Otra", "Clave", "valor con = y ; dentro");
        // Names match whatever their case, and the first spelling stays. This key therefore joins
        // GRILLA, and the next write changes ColorFilaA in place, keeping its name and its
        // position as the first key.
        ini.writeString("grilla", "ColorFoco", "clBlue");
        ini.writeString("GRILLA", "colorfilaa", "clYellow");
    }
    EXPECT_EQ(contents(path),
              "[GRILLA]\nColorFilaA=clYellow\nColorFilaB=$00E9E9E9\nColorFoco=clBlue\n\n"
              "[Otra]\nClave=valor con = y ; dentro\n");

    // A new object has to read everything from disk. The key ends at the first equals sign, so the
    // value of Clave keeps its own "=" and ";".
    rtl::IniFile ini(path);
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"GRILLA", "Otra"}));
    EXPECT_EQ(ini.readSection("Grilla"),
              (std::vector<std::string>{"ColorFilaA", "ColorFilaB", "ColorFoco"}));
    EXPECT_EQ(ini.readString("grilla", "COLORFOCO"), "clBlue");
    EXPECT_EQ(ini.readString("OTRA", "clave"), "valor con = y ; dentro");
    EXPECT_TRUE(ini.valueExists("Grilla", "colorfilab"));
    EXPECT_FALSE(ini.valueExists("Grilla", "Nada"));
    EXPECT_FALSE(ini.sectionExists("AYUDAS"));
    EXPECT_EQ(ini.readString("AYUDAS", "NM", "sin ayuda"), "sin ayuda");
    EXPECT_EQ(ini.readString("GRILLA", "Nada"), "");

    ini.deleteKey("GRILLA", "ColorFilaB");
    ini.eraseSection("otra");
    // The object is still alive here, so each change reaches the file during the call and not at
    // destruction. Erasing the last section leaves the blank line that stood before it.
    EXPECT_EQ(contents(path), "[GRILLA]\nColorFilaA=clYellow\nColorFoco=clBlue\n\n");
}

// The input has a byte order mark, CRLF line ends, padded names, a comment, a line without "=" and
// one without a key. Only NM counts as a key of the section.
TEST_F(IniFileTest, readsHandWrittenFilesAndKeepsWhatItDoesNotUnderstand) {
    fs::path path = file("help.ini");
    write(path,
          "\xEF\xBB\xBF; Ayudas de los módulos\r\n"
          "[ AYUDAS ]\r\n"
          "  NM  =  Nomina.hlp  \r\n"
          ";RH=comentada.hlp\r\n"
          "línea sin signo igual\r\n"
          "=sin clave\r\n"
          "\r\n"
          "[Otra]\r\n"
          "NM=otro.hlp");
    rtl::IniFile ini(path);
    EXPECT_EQ(ini.readString("ayudas", "nm"), "Nomina.hlp");
    EXPECT_FALSE(ini.valueExists("AYUDAS", ";RH"));
    EXPECT_EQ(ini.readSection("AYUDAS"), std::vector<std::string>{"NM"});

    // The new key goes right after the last real key, NM, ahead of the comment. The rewrite drops
    // the byte order mark, trims the names it understood and ends lines with LF, but keeps the
    // lines it could not read as keys.
    ini.writeString("AYUDAS", "RH", "Personal.hlp");
    EXPECT_EQ(contents(path),
              "; Ayudas de los módulos\n[AYUDAS]\nNM=Nomina.hlp\nRH=Personal.hlp\n;RH=comentada.hlp\n"
              "línea sin signo igual\n=sin clave\n\n[Otra]\nNM=otro.hlp\n");
}

// Each refused name or value would read back as something else. Key "a=b" with value "v" would be
// stored as "a=b=v" and return as key "a" with value "b=v"; ";k" would become a comment and "[k]"
// a section.
TEST_F(IniFileTest, refusesNamesAndValuesThatWouldBreakTheFile) {
    rtl::IniFile ini(file("x.ini"));
    std::string shown = file("x.ini").string();
    struct Case {
        const char *section, *key, *value, *message;
    } cases[] = {
        {"A\nB", "k", "v", "Nombre de sección no válido en el archivo {}: A\nB"},
        {"S", "", "v", "Nombre de clave no válido en el archivo {}: "},
        {"S", "a=b", "v", "Nombre de clave no válido en el archivo {}: a=b"},
        {"S", ";k", "v", "Nombre de clave no válido en el archivo {}: ;k"},
        {"S", "[k]", "v", "Nombre de clave no válido en el archivo {}: [k]"},
        {"S", "k", "dos\nlíneas", "Valor no válido para la clave k en el archivo {}"},
    };
    for (const Case& c : cases) {
        std::string expected = c.message;
        expected.replace(expected.find("{}"), 2, shown);
        try {
            ini.writeString(c.section, c.key, c.value);
            ADD_FAILURE() << "no error for " << c.key;
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.message(), expected);
        }
    }
    // The checks come before any writing, so six refused calls do not even create the file.
    EXPECT_FALSE(fs::exists(file("x.ini")));
}

TEST_F(IniFileTest, fileThatCannotBeCreatedRaisesAndChangesNothing) {
    // A plain file stands where the path needs a folder, so the ini file cannot be created under
    // it.
    write(file("blocker"), "not a folder");
    rtl::IniFile ini(file("blocker") / "textos.ini");
    try {
        ini.writeString("GRILLA", "ColorFoco", "clBlue");
        FAIL() << "no error";
    } catch (const rtl::EFCreateError& e) {
        EXPECT_EQ(e.message(), "No se puede crear el archivo " + (file("blocker") / "textos.ini").string());
    }
    // The value must not stay in memory either, or the object would report a setting that was
    // never saved.
    EXPECT_FALSE(ini.valueExists("GRILLA", "ColorFoco"));
    EXPECT_EQ(contents(file("blocker")), "not a folder");

    // A folder with the file's name already fails in the constructor, with the error for opening
    // rather than creating.
    fs::create_directories(file("folder.ini"));
    try {
        rtl::IniFile folder(file("folder.ini"));
        FAIL() << "no error";
    } catch (const rtl::EFOpenError& e) {
        EXPECT_EQ(e.message(), "No se puede abrir el archivo " + file("folder.ini").string());
    }
}

TEST_F(IniFileTest, failedWriteLeavesTheOldFileIntact) {
    fs::path path = file("textos.ini");
    rtl::IniFile ini(path);
    ini.writeString("GRILLA", "ColorFoco", "clBlue");
    std::string before = contents(path);
    {
        // The new value alone has 200 characters, so the write must break off at the 64-byte
        // limit. The block ends the limit before the file is examined.
        os::test::FileSizeLimit limit(64);
        EXPECT_THROW(ini.writeString("GRILLA", "ColorFilaA", std::string(200, 'x')), rtl::EFCreateError);
    }
    EXPECT_EQ(contents(path), before);
    EXPECT_FALSE(ini.valueExists("GRILLA", "ColorFilaA"));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(IniFileTest, aWriteKeepsThePermissionsOfTheFile) {
    fs::path path = file("privado.ini");
    rtl::IniFile(path).writeString("A", "b", "1");
    for (const auto mode : {fs::perms::owner_read | fs::perms::owner_write,
                            fs::perms::owner_all | fs::perms::group_read}) {
        fs::permissions(path, mode, fs::perm_options::replace);
        // The mode's number serves as the value, 384 for the first and 480 for the second, so each
        // pass really changes the file. A file newly created in place of the old one would
        // otherwise get default permissions.
        rtl::IniFile(path).writeString("A", "b", std::to_string(static_cast<int>(mode)));
        EXPECT_EQ(fs::status(path).permissions(), mode);
    }
}

}  // namespace
