#pragma once
// INI files: sections of key=value lines. Writes go to the file at once, as the platform's
// INI file object does; section and key names compare without regard to case.
// Names and values are read with the blanks around them trimmed. Comments (lines starting
// with ';'), blank lines and lines that are not understood are skipped when reading and kept
// as they were when the file is written again.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

class IniFile {
public:
    // Reads the file when it exists; a missing file is an empty one. A file that exists but
    // cannot be read raises EFOpenError naming it.
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }
    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;
    // The sections in the order of the file, each once.
    std::vector<std::string> sectionNames() const;
    // The keys of a section in the order of the file, each once.
    std::vector<std::string> readSection(std::string_view section) const;

    // Each change writes the whole file (creating its folder when needed) through a temporary
    // file that then takes the file's place with the old file's permissions; a file that
    // cannot be written raises
    // EFCreateError "No se puede crear el archivo <path>", and the file and this object stay
    // as they were. A name or value that cannot be written as one line raises EInOutError.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Adds an empty section at the end when there is none of that name.
    void addSection(std::string_view section);
    // Nothing is written when the key or section is missing.
    void deleteKey(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);
    // Several sections erased with one write.
    void eraseSections(const std::vector<std::string>& sections);

private:
    struct Line {
        std::string key;
        std::string value;  // the whole line when `verbatim`
        bool verbatim = false;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
        bool headed = true;  // false for the lines before the first section
    };
    static void appendSection(std::vector<Section>& sections, std::string name);
    void checkSectionName(std::string_view name) const;
    void save(const std::vector<Section>& sections) const;

    std::filesystem::path path_;
    std::vector<Section> sections_;
};

}  // namespace rtl
