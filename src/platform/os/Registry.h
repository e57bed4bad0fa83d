#pragma once
// The per-user registry: keys with string values under the current-user root, kept in one
// file of the user's configuration folder (or the file named by NUBERO_REGISTRY).
// Key paths use backslashes ("Software\\Classes\\CLSID\\{...}") and compare without regard
// to case. As on the platform, a path that starts with a backslash is taken from the root and
// any other from the open key (from the root when none is open); the values of the root are
// used while no key is open. Every operation reads the file afresh, so that several objects
// on one file see each other's writes; writers, in this process or another, take turns under
// a lock, so none loses another's change. Every write is saved at once, replacing the file in
// one step and keeping its permissions; a store that cannot be
// saved raises EFCreateError "No se puede crear el archivo <path>" and leaves the file as it
// was. A missing file is an empty store; a line of it that is not understood is skipped.
//
// The file is an INI file: one section per key, named by its full path, holding the key's
// values as name=value lines; "@" names the key's default value (the empty name). A "%" and
// two hexadecimal digits stand for a character that a line could not hold as it is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

class Registry {
public:
    // The store of the current user.
    Registry();
    // A store kept in the given file (tests).
    explicit Registry(std::filesystem::path file);

    bool keyExists(std::string_view key) const;
    // Opens a key; without `create`, only when it exists. Returns whether it is open.
    bool openKey(std::string_view key, bool create);
    void closeKey();
    bool hasCurrentKey() const { return current_.has_value(); }

    // Values of the open key.
    bool valueExists(std::string_view name) const;
    // The empty text when the value is missing.
    std::string readString(std::string_view name) const;
    void writeString(std::string_view name, std::string_view value);
    // Whether there was such a value.
    bool deleteValue(std::string_view name);
    // Deletes the key with all its subkeys; whether it existed. The root cannot be deleted.
    bool deleteKey(std::string_view key);

    const std::filesystem::path& file() const { return file_; }
    // The full path of the open key, empty for the root.
    const std::string& currentPath() const;

private:
    std::string resolve(std::string_view key) const;

    std::filesystem::path file_;
    std::optional<std::string> current_;
};

}  // namespace os
