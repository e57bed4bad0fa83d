#include "suite/MostrarError.h"

#include <gtest/gtest.h>

#include "os/Library.h"
#include "os/System.h"
#include "platform/os/OsTestSupport.h"
#include "rtl/OleString.h"
#include "ui/Dialogs.h"

namespace {

TEST(MostrarError, showsTheKindsDescriptionAndTheMessageUnderTheTitle) {
    struct Case {
        const char* kind;
        const char* text;
    };
    const Case cases[] = {
        {"X", "Error: Tipo de fecha invalida"},
        {"C", "Error de conversión: Tipo de fecha invalida"},
        {"D", "Error de base de datos: Tipo de fecha invalida"},
        {"R", "Sin recursos: Tipo de fecha invalida"},
        {"G", "Error general: Tipo de fecha invalida"},
        {"d", "Error de base de datos: Tipo de fecha invalida"},
        {"Q", "Error: Tipo de fecha invalida"},
        {"", "Error: Tipo de fecha invalida"},
    };
    ui::RecordingDialogs dialogs;
    const rtl::Exception e("Tipo de fecha invalida");
    for (const Case& c : cases) suite::MostrarError("Reporte Boleta ZELORIA", c.kind, &e);
    suite::MostrarError("Reporte Boleta ZELORIA", "G", nullptr);
    ASSERT_EQ(dialogs.calls.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(dialogs.calls[i].kind, ui::RecordingDialogs::Kind::MessageBox);
        EXPECT_EQ(dialogs.calls[i].caption, "Reporte Boleta ZELORIA");
        EXPECT_EQ(dialogs.calls[i].text, cases[i].text) << cases[i].kind;
        EXPECT_EQ(dialogs.calls[i].flags, ui::MB_OK | ui::MB_ICONERROR);
    }
    EXPECT_EQ(dialogs.calls.back().text, "Error general");
}

// The library itself, as the modules load it by name. It lives in the build's library folder,
// next to the folder of this program. This program links the platform's layers itself, while
// the library brings the shared platform library along: the process then holds two copies of
// the platform, and the library shows through its copy's dialog service. The test installs
// its recorder there as well, through that copy's own setter.
TEST(MostrarError, theErrorLibraryShowsTheErrorAndNeverThrows) {
    const auto folder = os::moduleFolder().parent_path() / "lib";
    os::test::ScopedEnv path("NUBERO_LIBRARY_PATH", folder.string());
    auto library = os::Library::load("ZebError.dll");
    ASSERT_NE(library, nullptr) << "ZebError.so not found in " << folder << ": build the ZebError target";
    using Show = void(std::uintptr_t, OleStr, OleStr, std::int32_t, rtl::Exception*);
    auto* show = library->function<Show>("PGnMostrarError");
    ASSERT_NE(show, nullptr);

    auto platform = os::Library::loadFile(folder / "libnmplatform.so");
    ASSERT_NE(platform, nullptr);
    using SetService = ui::DialogService*(ui::DialogService*);
    auto* setService = platform->function<SetService>("_ZN2ui16setDialogServiceEPNS_13DialogServiceE");
    ASSERT_NE(setService, nullptr);
    ui::RecordingDialogs dialogs;
    ui::DialogService* former = setService(&dialogs);

    rtl::OleString title("Reporte Boleta ZELORIA");
    rtl::OleString kind("D");
    rtl::EDatabaseError e("DtsPNmContr: ORA-00942");
    show(0, title.get(), kind.get(), 0, &e);
    show(0, nullptr, nullptr, 0, nullptr);
    // A dialog service that fails must not throw across the boundary.
    dialogs.answerFile("no es un botón");
    show(0, title.get(), kind.get(), 0, &e);
    setService(former);

    ASSERT_EQ(dialogs.calls.size(), 2u);
    EXPECT_EQ(dialogs.calls[0].caption, "Reporte Boleta ZELORIA");
    EXPECT_EQ(dialogs.calls[0].text, "Error de base de datos: DtsPNmContr: ORA-00942");
    EXPECT_EQ(dialogs.calls[1].caption, "");
    EXPECT_EQ(dialogs.calls[1].text, "Error");
}

}  // namespace
