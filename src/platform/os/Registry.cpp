#include "os/Registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "os/System.h"
#include "rtl/IniFile.h"
#include "rtl/Text.h"

namespace os {
namespace {

namespace fs = std::filesystem;

enum class Part { Key, Name, Value };

// Encodes the characters that a line of the file could not hold as they are: line breaks and
// other control characters, blanks that reading would trim, and for value names the "=" and
// the leading characters that would make the line a comment or a section.
std::string encode(std::string_view text, Part part) {
    if (part == Part::Name && text.empty()) return "@";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        bool atEnd = i == 0 || i + 1 == text.size();
        bool escape = c == '%' || c < 32 || c == 127 || (c == ' ' && atEnd);
        if (part == Part::Name)
            escape = escape || c == '=' || (i == 0 && (c == ';' || c == '[' || c == '@'));
        if (escape) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += char(c);
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" that is not followed by two hexadecimal digits stands for itself.
std::string decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The path with single backslashes between its names and none at its ends.
std::string normalize(std::string_view path) {
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) {
            if (!out.empty()) out += '\\';
            out += path.substr(start, end - start);
        }
        start = end + 1;
    }
    return out;
}

// Whether `path` is `key` or lies below it.
bool isWithin(std::string_view path, std::string_view key) {
    if (key.empty()) return true;
    if (path.size() < key.size() || !rtl::sameText(path.substr(0, key.size()), key)) return false;
    return path.size() == key.size() || path[key.size()] == '\\';
}

// The key as the store spells it, or nothing when the store has no such key. A key that
// has subkeys but no values of its own exists as the start of its subkeys' paths.
std::optional<std::string> storedSpelling(const rtl::IniFile& store, const std::string& path) {
    if (path.empty()) return path;
    for (const std::string& section : store.sectionNames()) {
        std::string stored = normalize(decode(section));
        if (isWithin(stored, path)) return stored.substr(0, path.size());
    }
    return std::nullopt;
}

// Writers of one store take turns: each change reads the file afresh and writes it under an
// exclusive lock of a file beside it (the store itself is replaced by each write, so it cannot
// carry the lock). Readers need none, since a write replaces the file in one step. A lock file
// that cannot be made leaves the change unlocked; the write then reports its own error.
class StoreLock {
public:
    explicit StoreLock(const fs::path& store) {
        fs::path lock = store.parent_path() / ("." + store.filename().string() + ".lock");
        std::error_code error;
        if (!lock.parent_path().empty()) fs::create_directories(lock.parent_path(), error);
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_ = -1;
};

fs::path defaultFile() {
    if (auto file = environment("NUBERO_REGISTRY"); file && !file->empty()) return *file;
    return userConfigFolder() / "registry.ini";
}

const std::string rootPath;

}  // namespace

Registry::Registry() : file_(defaultFile()) {}

Registry::Registry(fs::path file) : file_(std::move(file)) {}

std::string Registry::resolve(std::string_view key) const {
    if (key.starts_with('\\') || !current_) return normalize(key);
    return normalize(*current_ + '\\' + std::string(key));
}

const std::string& Registry::currentPath() const { return current_ ? *current_ : rootPath; }

bool Registry::keyExists(std::string_view key) const {
    return storedSpelling(rtl::IniFile(file_), resolve(key)).has_value();
}

bool Registry::openKey(std::string_view key, bool create) {
    std::string path = resolve(key);
    if (auto stored = storedSpelling(rtl::IniFile(file_), path)) {
        current_ = std::move(*stored);
        return true;
    }
    if (!create) return false;
    StoreLock lock(file_);
    rtl::IniFile store(file_);
    if (auto stored = storedSpelling(store, path)) {
        current_ = std::move(*stored);
        return true;
    }
    // A new key keeps the spelling of the part of its path that exists already.
    for (std::size_t end = path.rfind('\\'); end != std::string::npos && end > 0;
         end = path.rfind('\\', end - 1)) {
        if (auto stored = storedSpelling(store, path.substr(0, end))) {
            path.replace(0, end, *stored);
            break;
        }
    }
    store.addSection(encode(path, Part::Key));
    current_ = std::move(path);
    return true;
}

void Registry::closeKey() { current_.reset(); }

bool Registry::valueExists(std::string_view name) const {
    return rtl::IniFile(file_).valueExists(encode(currentPath(), Part::Key), encode(name, Part::Name));
}

std::string Registry::readString(std::string_view name) const {
    return decode(rtl::IniFile(file_).readString(encode(currentPath(), Part::Key),
                                                 encode(name, Part::Name)));
}

void Registry::writeString(std::string_view name, std::string_view value) {
    StoreLock lock(file_);
    rtl::IniFile(file_).writeString(encode(currentPath(), Part::Key), encode(name, Part::Name),
                                    encode(value, Part::Value));
}

bool Registry::deleteValue(std::string_view name) {
    StoreLock lock(file_);
    rtl::IniFile store(file_);
    std::string section = encode(currentPath(), Part::Key), key = encode(name, Part::Name);
    if (!store.valueExists(section, key)) return false;
    store.deleteKey(section, key);
    return true;
}

bool Registry::deleteKey(std::string_view key) {
    std::string path = resolve(key);
    if (path.empty()) return false;
    StoreLock lock(file_);
    rtl::IniFile store(file_);
    std::vector<std::string> doomed;
    for (const std::string& section : store.sectionNames())
        if (isWithin(normalize(decode(section)), path)) doomed.push_back(section);
    if (doomed.empty()) return false;
    store.eraseSections(doomed);
    return true;
}

}  // namespace os
