/*
 * Turns definition text into a tree of DefObject values by recursive descent, and reads typed
 * values out of that tree. parseDefinition runs one Parser through parseRoot; parseObject calls
 * itself for nested objects and parseProperty for the rest, and parseProperty hands what follows
 * the equals sign to parseValue. The parsing methods share one cursor and one line counter that
 * move together, and code that looks ahead has to put both back. Malformed text and reads of the
 * wrong kind end in rtl::EReadError, so a caller gets a whole tree or an exception.
 */
#include "ui/Definition.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace ui {
namespace {

// Takes the line from the value, because the parser and its counter are gone by the time a typed
// read fails.
[[noreturn]] void invalid(const DefValue& v) {
    throw rtl::EReadError("Invalid property value (line " + std::to_string(v.line) + ")");
}

// Good for one pass over one text: nothing resets the cursor, and a throw leaves it where the
// error was found.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Accepts exactly one object. Blanks and // comments may surround it, but a second root object
    // is refused rather than dropped.
    DefObject parseRoot() {
        skipBlanks();
        DefObject root = parseObject();
        skipBlanks();
        if (pos_ < text_.size()) fail("text after the end of the definition");
        return root;
    }

private:
    // Objects, lists and collections nest by recursion; a definition nested deeper than any
    // form needs is refused before the stack runs out.
    static constexpr int kMaxDepth = 200;
    // Holds one level for as long as it lives, so a return or an exception gives the level back.
    // parseObject and parseValue share the count: a list in a property of the root object is at
    // level 2 and its items are at level 3.
    class Nesting {
    public:
        explicit Nesting(Parser& parser) : parser_(parser) {
            // The increment comes before the test, so level 200 is accepted and level 201 fails.
            if (++parser_.depth_ > kMaxDepth)
                parser_.fail("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        }
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    [[noreturn]] void fail(const std::string& what) const {
        throw rtl::EReadError("Error in definition, line " + std::to_string(line_) + ": " + what);
    }

    // The only place that counts lines. The other scanning code stops at a newline or refuses it,
    // which keeps line_ right; new code that steps over a newline itself would break the error
    // messages.
    void skipBlanks() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    // The cast is needed because the <cctype> functions are undefined for negative values, which
    // bytes of UTF-8 letters have where char is signed.
    static bool identStart(char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
    }
    static bool identChar(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    }

    // Skips blanks even when the answer is no, but leaves the character itself for the caller to
    // consume.
    bool peek(char c) {
        skipBlanks();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    void expect(char c) {
        skipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != c) fail(std::string("'") + c + "' expected");
        ++pos_;
    }

    // An identifier, possibly dotted ("Font.Style", "DtmNmTavix.QryNmContr").
    std::string dottedIdent() {
        skipBlanks();
        if (pos_ >= text_.size() || !identStart(text_[pos_])) fail("identifier expected");
        std::size_t start = pos_;
        // A dot belongs to the name only when a letter or underscore follows it, so "Font.Style"
        // is read whole while "Font.1" stops before the dot.
        while (pos_ < text_.size() &&
               (identChar(text_[pos_]) ||
                (text_[pos_] == '.' && pos_ + 1 < text_.size() && identStart(text_[pos_ + 1]))))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    // Matches without regard to case and moves past the word only on success; the blanks before it
    // are skipped either way.
    bool keyword(std::string_view word) {
        skipBlanks();
        std::size_t end = pos_ + word.size();
        if (end > text_.size()) return false;
        if (!rtl::sameText(text_.substr(pos_, word.size()), word)) return false;
        // Requires the word to end here, so a property called "EndDate" is not taken for "end".
        if (end < text_.size() && identChar(text_[end])) return false;
        pos_ = end;
        return true;
    }

    DefObject parseObject() {
        Nesting nesting(*this);
        DefObject obj;
        // Both callers have skipped blanks already, so this is the line of the opening keyword.
        obj.line = line_;
        if (keyword("inherited"))
            obj.inherited = true;
        else if (!keyword("object"))
            fail("'object' or 'inherited' expected");
        obj.name = dottedIdent();
        expect(':');
        obj.className = dottedIdent();
        for (;;) {
            skipBlanks();
            // Has to come before a property is tried, or the closing word would be read as a
            // property name.
            if (keyword("end")) break;
            if (pos_ >= text_.size()) fail("'end' expected for " + obj.name);
            // The nested parseObject reads the opening keyword itself, so this look-ahead is
            // undone before the call.
            std::size_t save = pos_;
            int saveLine = line_;
            if (keyword("object") || keyword("inherited")) {
                pos_ = save;
                line_ = saveLine;
                obj.children.push_back(parseObject());
            } else {
                obj.properties.push_back(parseProperty());
            }
        }
        return obj;
    }

    DefProperty parseProperty() {
        DefProperty p;
        p.line = line_;
        p.name = dottedIdent();
        expect('=');
        p.value.push_back(parseValue());
        return p;
    }

    // Picks the kind from the first character alone and leaves the cursor just after the value.
    // Only the fields of that kind are filled and the others keep their defaults, which is why the
    // typed reads check the kind first.
    DefValue parseValue() {
        Nesting nesting(*this);
        skipBlanks();
        DefValue v;
        v.line = line_;
        if (pos_ >= text_.size()) fail("value expected");
        char c = text_[pos_];
        if (c == '\'' || c == '#') {
            v.kind = DefValue::Kind::String;
            v.text = parseString();
        } else if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) {
            parseNumber(v);
        } else if (c == '$') {
            ++pos_;
            std::size_t start = pos_;
            while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
            if (start == pos_) fail("hexadecimal digits expected");
            v.kind = DefValue::Kind::Integer;
            // Read as unsigned and then reinterpreted, so all 64 bits can be written:
            // $FFFFFFFFFFFFFFFF becomes -1, while $80000005 stays positive at 2147483653.
            v.integer = static_cast<std::int64_t>(
                std::strtoull(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr, 16));
        } else if (c == '[') {
            ++pos_;
            v.kind = DefValue::Kind::Set;
            // An empty set is valid. After a comma another name is required, so "[akLeft,]" fails
            // in dottedIdent.
            if (!peek(']')) {
                for (;;) {
                    v.names.push_back(dottedIdent());
                    if (peek(',')) {
                        ++pos_;
                        continue;
                    }
                    break;
                }
            }
            expect(']');
        } else if (c == '(') {
            ++pos_;
            v.kind = DefValue::Kind::List;
            // Items are separated by blanks alone. peek is also false at the end of the text,
            // hence the check inside the loop.
            while (!peek(')')) {
                if (pos_ >= text_.size()) fail("')' expected");
                v.list.push_back(parseValue());
            }
            expect(')');
        } else if (c == '<') {
            ++pos_;
            v.kind = DefValue::Kind::Collection;
            while (!peek('>')) {
                if (!keyword("item")) fail("'item' expected");
                std::vector<DefProperty> item;
                // An item is a bare run of properties closed by its own "end"; one without
                // properties is stored as an empty vector.
                while (!keyword("end")) {
                    if (pos_ >= text_.size()) fail("'end' expected for item");
                    item.push_back(parseProperty());
                }
                v.items.push_back(std::move(item));
            }
            expect('>');
        } else if (c == '{') {
            ++pos_;
            v.kind = DefValue::Kind::Binary;
            std::string hex;
            // peek skips blanks between digits, so the data may run over many lines, and even the
            // two digits of one byte may be split.
            while (!peek('}')) {
                if (pos_ >= text_.size()) fail("'}' expected");
                char h = text_[pos_++];
                if (!std::isxdigit(static_cast<unsigned char>(h))) fail("hexadecimal digits expected");
                hex += h;
            }
            expect('}');
            // Each byte takes two digits: "0D0A" gives the bytes 13 and 10.
            if (hex.size() % 2) fail("odd number of hexadecimal digits");
            for (std::size_t i = 0; i < hex.size(); i += 2)
                v.text += static_cast<char>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16));
        } else if (identStart(c)) {
            v.kind = DefValue::Kind::Ident;
            v.text = dottedIdent();
        } else {
            fail(std::string("unexpected character '") + c + "'");
        }
        return v;
    }

    // Gathers the characters a number may contain and lets the C library judge them. "1.2.3" is
    // gathered whole, strtod stops at the second dot, and the last check refuses it.
    void parseNumber(DefValue& v) {
        std::size_t start = pos_;
        if (text_[pos_] == '-' || text_[pos_] == '+') ++pos_;
        bool isFloat = false;
        while (pos_ < text_.size()) {
            char d = text_[pos_];
            if (std::isdigit(static_cast<unsigned char>(d))) {
                ++pos_;
            } else if (d == '.' || d == 'e' || d == 'E') {
                // A dot or an exponent makes the value a Float even when it is whole: 1e3 is the
                // Float 1000, which asInteger refuses.
                isFloat = true;
                ++pos_;
                if ((d == 'e' || d == 'E') && pos_ < text_.size() &&
                    (text_[pos_] == '-' || text_[pos_] == '+'))
                    ++pos_;
            } else {
                break;
            }
        }
        std::string number(text_.substr(start, pos_ - start));
        char* end = nullptr;
        if (isFloat) {
            v.kind = DefValue::Kind::Float;
            v.number = std::strtod(number.c_str(), &end);
        } else {
            v.kind = DefValue::Kind::Integer;
            // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE
            // would make a good number fail.
            errno = 0;
            v.integer = std::strtoll(number.c_str(), &end, 10);
            if (errno == ERANGE) fail("number out of range: " + number);
        }
        // Also catches a lone sign: nothing is converted and end still points at the sign.
        if (!end || *end != '\0') fail("invalid number " + number);
    }

    // 'text' with '' for a quote, #nnn character codes, and '+' joining pieces.
    std::string parseString() {
        std::string out;
        for (;;) {
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == '\'') {
                ++pos_;
                for (;;) {
                    // A string may not cross a line, so the error names the line on which the
                    // quote was opened.
                    if (pos_ >= text_.size() || text_[pos_] == '\n') fail("unterminated string");
                    char ch = text_[pos_++];
                    if (ch == '\'') {
                        if (pos_ < text_.size() && text_[pos_] == '\'') {
                            out += '\'';
                            ++pos_;
                            continue;
                        }
                        break;
                    }
                    out += ch;
                }
            } else if (pos_ < text_.size() && text_[pos_] == '#') {
                ++pos_;
                std::size_t start = pos_;
                while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
                // Seven digits are enough for 1114111, the highest code allowed below, and keep
                // the value within a 32-bit long.
                if (start == pos_ || pos_ - start > 7) fail("character code expected");
                long code = std::strtol(std::string(text_.substr(start, pos_ - start)).c_str(), nullptr, 10);
                if (code > 0x10FFFF) fail("character code out of range");
                std::u16string u;
                if (code > 0xFFFF) {
                    // Codes above 0xFFFF need a surrogate pair. For #128512 the rest is 0xF600,
                    // which gives 0xD83D and 0xDE00.
                    code -= 0x10000;
                    u += static_cast<char16_t>(0xD800 + (code >> 10));
                    u += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
                } else {
                    u += static_cast<char16_t>(code);
                }
                out += rtl::toUtf8(u);
            } else {
                break;
            }
            // Pieces follow each other directly ('a'#13'b') or are joined by '+'.
            std::size_t save = pos_;
            int saveLine = line_;
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == '+') {
                ++pos_;
                continue;
            }
            // Without a '+' the blanks are given back, so only a piece touching the last one is
            // joined. Two quoted strings on separate lines of a list therefore stay two items.
            pos_ = save;
            line_ = saveLine;
            if (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) continue;
            break;
        }
        return out;
    }

    // A view, so the caller's text must outlive the parser; the resulting tree holds its own
    // copies.
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int depth_ = 0;
};

}  // namespace

std::int64_t DefValue::asInteger() const {
    if (kind != Kind::Integer) invalid(*this);
    return integer;
}

double DefValue::asFloat() const {
    if (kind == Kind::Integer) return static_cast<double>(integer);
    if (kind != Kind::Float) invalid(*this);
    return number;
}

const std::string& DefValue::asString() const {
    if (kind != Kind::String) invalid(*this);
    return text;
}

const std::string& DefValue::asIdent() const {
    if (kind != Kind::Ident) invalid(*this);
    return text;
}

// Case does not matter, and an identifier other than these two raises just as another kind does.
bool DefValue::asBool() const {
    if (kind == Kind::Ident) {
        if (rtl::sameText(text, "True")) return true;
        if (rtl::sameText(text, "False")) return false;
    }
    invalid(*this);
}

// An item that is not a string raises with its own line, not that of the list.
std::vector<std::string> DefValue::asStrings() const {
    if (kind != Kind::List) invalid(*this);
    std::vector<std::string> out;
    for (const auto& item : list) out.push_back(item.asString());
    return out;
}

const std::vector<std::string>& DefValue::asSet() const {
    if (kind != Kind::Set) invalid(*this);
    return names;
}

DefObject parseDefinition(std::string_view text) {
    return Parser(text).parseRoot();
}

}  // namespace ui
