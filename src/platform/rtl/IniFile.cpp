/*
 * Loads an INI file into an ordered list of sections and lines, answers lookups from that list,
 * and writes the whole file back on each effective change. Lookups scan in file order, so with
 * repeated sections or keys the first match wins. A change is made on a copy of the list, goes
 * through save, and becomes the object's state only once save has returned; when save throws, the
 * list is as it was before. save turns the list into text and replaceFile swaps it in. The file is
 * read in the constructor alone, so lookups reflect that moment plus this object's own changes.
 */
#include "rtl/IniFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace rtl {
namespace {

namespace fs = std::filesystem;

// Guards text that has to fit on one line of the file: a line feed inside a value would read back
// as two lines.
bool hasLineBreakOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, UTF-8 bytes of 128 and above are negative; without the cast, "ñ"
        // would count as a control character.
        auto code = static_cast<unsigned char>(c);
        return code < 32 && c != '\t';
    });
}

// Turns 32 random bits into eight hex digits, lowest four bits first: 0x1A2B3C4D gives "d4c3b2a1".
std::string hexSuffix() {
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device random;
    std::uint32_t value = random();
    std::string text(8, '0');
    for (char& c : text) {
        c = digits[value & 0xF];
        value >>= 4;
    }
    return text;
}

// Writes `content` to a new file beside `target` and moves it into place, so that readers see
// either the old file or the new one, never a part of it.
bool replaceFile(const fs::path& target, const std::string& content) {
    std::error_code error;
    fs::path folder = target.parent_path();
    // A bare file name has no parent path; the temporary file then goes to the current folder,
    // where the target is too.
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) return false;
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        // The temporary file sits in the target's own folder because a rename cannot cross file
        // systems.
        fs::path temporary = folder / ("." + target.filename().string() + ".tmp-" + hexSuffix());
        // "x" refuses an existing file, so two writers never share a temporary file.
        std::FILE* file = std::fopen(temporary.c_str(), "wbx");
        if (!file) {
            // Only a name that is already taken leads to another attempt with a new suffix; any
            // other failure to open, such as a folder without write access, ends here.
            if (fs::exists(temporary, error)) continue;
            return false;
        }
        // Each call stands before the &&, so fflush and fclose run even after a failed write: the
        // handle is closed in every case, and a full disk that shows only on flushing or closing
        // still counts.
        bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
        written = std::fflush(file) == 0 && written;
        written = std::fclose(file) == 0 && written;
        // The new file keeps the permissions of the one it replaces (a private file stays
        // private).
        if (written) {
            const fs::file_status old = fs::status(target, error);
            if (!error && fs::exists(old)) {
                fs::permissions(temporary, old.permissions(), fs::perm_options::replace, error);
                written = !error;
            }
            // For a target that does not exist yet, status may leave an error behind, which is no
            // failure of the write.
            error.clear();
        }
        if (written) {
            fs::rename(temporary, target, error);
            written = !error;
        }
        // remove overwrites `error`, so the outcome is kept in `written`. Whatever step failed,
        // the target still has its old content.
        if (!written) fs::remove(temporary, error);
        return written;
    }
    // Reached only when eight suffixes in a row were taken.
    return false;
}

}  // namespace

IniFile::IniFile(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    if (!fs::exists(path_, error)) return;
    auto cannotOpen = [&] { return EFOpenError("No se puede abrir el archivo " + path_.string()); };
    // On some systems a folder opens as a stream and fails only on reading, so it is refused by
    // name here.
    if (fs::is_directory(path_, error)) throw cannotOpen();
    std::ifstream in(path_, std::ios::binary);
    if (!in) throw cannotOpen();
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        // A UTF-8 byte order mark would keep a header on the first line from starting with '['. It
        // is dropped and not written again by save.
        if (first && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        first = false;
        // The stream is binary, so the CR of a CR LF ending is still on the line; save ends lines
        // with LF alone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string trimmed = trim(line);
        if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']') {
            // "[ Main ]" opens a section named "Main". A name seen before opens a second section
            // of that name, which keeps the file's layout; the lookups cope with the repetition.
            sections_.push_back({trim(std::string_view(trimmed).substr(1, trimmed.size() - 2)), {}, true});
            continue;
        }
        // Lines ahead of the first header go into an unheaded section, which can therefore stand
        // only at the front of the list.
        if (sections_.empty()) sections_.push_back({{}, {}, false});
        // The key ends at the first '=': "a = b=c" gives the key "a" and the value "b=c". A line
        // without '=' gets an empty key and so is kept verbatim.
        std::size_t equals = line.find('=');
        std::string key = equals == std::string::npos ? std::string() : trim(line.substr(0, equals));
        // Key lines before the first header are kept verbatim as well, so no lookup finds them but
        // save still writes them.
        if (trimmed.starts_with(';') || key.empty() || !sections_.back().headed)
            sections_.back().lines.push_back({{}, line, true});
        else
            sections_.back().lines.push_back({key, trim(line.substr(equals + 1)), false});
    }
    // getline stops at the end of the file and on a read error alike. Taking a half-read file as
    // complete would make the next save drop the rest.
    if (in.bad()) throw cannotOpen();
}

bool IniFile::sectionExists(std::string_view section) const {
    std::string name = trim(section);
    // The unheaded section has an empty name; the `headed` test keeps a search for an empty
    // section name from matching it.
    return std::any_of(sections_.begin(), sections_.end(),
                       [&](const Section& s) { return s.headed && sameText(s.name, name); });
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    std::string name = trim(section), wanted = trim(key);
    for (const Section& s : sections_) {
        // The scan goes on after a matching section that lacks the key, so keys spread over
        // sections of the same name are all found.
        if (!s.headed || !sameText(s.name, name)) continue;
        for (const Line& line : s.lines)
            if (!line.verbatim && sameText(line.key, wanted)) return true;
    }
    return false;
}

// The default stands in only for a missing key; a key with nothing after its '=' gives the empty
// text.
std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    std::string name = trim(section), wanted = trim(key);
    for (const Section& s : sections_) {
        if (!s.headed || !sameText(s.name, name)) continue;
        for (const Line& line : s.lines)
            if (!line.verbatim && sameText(line.key, wanted)) return line.value;
    }
    return std::string(defaultValue);
}

std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) {
        if (!s.headed) continue;
        // A repeated section is listed at its first position, with the spelling it has there.
        if (std::none_of(names.begin(), names.end(),
                         [&](const std::string& n) { return sameText(n, s.name); }))
            names.push_back(s.name);
    }
    return names;
}

std::vector<std::string> IniFile::readSection(std::string_view section) const {
    std::string name = trim(section);
    std::vector<std::string> keys;
    for (const Section& s : sections_) {
        if (!s.headed || !sameText(s.name, name)) continue;
        for (const Line& line : s.lines) {
            if (line.verbatim) continue;
            if (std::none_of(keys.begin(), keys.end(),
                             [&](const std::string& k) { return sameText(k, line.key); }))
                keys.push_back(line.key);
        }
    }
    return keys;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string name = trim(section), wanted = trim(key);
    checkSectionName(name);
    // A refused key would not read back as itself: '=' would cut it short, a leading ';' would
    // make the line a comment, and "[a" with the value "b]" would give "[a=b]", a header.
    if (wanted.empty() || hasLineBreakOrControl(wanted) || wanted.find('=') != std::string::npos ||
        wanted.front() == ';' || wanted.front() == '[')
        throw EInOutError("Nombre de clave no válido en el archivo " + path_.string() + ": " + wanted);
    if (hasLineBreakOrControl(value))
        throw EInOutError("Valor no válido para la clave " + wanted + " en el archivo " +
                          path_.string());

    std::vector<Section> updated = sections_;
    Section* target = nullptr;
    for (Section& s : updated) {
        if (!s.headed || !sameText(s.name, name)) continue;
        // `target` keeps the first section of that name for a new key, while the search for an
        // existing key continues through the others. The pointer stays valid because `updated`
        // does not grow during the loop.
        if (!target) target = &s;
        for (Line& line : s.lines) {
            if (!line.verbatim && sameText(line.key, wanted)) {
                // An equal value leaves the file untouched. The comparison is exact, so a change
                // of case alone is written; the key keeps the spelling it has in the file.
                if (line.value == value) return;
                line.value = std::string(value);
                save(updated);
                sections_ = std::move(updated);
                return;
            }
        }
    }
    if (!target) {
        appendSection(updated, name);
        // Taken after the append, which may move the sections in memory.
        target = &updated.back();
    }
    // A new key goes after the section's last key, ahead of the blank lines and comments that
    // usually introduce the next section.
    auto& lines = target->lines;
    auto lastKey = std::find_if(lines.rbegin(), lines.rend(), [](const Line& l) { return !l.verbatim; });
    // base() of a reverse iterator is the position just after its element. With the lines "a=1",
    // "; next" and a blank one, the new key lands between "a=1" and "; next".
    auto at = lastKey.base();
    // Without any key, the new one goes below the section's comments but above its trailing blank
    // lines.
    if (lastKey == lines.rend()) {
        at = lines.end();
        while (at != lines.begin() && trim(std::prev(at)->value).empty()) --at;
    }
    lines.insert(at, Line{wanted, std::string(value), false});
    save(updated);
    sections_ = std::move(updated);
}

void IniFile::addSection(std::string_view section) {
    std::string name = trim(section);
    checkSectionName(name);
    if (sectionExists(name)) return;
    std::vector<Section> updated = sections_;
    appendSection(updated, name);
    save(updated);
    sections_ = std::move(updated);
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    std::string name = trim(section), wanted = trim(key);
    std::vector<Section> updated = sections_;
    bool found = false;
    for (Section& s : updated) {
        if (!s.headed || !sameText(s.name, name)) continue;
        // Removes the key from every section of that name, repeats included; one left behind would
        // turn up in the next readString.
        found |= std::erase_if(s.lines, [&](const Line& l) {
                     return !l.verbatim && sameText(l.key, wanted);
                 }) > 0;
    }
    if (!found) return;
    save(updated);
    sections_ = std::move(updated);
}

void IniFile::eraseSection(std::string_view section) { eraseSections({std::string(section)}); }

void IniFile::eraseSections(const std::vector<std::string>& sections) {
    std::vector<Section> updated = sections_;
    // The comments and blank lines held by an erased section go with it; the unheaded lines at the
    // top are never matched.
    auto erased = std::erase_if(updated, [&](const Section& s) {
        return s.headed && std::any_of(sections.begin(), sections.end(), [&](const std::string& n) {
                   return sameText(s.name, trim(n));
               });
    });
    if (erased == 0) return;
    save(updated);
    sections_ = std::move(updated);
}

// A blank line ahead of a new section keeps the file readable.
void IniFile::appendSection(std::vector<Section>& sections, std::string name) {
    if (!sections.empty()) {
        auto& lines = sections.back().lines;
        // The separator belongs to the section before, and is added only when that section has
        // lines and does not already end in a blank one.
        if (!lines.empty() && !(lines.back().verbatim && trim(lines.back().value).empty()))
            lines.push_back({{}, {}, true});
    }
    sections.push_back({std::move(name), {}, true});
}

// A ']' inside a name is allowed, since the constructor strips just the outer brackets: "[a]b]"
// reads back as "a]b".
void IniFile::checkSectionName(std::string_view name) const {
    if (hasLineBreakOrControl(name))
        throw EInOutError("Nombre de sección no válido en el archivo " + path_.string() + ": " +
                          std::string(name));
}

void IniFile::save(const std::vector<Section>& sections) const {
    std::string content;
    for (const Section& s : sections) {
        if (s.headed) content += '[' + s.name + "]\n";
        // Verbatim lines come out as they were read, while key lines are rebuilt, so "a = 1" is
        // written as "a=1".
        for (const Line& line : s.lines)
            content += line.verbatim ? line.value + '\n' : line.key + '=' + line.value + '\n';
    }

    // A link keeps pointing at the file it named; the file behind it is the one replaced.
    std::error_code error;
    fs::path target = path_;
    // Renaming onto the link itself would put a plain file in its place, so the path behind the
    // link is resolved first.
    if (fs::is_symlink(path_, error)) {
        fs::path resolved = fs::canonical(path_, error);
        if (!error) target = resolved;
    }
    if (!replaceFile(target, content))
        throw EFCreateError("No se puede crear el archivo " + path_.string());
}

}  // namespace rtl
