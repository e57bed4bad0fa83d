#include "os/System.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <limits.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "rtl/Exceptions.h"

namespace os {
namespace {

namespace fs = std::filesystem;

// A setting that is present but empty counts as absent, as an empty folder name means nothing.
std::optional<std::string> setting(const char* name) {
    auto value = environment(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

// The password entry of the effective user, read into `buffer`; null when there is none.
passwd* currentUserEntry(passwd& entry, std::vector<char>& buffer) {
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(hint > 0 ? std::size_t(hint) : 1024);
    for (;;) {
        passwd* result = nullptr;
        int error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        return error == 0 ? result : nullptr;
    }
}

void anchor() {}

}  // namespace

std::string userLogonName() {
    passwd entry{};
    std::vector<char> buffer;
    if (passwd* user = currentUserEntry(entry, buffer); user && user->pw_name && *user->pw_name)
        return user->pw_name;
    if (auto name = setting("USER")) return *name;
    if (auto name = setting("LOGNAME")) return *name;
    return {};
}

std::string hostName() {
    char buffer[HOST_NAME_MAX + 1] = {};
    if (gethostname(buffer, sizeof buffer - 1) != 0) return {};
    return buffer;
}

std::vector<std::string> hostIPv4Addresses() {
    std::vector<std::string> addresses;
    std::string host = hostName();
    if (host.empty()) return addresses;

    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, &freeaddrinfo);

    // The resolver lists each address once per socket type; the host has each address once.
    for (addrinfo* item = found; item; item = item->ai_next) {
        if (item->ai_family != AF_INET || !item->ai_addr) continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(item->ai_addr);
        char text[INET_ADDRSTRLEN] = {};
        if (!inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) continue;
        if (std::find(addresses.begin(), addresses.end(), text) == addresses.end())
            addresses.emplace_back(text);
    }
    return addresses;
}

std::optional<std::string> environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

fs::path userConfigFolder() {
    // A relative XDG_CONFIG_HOME is invalid and is ignored, as the base directory rules ask.
    if (auto config = setting("XDG_CONFIG_HOME"); config && fs::path(*config).is_absolute())
        return fs::path(*config) / "nubero";
    if (auto home = setting("HOME")) return fs::path(*home) / ".config" / "nubero";
    passwd entry{};
    std::vector<char> buffer;
    if (passwd* user = currentUserEntry(entry, buffer); user && user->pw_dir && *user->pw_dir)
        return fs::path(user->pw_dir) / ".config" / "nubero";
    throw rtl::EInOutError("No se puede determinar la carpeta de configuración del usuario");
}

fs::path moduleFolder() {
    Dl_info info{};
    std::string_view name;
    if (dladdr(reinterpret_cast<void*>(&anchor), &info) != 0 && info.dli_fname)
        name = info.dli_fname;
    // For code linked into the program itself the loader reports the program's name as it was
    // started, which may be relative to a folder we no longer know.
    std::error_code error;
    fs::path file;
    if (name.empty() || name == program_invocation_name)
        file = fs::read_symlink("/proc/self/exe", error);
    else
        file = fs::absolute(fs::path(name), error);
    if (error || file.empty()) return {};
    fs::path canonical = fs::weakly_canonical(file, error);
    return (error ? file : canonical).parent_path();
}

fs::path mapSuitePath(std::string_view windowsPath) {
    std::string shown(windowsPath);
    auto invalid = [&] { return rtl::EInOutError("Ruta no válida: " + shown); };

    std::string_view rest = windowsPath;
    if (rest.size() >= 2 && rest[1] == ':' &&
        ((rest[0] >= 'a' && rest[0] <= 'z') || (rest[0] >= 'A' && rest[0] <= 'Z')))
        rest.remove_prefix(2);
    if (rest.empty()) throw invalid();

    fs::path root;
    if (auto configured = setting("NUBERO_ROOT"))
        root = *configured;
    else
        root = userConfigFolder();

    fs::path mapped = root;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view name = rest.substr(start, end - start);
        start = end + 1;
        if (name.empty() || name == ".") continue;
        // A colon names a drive or a stream, and control characters no file at all.
        if (std::any_of(name.begin(), name.end(),
                        [](char c) { return c == ':' || static_cast<unsigned char>(c) < 32; }))
            throw invalid();
        // Windows drops trailing dots, so "..." would name the parent folder as well.
        if (name.find_first_not_of('.') == std::string_view::npos)
            throw rtl::EInOutError("La ruta " + shown + " sale de la carpeta " + root.string());
        mapped /= fs::path(std::string(name));
    }
    if (mapped == root) throw invalid();
    return mapped;
}

}  // namespace os
