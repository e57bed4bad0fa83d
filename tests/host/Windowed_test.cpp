// The windowed host on a virtual X server: the module's window, by the id that the load entry
// returned, lives inside the host's frame window, follows the frame's size through
// CambiarTamanoW, and the session ends cleanly when the host is told to stop.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "support/PrivateDisplay.h"

namespace {

namespace fs = std::filesystem;

// The number after `label` in the host's output.
unsigned long numberAfter(const std::string& output, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex(label + "([0-9]+)"))) return 0;
    return std::stoul(m[1]);
}

// A value of xwininfo about a window ("Width", "Height", "Parent window id").
std::string windowInfo(const std::string& display, unsigned long window, const std::string& key) {
    const std::string tree = key == "Parent window id" ? " -tree" : "";
    std::string out = nmtest::commandOutput("DISPLAY=" + display + " xwininfo" + tree + " -id " + std::to_string(window) + " 2>&1");
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(key + ":\\s*(\\S+)"))) return "?" + out;
    return m[1];
}

// Asks xwininfo until the value is `expected` or 30 seconds pass, as the host's requests reach
// the X server in their own time; the last value seen.
std::string awaitWindowInfo(const std::string& display, unsigned long window, const std::string& key,
                            const std::string& expected) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string value = windowInfo(display, window, key);
    while (value != expected && std::chrono::steady_clock::now() < end) {
        ::usleep(100 * 1000);
        value = windowInfo(display, window, key);
    }
    return value;
}

std::string hexadecimal(unsigned long window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

TEST(WindowedHost, embedsTheModulesWindowByItsIdAndResizesIt) {
#ifndef NM_NATIVE_WINDOWS
    GTEST_SKIP() << "built without the native windows (no Qt)";
#endif
    if (!nmtest::PrivateDisplay::available()) GTEST_SKIP() << "no Xvfb on this machine";
    const fs::path folder = fs::temp_directory_path() / ("nmtavix-windowed-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    struct Cleanup {
        fs::path folder;
        ~Cleanup() { fs::remove_all(folder); }
    } cleanup{folder};
    const std::string db = (folder / "demo.db").string();
    ASSERT_EQ(std::system(("NUBERO_DEMO_PASSWORD=clave " NM_DEMO_PROGRAM " --employees 3 --months 1 --out " + db +
                           " > /dev/null").c_str()),
              0);

    const fs::path runtime = folder / "run";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

    nmtest::PrivateDisplay x;
    nmtest::ChildProcess host(
        "DISPLAY=" + x.display() + " HOME=" + folder.string() + " NUBERO_DB=" + db +
        " NUBERO_REGISTRY=" + (folder / "registry.ini").string() + " NUBERO_CLAVE=clave" +
        // The leak checker stops every thread at exit to look at them, which the toolkit's
        // threads (X events, D-Bus) at times make it crash; leaks are the other tests' subject.
        " ASAN_OPTIONS=detect_leaks=0 XDG_RUNTIME_DIR=" + runtime.string() +
        " exec " NM_HOST_PROGRAM " --register-server " NM_APPSERVER_LIBRARY
        " --param 2=LOCAL --param 4=localhost --param 5=DEMO --param 7=1C0000S --param '9=1.0;27/12/2026'"
        " --window --frame 700x560 --do 'show pnlPrograma'");
    ASSERT_TRUE(host.waitFor("Marco: ", 60)) << host.output();
    ASSERT_TRUE(host.waitFor("\n", 5)) << host.output();
    const unsigned long window = numberAfter(host.output(), "Ventana del módulo: ");
    const unsigned long frame = numberAfter(host.output(), "Marco: ");
    ASSERT_NE(window, 0u) << host.output();
    ASSERT_NE(frame, 0u) << host.output();

    // The module's own X window sits inside the frame's, at the size the frame passed on.
    EXPECT_EQ(awaitWindowInfo(x.display(), window, "Parent window id", hexadecimal(frame)), hexadecimal(frame));
    EXPECT_EQ(awaitWindowInfo(x.display(), window, "Width", "698"), "698");
    EXPECT_EQ(awaitWindowInfo(x.display(), window, "Height", "542"), "542");

    // Resizing the frame passes the new size to the module, whose window follows.
    nmtest::commandOutput("DISPLAY=" + x.display() + " xdotool windowsize " + std::to_string(frame) + " 640 500");
    ASSERT_TRUE(host.waitFor("Tamaño: 638x482", 30)) << host.output();
    EXPECT_EQ(awaitWindowInfo(x.display(), window, "Width", "638"), "638");
    EXPECT_EQ(awaitWindowInfo(x.display(), window, "Height", "482"), "482");

    // Told to stop, the host unloads the module and ends as a closed window does.
    EXPECT_EQ(host.stop(SIGTERM, 30), 0) << host.output();
    EXPECT_NE(host.output().find("La aplicación sigue abierta."), std::string::npos) << host.output();
    // The actions ran in the window, as a person's would.
    EXPECT_NE(host.output().find("pnlPrograma: «KNmTavix»"), std::string::npos) << host.output();
}

}  // namespace
