#pragma once
// INI files: sections of key=value lines. Writes go to the file at once, as the platform's
// INI file object does; section and key names compare without regard to case.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

class IniFile {
public:
    // Reads the file when it exists; a missing file is an empty one.
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;
    // Writes the whole file (creating its folder when needed); a file that cannot be written
    // raises EFCreateError naming it, and the old file stays as it was.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    std::vector<std::string> sectionNames() const;

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    void save() const;

    std::filesystem::path path_;
    std::vector<Section> sections_;
};

}  // namespace rtl
