#include "host/HostOptions.h"

#include <cstdlib>
#include <ostream>
#include <sstream>

#include "os/System.h"
#include "rtl/Format.h"
#include "rtl/IniFile.h"
#include "rtl/Text.h"

namespace host {
namespace {

constexpr const char* kHelp = R"(Usage: nmtavix-host [options]

Loads the pay slip report module through its exports, signs on with the given load
parameters, embeds its window, performs the given actions and unloads the module.

Options:
  --library FILE          the module (default: CNmTavix.so beside the host's libraries)
  --profile FILE          load parameters from an INI file, section [Carga]: P1..P9 or
                          Protocolo, Login0, Servidor, Usuario, Derechos, Filtro, Version
  --param N=TEXT          load parameter N (1 to 9, not 6)
  --register-server FILE  registers FILE as the application server of both server classes
  --frame WIDTHxHEIGHT    the size of the frame that embeds the window (default 800x600)
  --resize HEIGHT,WIDTH   passes a size to the module after loading (CambiarTamanoW)
  --do ACTION             acts on the window as a user would; repeatable:
                            click NAME | type NAME TEXT | leave NAME | check NAME on|off
                            pick NAME ITEM | tab | shift-tab | key SHORTCUT | show NAME
  --pdf FILE              when a report preview opens, exports it to FILE as a PDF
  --png FILE              when a report preview opens, writes its first page to FILE
  --print QUEUE           when a report preview opens, prints it on the print queue QUEUE
                          (of the print server that CUPS_SERVER names, else the system's)
  --answer N              answers the next dialog with button or result N; repeatable
                          (default: the first button)
  --window                opens a real main window that embeds the module's window; it
                          ends when the window is closed. The actions run first, their
                          dialogs answered on the terminal; then a person takes over
  --screens DIR           with --window: after the actions, writes DIR/<form>.png of the
                          module's window and DIR/mensaje-N.png of each message box shown
                          meanwhile, and ends
  --help                  this text

The second sign-on value (load parameter 6) is read from the environment variable
NUBERO_CLAVE; it is never taken from the command line or a profile.

Exit status: 0 when all went well; 1 when the module gave no window or a file could not be
written; 2 for a bad command line; 3 when an action could not be performed; 4 when the module
reported an error or refused the session or a print queue refused the report; 5 when --pdf,
--png or --print was given and no preview opened. Only a run that ends with 0 leaves the --pdf and --png files.
)";

// Takes the argument after an option. The index is passed by reference and moved onto the value,
// so the caller's loop does not read that value as an option.
std::string need(int& i, int argc, char** argv) {
    if (i + 1 >= argc) throw UsageError(std::string(argv[i]) + " needs a value");
    return argv[++i];
}

// Numbers count from 1 while the array counts from 0, so parameter 4 lands in parameters[3].
void setParameter(HostOptions& options, int number, std::string value) {
    if (number < 1 || number > 9) throw UsageError("a load parameter is numbered 1 to 9");
    if (number == 6)
        throw UsageError("load parameter 6 is read from NUBERO_CLAVE, not from the command line");
    options.parameters[number - 1] = std::move(value);
}

}  // namespace

// Keys missing from the profile leave the parameters as they were. A --param before --profile is
// therefore replaced only where the profile has that key, and a --param after it always wins.
void readProfile(const std::filesystem::path& file, HostOptions& options) {
    if (!std::filesystem::exists(file)) throw UsageError("no profile " + file.string());
    rtl::IniFile ini(file);
    // Indexed by parameter number less one. The empty entries mark parameters 1 and 6, which have
    // no long name: 1 can be given only as P1, and 6 is skipped by the loop.
    static const char* names[9] = {"", "Protocolo", "Login0", "Servidor", "Usuario", "",
                                   "Derechos", "Filtro", "Version"};
    for (int n = 1; n <= 9; ++n) {
        if (n == 6) continue;
        // The numbered key takes precedence. For n = 4 the loop looks for P4, then for Servidor,
        // and stores whichever it finds in parameters[3].
        const std::string key = "P" + std::to_string(n);
        if (ini.valueExists("Carga", key))
            options.parameters[n - 1] = ini.readString("Carga", key);
        else if (*names[n - 1] && ini.valueExists("Carga", names[n - 1]))
            options.parameters[n - 1] = ini.readString("Carga", names[n - 1]);
    }
    // Only the presence of the key counts, so even an empty entry is refused. The other parameters
    // have already been copied into options when this throws.
    if (ini.valueExists("Carga", "P6") || ini.valueExists("Carga", "Clave"))
        throw UsageError("a profile must not hold the second sign-on value; use NUBERO_CLAVE");
}

Action parseAction(const std::string& text) {
    Action action;
    action.text = text;
    std::istringstream in(text);
    std::string word;
    while (in >> word) action.words.push_back(word);
    if (action.words.empty()) throw UsageError("an empty action");
    // "type NAME TEXT": the text is everything after the name, blanks included.
    if (action.words[0] == "type" && action.words.size() >= 3) {
        // The blank-separated words would lose the spacing of the text, so it is cut from the
        // original string. In "type EdtFecInicial 01/10/2019" the name starts at 5 and has 13
        // characters, so the rest starts at 18; one separating blank is dropped and any further
        // ones belong to the text.
        std::size_t at = text.find(action.words[1]) + action.words[1].size();
        std::string rest = text.substr(at);
        if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        action.words.resize(2);
        action.words.push_back(rest);
    }
    // The counts include the verb itself: "click" needs 2 words, "tab" needs 1. They are minimums,
    // so surplus words are not refused. A new verb needs an entry here as well as a branch in
    // perform.
    static const std::pair<const char*, std::size_t> arity[] = {
        {"click", 2}, {"type", 3}, {"leave", 2}, {"check", 3}, {"pick", 3},
        {"tab", 1},   {"shift-tab", 1}, {"key", 2}, {"show", 2}};
    for (const auto& [verb, count] : arity) {
        if (action.words[0] != verb) continue;
        if (action.words.size() < count)
            throw UsageError("the action '" + text + "' lacks a value");
        return action;
    }
    throw UsageError("unknown action '" + text + "'");
}

std::optional<HostOptions> parseOptions(int argc, char** argv, std::ostream& out) {
    HostOptions options;
    options.library = os::moduleFolder() / "CNmTavix.so";
    if (!std::filesystem::exists(options.library))
        options.library = os::moduleFolder().parent_path() / "lib" / "CNmTavix.so";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            out << kHelp;
            return std::nullopt;
        } else if (arg == "--library") {
            options.library = need(i, argc, argv);
        } else if (arg == "--profile") {
            readProfile(need(i, argc, argv), options);
        } else if (arg == "--param") {
            const std::string value = need(i, argc, argv);
            const auto eq = value.find('=');
            std::int32_t number = 0;
            if (eq == std::string::npos || !rtl::tryStrToInt(value.substr(0, eq), number))
                throw UsageError("--param takes N=TEXT");
            setParameter(options, number, value.substr(eq + 1));
        } else if (arg == "--register-server") {
            options.registerServer = std::filesystem::path(need(i, argc, argv));
        } else if (arg == "--frame") {
            const std::string value = need(i, argc, argv);
            const auto x = value.find('x');
            std::int32_t w = 0, h = 0;
            if (x == std::string::npos || !rtl::tryStrToInt(value.substr(0, x), w) ||
                !rtl::tryStrToInt(value.substr(x + 1), h) || w <= 0 || h <= 0)
                throw UsageError("--frame takes WIDTHxHEIGHT");
            options.frameWidth = w;
            options.frameHeight = h;
        } else if (arg == "--resize") {
            const std::string value = need(i, argc, argv);
            const auto comma = value.find(',');
            if (comma == std::string::npos) throw UsageError("--resize takes HEIGHT,WIDTH");
            options.resize = {value.substr(0, comma), value.substr(comma + 1)};
        } else if (arg == "--do") {
            options.actions.push_back(parseAction(need(i, argc, argv)));
        } else if (arg == "--pdf") {
            options.pdf = need(i, argc, argv);
        } else if (arg == "--png") {
            options.png = need(i, argc, argv);
        } else if (arg == "--print") {
            options.printQueue = need(i, argc, argv);
        } else if (arg == "--window") {
            options.window = true;
        } else if (arg == "--screens") {
            options.screens = need(i, argc, argv);
        } else if (arg == "--answer") {
            std::int32_t n = 0;
            if (!rtl::tryStrToInt(need(i, argc, argv), n)) throw UsageError("--answer takes a number");
            options.answers.push_back(n);
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    if (!options.screens.empty() && !options.window) throw UsageError("--screens needs --window");
    if (auto clave = os::environment("NUBERO_CLAVE")) options.parameters[5] = *clave;
    return options;
}

void perform(ui::Automation& automation, const Action& action, std::ostream& out) {
    const auto& w = action.words;
    const std::string& verb = w[0];
    if (verb == "click") {
        automation.click(w[1]);
    } else if (verb == "type") {
        automation.type(w[1], w[2]);
    } else if (verb == "leave") {
        automation.leave(w[1]);
    } else if (verb == "check") {
        // This word is checked only when the action runs, since parseAction counts words but does
        // not look at their values.
        if (w[2] != "on" && w[2] != "off") throw UsageError("check takes on or off");
        automation.check(w[1], w[2] == "on");
    } else if (verb == "pick") {
        std::int32_t index = 0;
        // An item that reads as a number is taken as an index, so "pick NAME 2" selects by
        // position and other text selects by caption.
        if (rtl::tryStrToInt(w[2], index))
            automation.pick(w[1], index);
        else
            automation.pick(w[1], std::string_view(w[2]));
    } else if (verb == "tab") {
        automation.pressTab();
    } else if (verb == "shift-tab") {
        automation.pressTab(ui::ShiftState{ui::ssShift});
    } else if (verb == "key") {
        automation.pressShortcut(w[1]);
    } else if (verb == "show") {
        out << w[1] << ": «" << automation.caption(w[1]) << "»"
            << (automation.enabled(w[1]) ? "" : " (inactivo)")
            << (automation.visible(w[1]) ? "" : " (oculto)");
        // The list stays empty when the control has no items, and the bracketed part of the line
        // is then left out.
        std::vector<std::string> items;
        try {
            items = automation.items(w[1]);
        } catch (const ui::EAutomationError&) {
            // A control without items shows its caption only.
        }
        if (!items.empty()) {
            out << " [";
            for (std::size_t i = 0; i < items.size(); ++i) out << (i ? " | " : "") << items[i];
            out << "] elegido " << automation.itemIndex(w[1]);
        }
        out << "\n";
    }
}

}  // namespace host
