#pragma once
// The only place that asks the operating system about users, hosts and the environment.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Logon name of the current user; empty when it cannot be read.
std::string userLogonName();
// The host's name; empty when it cannot be read.
std::string hostName();
// The host's IPv4 addresses in dotted-decimal text, in the order in which the name resolution
// gives them; empty when the name cannot be read or resolved.
std::vector<std::string> hostIPv4Addresses();

std::optional<std::string> environment(std::string_view name);

// The user's configuration folder ($XDG_CONFIG_HOME or ~/.config) joined with "nubero".
std::filesystem::path userConfigFolder();

// The folder of the platform library itself: where the suite's libraries are installed.
std::filesystem::path moduleFolder();

// The suite's fixed Windows paths ("c:\Nubero\Version\textos.ini") mapped below the folder of
// the setting NUBERO_ROOT (default: the user's configuration folder): the drive is dropped,
// backslashes become slashes and the folders keep their names. A path that tries to leave the
// root ("..") raises EInOutError.
std::filesystem::path mapSuitePath(std::string_view windowsPath);

}  // namespace os
