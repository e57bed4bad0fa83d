// nmtavix-host: the stand-in of the suite's menu program. It loads the report module by file
// name, only through its exports, hands it the nine load parameters, embeds the window it
// returns, acts on it as a user would, and unloads it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/TerminalDialogs.h"
#include "host/WindowedHost.h"
#include "os/Library.h"
#include "os/Registry.h"
#include "os/System.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "ui/Automation.h"
#include "ui/Forms.h"

namespace {

using LoadW = std::uintptr_t(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                             const char16_t*, const char16_t*, const char16_t*, const char16_t*,
                             const char16_t*);
using UnLoad = void();
using ResizeW = void(const char16_t*, const char16_t*);

// The frame of the host that holds the module's window.
constexpr ui::WindowHandle kFrame = 1;

// Writes the library's path under both class ids, the same two that the payslip module holds as
// kGuidDcom and kGuidNet. The path is made absolute so that the entry does not depend on the
// current folder.
void registerServer(const std::filesystem::path& library) {
    os::Registry registry;
    for (const char* classId :
         {"{F43B72E5-2B0A-4B04-9006-44D821E826E4}", "{F5805B5A-B9D2-4F37-AB93-EBE93A089974}"}) {
        registry.openKey(std::string("Software\\Classes\\CLSID\\") + classId, true);
        registry.writeString("InprocServer32", std::filesystem::absolute(library).string());
        registry.closeKey();
    }
}

// Plays one whole session and returns the exit status: 0 for success, 1 when loading, the window,
// its picture or an export's final name fails, 3 for a failed action, 4 for a reported error or a
// terminated application, 5 for a preview that never opened. main adds 2 for wrong usage.
int run(const host::HostOptions& options) {
    if (options.registerServer) registerServer(*options.registerServer);

    host::TerminalDialogs dialogs(std::cout, options.answers, options.pdf, options.png);
    dialogs.setPrintQueue(options.printQueue);
    ui::DialogService* previous = ui::setDialogService(&dialogs);
    // Puts the earlier service back on early returns and exceptions too. Being declared after
    // dialogs, it is destroyed before it, so the global setting does not keep pointing at a dead
    // object.
    struct Restore {
        ui::DialogService* previous;
        ~Restore() { ui::setDialogService(previous); }
    } restore{previous};

    // The windowed mode opens its frame before the module's forms, so that they are drawn.
    std::unique_ptr<host::WindowedSession> windowed;
    if (options.window) {
        windowed = std::make_unique<host::WindowedSession>(options.frameWidth, options.frameHeight);
        // Three cases: with a picture folder the terminal's dialogs are wrapped; with neither
        // folder nor actions the screen's dialogs serve from the start, even during loading; with
        // actions alone the terminal answers until WindowedSession::run switches over.
        if (!options.screens.empty()) {
            windowed->setPictureFolder(options.screens);
            ui::setDialogService(&windowed->picturing(dialogs));
        } else if (options.actions.empty()) {
            windowed->useScreenDialogs();
        }
    }

    auto library = os::Library::loadFile(std::filesystem::absolute(options.library));
    if (!library) {
        std::cerr << "nmtavix-host: cannot load " << options.library << "\n";
        return 1;
    }
    auto* load = library->function<LoadW>("ZebLoadDllW");
    auto* unload = library->function<UnLoad>("ZebUnLoadDll");
    auto* resize = library->function<ResizeW>("CambiarTamanoW");
    // The load entry has not been called yet, so returning here needs no unload.
    if (!load || !unload || !resize) {
        std::cerr << "nmtavix-host: " << options.library << " is not a report module\n";
        return 1;
    }

    std::u16string p[9];
    // The converted texts are kept in an array because the load entry receives bare pointers,
    // which must stay valid during the call.
    for (int i = 0; i < 9; ++i) p[i] = rtl::toUtf16(options.parameters[i]);
    const std::uintptr_t window = load(p[0].c_str(), p[1].c_str(), p[2].c_str(), p[3].c_str(),
                                       p[4].c_str(), p[5].c_str(), p[6].c_str(), p[7].c_str(),
                                       p[8].c_str());
    int status = 0;
    if (window == 0) {
        std::cout << "El módulo no devolvió ninguna ventana.\n";
        status = 1;
    } else {
        std::cout << "Ventana del módulo: " << window << "\n";
        if (windowed)
            windowed->embed(window, [resize](int alto, int ancho) {
                // Sizes cross the boundary as decimal text, so 600 is sent as "600". The named
                // strings keep the pointers alive until resize returns.
                const std::u16string a = rtl::toUtf16(std::to_string(alto));
                const std::u16string w = rtl::toUtf16(std::to_string(ancho));
                resize(a.c_str(), w.c_str());
            });
        else
            ui::Automation::embed(window, kFrame, options.frameWidth, options.frameHeight);
        // Sent after embedding, so it follows the frame's own size; the texts go as given, leaving
        // the check for decimal digits to the module.
        if (options.resize) {
            const std::u16string alto = rtl::toUtf16(options.resize->first);
            const std::u16string ancho = rtl::toUtf16(options.resize->second);
            resize(alto.c_str(), ancho.c_str());
        }
        ui::Automation automation = ui::Automation::window(window);
        for (const host::Action& action : options.actions) {
            try {
                host::perform(automation, action, std::cout);
            } catch (const rtl::Exception& e) {
                std::cout << "No se pudo «" << action.text << "»: " << e.message() << "\n";
                // A failed action skips the remaining ones but not the unload and the settling of
                // exports below.
                status = 3;
                break;
            }
            // Leaves status at 0 here; the check after the unload turns it into 4.
            if (ui::application().Terminated()) break;
        }
        // Without a picture folder the person takes over until the session ends; with one, the
        // window is pictured and the run goes on without waiting.
        if (windowed && status == 0 && !ui::application().Terminated()) {
            if (options.screens.empty()) windowed->run();
            else if (!windowed->saveWindowPicture(window)) status = 1;
        }
        // Read before unload, which frees the form.
        const ui::Form& form = automation.form();
        std::cout << "Título: " << ui::application().title() << "\n";
        std::cout << "Tamaño: " << form.width() << "x" << form.height() << "\n";
    }
    std::cout << (ui::application().Terminated() ? "La aplicación pidió terminar.\n"
                                                 : "La aplicación sigue abierta.\n");
    // Runs before the final checks, so an error shown while the form closes still counts.
    unload();
    // A run in which the module reported an error or refused the session, or in which the
    // asked-for preview never opened, fails and leaves no export behind.
    if (status == 0 && (dialogs.errorShown() || ui::application().Terminated())) status = 4;
    // Each check requires status 0, so the first cause is kept: an error that also prevented the
    // preview gives 4, not 5.
    if (status == 0 && (!options.pdf.empty() || !options.png.empty() || !options.printQueue.empty()) &&
        !dialogs.previewOpened()) {
        std::cout << "No se abrió la vista previa: no hay nada que exportar.\n";
        status = 5;
    }
    // Called for failed runs too, where it deletes the files and returns true, so a status such as
    // 3 survives. Only a failed rename turns 0 into 1.
    if (!dialogs.keepExports(status == 0)) status = 1;
    return status;
}

}  // namespace

// By the time an exception is caught here, run has been unwound: waiting exports are removed and
// the earlier dialog service is back.
int main(int argc, char** argv) {
    try {
        std::optional<host::HostOptions> options = host::parseOptions(argc, argv, std::cout);
        if (!options) return 0;  // --help
        return run(*options);
    } catch (const host::UsageError& e) {
        std::cerr << "nmtavix-host: " << e.what() << "\nTry 'nmtavix-host --help'.\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "nmtavix-host: " << e.what() << "\n";
        return 1;
    }
}
