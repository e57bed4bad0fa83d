#pragma once
// The per-user registry: keys with string values under the current-user root, kept in one
// file of the user's configuration folder (or the file named by NUBERO_REGISTRY).
// Key paths use backslashes ("Software\\Classes\\CLSID\\{...}") and compare without regard
// to case. Every write is saved at once; a store that cannot be saved raises EFCreateError
// and leaves the file as it was.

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
    bool deleteValue(std::string_view name);
    bool deleteKey(std::string_view key);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::optional<std::string> current_;
};

}  // namespace os
