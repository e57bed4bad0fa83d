// The module as a host sees it: a library loaded by file name and used only through its exports.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "os/Library.h"
#include "rtl/OleString.h"
#include "rtl/Text.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"

namespace {

using Getter = void(OleStr*);
using GetterW = const char16_t*(const char16_t**);
using LoadW = std::uintptr_t(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                             const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                             const char16_t*);
using Void = void();
using Height = void(std::int32_t);
using SizeW = void(const char16_t*, const char16_t*);

class ModuleExports : public ::testing::Test {
protected:
    void SetUp() override {
        module = os::Library::loadFile(NM_MODULE_LIBRARY);
        ASSERT_TRUE(module);
    }
    void TearDown() override { ui::application().reset(); }
    template <class Fn>
    Fn* entry(const char* name) {
        auto* fn = module->function<Fn>(name);
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }
    std::unique_ptr<os::Library> module;
};

TEST_F(ModuleExports, gettersHandOutTheLocalServerIdentity) {
    struct Case {
        const char* name;
        const char* wide;
        const char* text;
    };
    const Case cases[] = {
        {"getServerGuidNet", "getServerGuidNetW", "{F5805B5A-B9D2-4F37-AB93-EBE93A089974}"},
        {"getServerNameNet", "getServerNameNetW", "KNmTavixBD.KNmTavix"},
        {"getServerPublicT", "getServerPublicTW", "7a51e8b36f04c2d9"},
    };
    for (const auto& c : cases) {
        // Twice on one variable: the first string is released (the sanitizer sees a leak).
        OleStr variable = nullptr;
        entry<Getter>(c.name)(&variable);
        entry<Getter>(c.name)(&variable);
        EXPECT_EQ(rtl::oleStringToUtf8(variable), c.text);
        NmSysFreeString(variable);

        const char16_t* pointer = nullptr;
        const char16_t* result = entry<GetterW>(c.wide)(&pointer);
        EXPECT_EQ(result, pointer);
        EXPECT_EQ(rtl::toUtf8(pointer), c.text);
        // The same constant text every time, not a copy made for the call.
        EXPECT_EQ(entry<GetterW>(c.wide)(nullptr), pointer);
    }
}

TEST_F(ModuleExports, resizeAndUnloadWithoutALoadDoNothing) {
    entry<Height>("CambiarAltura")(600);
    entry<SizeW>("CambiarTamanoW")(u"600", u"ancho");
    entry<SizeW>("CambiarTamanoW")(nullptr, nullptr);
    entry<Void>("ZebUnLoadDll")();
    entry<Void>("ZebUnLoadDll")();
}

TEST_F(ModuleExports, nullParametersAreEmptyTextsAndAFailedStartUpStillGivesAWindow) {
    // No server is registered for the local server's class in this store, so the start-up's
    // connection fails; the error goes to the error channel and the load goes on.
    const auto folder = std::filesystem::temp_directory_path() / "nmtavix-exports-test";
    std::filesystem::create_directories(folder);
    setenv("NUBERO_REGISTRY", (folder / "registry.ini").c_str(), 1);
    ui::RecordingDialogs dialogs;
    const std::uintptr_t window = entry<LoadW>("ZebLoadDllW")(
        nullptr, nullptr, nullptr, nullptr, u"DEMO", nullptr, u"1C0000S", nullptr, nullptr);
    EXPECT_NE(window, 0u);
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_NE(dialogs.calls.front().text.find("Clase no registrada"), std::string::npos)
        << dialogs.calls.front().text;
    entry<SizeW>("CambiarTamanoW")(u"600", u"800");
    EXPECT_EQ(ui::Form::fromHandle(window)->constraints().maxHeight(), 582);
    entry<Void>("ZebUnLoadDll")();
    EXPECT_EQ(ui::Form::fromHandle(window), nullptr);
    std::filesystem::remove_all(folder);
}

TEST_F(ModuleExports, theLibraryLeavesTheProcessAfterAnUnloadAndCanBeLoadedAgain) {
    // The units' finalizations release the module's texts while the library is unloaded; a
    // fresh copy starts again from nothing.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("nmtavix-exports-reload-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    setenv("NUBERO_REGISTRY", (folder / "registry.ini").c_str(), 1);
    ui::RecordingDialogs dialogs;
    for (int vez = 0; vez < 2; ++vez) {
        const std::uintptr_t window = entry<LoadW>("ZebLoadDllW")(
            nullptr, u"LOCAL", u"L0", u"servidor", u"DEMO", nullptr, u"1C0000S", u"x \"AND y\"",
            u"1.0;27/12/2026");
        EXPECT_NE(window, 0u);
        entry<Void>("ZebUnLoadDll")();
        ui::application().reset();
        module.reset();
        EXPECT_EQ(dlopen(NM_MODULE_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << vez;
        module = os::Library::loadFile(NM_MODULE_LIBRARY);
        ASSERT_TRUE(module);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
