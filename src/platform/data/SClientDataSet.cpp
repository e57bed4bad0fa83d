/*
 * Keeps a dataset's query as a list of lines and converts it to and from the single command text.
 * SClientDataSet routes both command text accessors through that list, so there is no second copy
 * to keep in step. Text read back is normalised: whichever line breaks came in, each line leaves
 * with CR LF.
 */
#include "data/SClientDataSet.h"

#include "rtl/Exceptions.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {

const ui::ClassRegistrar<SClientDataSet> kSClientDataSet("SClientDataSet");

[[noreturn]] void outOfBounds(int index) {
    throw rtl::EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

const std::string& SqlLines::operator[](int index) const {
    if (index < 0 || index >= count()) outOfBounds(index);
    return lines_[index];
}

void SqlLines::set(int index, std::string line) {
    if (index < 0 || index >= count()) outOfBounds(index);
    lines_[index] = std::move(line);
}

void SqlLines::insert(int index, std::string line) {
    // Unlike the other index checks, this one allows index == count(), which appends.
    if (index < 0 || index > count()) outOfBounds(index);
    lines_.insert(lines_.begin() + index, std::move(line));
}

void SqlLines::remove(int index) {
    if (index < 0 || index >= count()) outOfBounds(index);
    lines_.erase(lines_.begin() + index);
}

// The last line gets a break too: the lines "a" and "b" give "a\r\nb\r\n", which setText splits
// into the same two lines.
std::string SqlLines::text() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Splits at each break and keeps empty lines between breaks: "a\r\n\nb" gives "a", "" and "b".
void SqlLines::setText(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    // Replaced last, so text may point into one of the current lines.
    lines_ = std::move(lines);
}

bool SClientDataSet::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "SQL.Strings") sql_.setLines(v.asStrings());
    else if (name == "Company") company_ = static_cast<int>(v.asInteger());
    else if (name == "SAuditFields") sAuditFields_ = v.asBool();
    else return TClientDataSet::readProperty(name, v, reader);
    return true;
}

}  // namespace data
