#pragma once
// The host's command line: the module, the nine load parameters, the frame and the user's
// actions on the window.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/Automation.h"

namespace host {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One thing the user does: "click DBQbe1", "type EdtFecInicial 01/10/2019", "tab".
struct Action {
    std::string text;
    std::vector<std::string> words;
};

struct HostOptions {
    std::filesystem::path library;
    std::string parameters[9];
    int frameWidth = 800;
    int frameHeight = 600;
    std::optional<std::pair<std::string, std::string>> resize;
    std::optional<std::filesystem::path> registerServer;
    std::vector<Action> actions;
    std::vector<int> answers;
    std::string pdf;
    std::string png;
    std::string printQueue;
    bool window = false;  // a real main window on the screen
    std::string screens;  // with --window: pictures of the window and its message boxes
};

// Parses the command line; prints the help and returns nothing for --help. The second sign-on
// value (parameter 6) comes from the environment variable NUBERO_CLAVE only, so that it never
// shows in the process list or in a profile file.
std::optional<HostOptions> parseOptions(int argc, char** argv, std::ostream& out);

// Reads parameters from a profile: an INI file with a section [Carga] whose keys P1 to P9 (or
// Protocolo, Login0, Servidor, Usuario, Derechos, Filtro, Version) give the parameters.
void readProfile(const std::filesystem::path& file, HostOptions& options);

Action parseAction(const std::string& text);
// Performs an action on the window; "show NAME" prints the control's state.
void perform(ui::Automation& automation, const Action& action, std::ostream& out);

}  // namespace host
