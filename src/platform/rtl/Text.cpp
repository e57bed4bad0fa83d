/*
 * Converts between UTF-8 and UTF-16, cuts and counts text by characters, and handles case folding,
 * trimming, replacing and comma text. Whatever walks UTF-8 by characters goes through decodeAt, so
 * counting, cutting and converting agree on where a character starts and that a malformed byte is
 * one character. Folding, trimming and comma text work byte by byte instead; they look only for
 * codes below 128, which UTF-8 never uses inside a longer character. No function keeps state
 * between calls.
 */
#include "rtl/Text.h"

#include <algorithm>

namespace rtl {

namespace {

constexpr char32_t replacementChar = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at `at`. A malformed sequence (bad lead byte, missing continuation,
// overlong form, surrogate, beyond U+10FFFF) yields U+FFFD and consumes one byte, so that
// the next well-formed character is not swallowed.
char32_t decodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    // `at` must lie inside the text; the callers test this before each call.
    const auto lead = static_cast<unsigned char>(text[at]);
    // Stays 1 on every early return below, which is how a malformed sequence consumes a single
    // byte.
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t need = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    // The leading one bits of the first byte tell how many continuation bytes follow. `minimum` is
    // the smallest code that needs this length: C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    if ((lead & 0xE0) == 0xC0) {
        need = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
        return replacementChar;
    }
    // at + need is the index of the last byte required, so reaching the size means the sequence is
    // cut off.
    if (at + need >= text.size()) return replacementChar;
    for (std::size_t i = 1; i <= need; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) return replacementChar;
        // Each continuation byte adds six bits: for "ñ", C3 B1, the code goes from 3 to (3 << 6) |
        // 0x31 = 0xF1.
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return replacementChar;
    length = need + 1;
    return code;
}

// Byte length of the character at `at`; a malformed byte counts as a character of its own.
std::size_t charLengthAt(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    decodeAt(text, at, length);
    return length;
}

// Byte offset of the character `count` characters from the start (the end when shorter).
std::size_t byteOffsetOfChar(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    while (count > 0 && at < text.size()) {
        at += charLengthAt(text, at);
        --count;
    }
    return at;
}

// Unlike the C library's toupper, this does not depend on the locale, and it leaves bytes of 128
// and above alone.
char foldUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char foldLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The cast keeps the bytes of accented letters, negative where char is signed, from counting as
// blanks.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Case folding touches a-z only, so folded texts keep their byte offsets; searching in the
// folded copies finds the offsets of the original.
std::string replaceIn(std::string_view text, std::string_view searchText, std::string_view searchFrom,
                      std::string_view to) {
    // An empty search text would match at every position without moving `at`, and the loop would
    // not end.
    if (searchFrom.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (true) {
        const std::size_t found = searchText.find(searchFrom, at);
        if (found == std::string_view::npos) break;
        // `found` is an offset in searchText but cuts `text`; this holds only while both have the
        // same length.
        out.append(text.substr(at, found - at));
        out.append(to);
        // The search resumes behind the match and never looks at inserted text, so replacing "a"
        // by "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
        at = found + searchFrom.size();
    }
    out.append(text.substr(at));
    return out;
}

// A character that ends an item of comma text. The text is read as the platform reads a
// null-terminated string, so a NUL ends it.
bool atEnd(std::string_view text, std::size_t at) { return at >= text.size() || text[at] == '\0'; }
bool isSkippedBlank(std::string_view text, std::size_t at) {
    return !atEnd(text, at) && isBlank(text[at]);
}

}  // namespace

// The code is not checked here; toUtf8 passes only valid characters, with lone surrogates already
// replaced. U+20AC takes the three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// `at` must be inside the text. It moves by at least one byte on each call, so a loop up to the
// text's size ends on malformed input too.
char32_t nextChar(std::string_view text, std::size_t& at) {
    std::size_t length = 1;
    char32_t code = decodeAt(text, at, length);
    at += length;
    return code;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a character of one to three bytes gives one unit, one of four bytes
    // gives two.
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::size_t length = 1;
        const char32_t code = decodeAt(utf8, at, length);
        at += length;
        if (code >= 0x10000) {
            // Beyond U+FFFF the 20 bits left after subtracting 0x10000 are split over two units:
            // U+1F600 leaves 0xF600, giving D83D and DE00.
            const char32_t v = code - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
                // The reverse of the split in toUtf16: ten bits from each half, plus 0x10000.
                const char32_t code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
                appendUtf8(out, code);
                ++i;
            } else {
                appendUtf8(out, replacementChar);
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            // A low half arriving here has no high half before it, since a proper pair is consumed
            // as a whole above.
            appendUtf8(out, replacementChar);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::string toUtf8(const char16_t* nulTerminated) {
    if (nulTerminated == nullptr) return {};
    // The explicit view selects the other overload; passing the pointer on would call this
    // function again.
    return toUtf8(std::u16string_view(nulTerminated));
}

std::size_t charCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += charLengthAt(text, at)) ++count;
    return count;
}

std::string leftChars(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, byteOffsetOfChar(text, count)));
}

std::string copyChars(std::string_view text, std::size_t index, std::size_t count) {
    // As the platform's Copy, a position before the first character means the first one.
    const std::size_t start = byteOffsetOfChar(text, index == 0 ? 0 : index - 1);
    // `start` is at most the text's size, so substr cannot throw and a position past the end gives
    // the empty text. For "señor", index 3 and count 2, two characters are skipped and "ño" is
    // returned.
    const std::string_view rest = text.substr(start);
    return std::string(rest.substr(0, byteOffsetOfChar(rest, count)));
}

std::size_t pos(std::string_view sub, std::string_view text) {
    if (sub.empty()) return 0;
    const std::size_t found = text.find(sub);
    if (found == std::string_view::npos) return 0;
    // The byte offset is turned into a character position: in "señor" the "o" is at byte 4, behind
    // three characters, so the result is 4.
    return charCount(text.substr(0, found)) + 1;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), foldUpper);
    return out;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), foldLower);
    return out;
}

bool sameText(std::string_view a, std::string_view b) {
    // Folding never changes a text's length, so differing sizes settle the question, and
    // std::equal needs `b` to be no shorter than `a`.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldUpper(x) == foldUpper(y); });
}

std::string trim(std::string_view text) { return trimRight(trimLeft(text)); }

std::string trimLeft(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    return std::string(text.substr(start));
}

std::string trimRight(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1])) --end;
    return std::string(text.substr(0, end));
}

std::string replaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to) {
    // Only the search runs on folded copies; the parts between matches are taken from `text` and
    // keep their case.
    const std::string foldedText = upperCase(text);
    const std::string foldedFrom = upperCase(from);
    return replaceIn(text, foldedText, foldedFrom, to);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return replaceIn(text, text, from, to);
}

// For example, a "b ""c""", d reads as the three items a, b "c" and d. Blanks separate items as
// commas do, and blanks around a comma add no item of their own.
std::vector<std::string> commaTextToList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t at = 0;
    while (isSkippedBlank(text, at)) ++at;
    while (!atEnd(text, at)) {
        std::string item;
        if (text[at] == '"') {
            // A quoted item runs to the closing quote; a doubled quote inside is one quote.
            ++at;
            // Without a closing quote the item takes everything up to the end or a NUL.
            while (!atEnd(text, at)) {
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        item += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                item += text[at++];
            }
        } else {
            // A quote in the middle of an unquoted item is ordinary text. At a comma the item
            // comes out empty, so "a,,b" gives three items.
            const std::size_t start = at;
            while (!atEnd(text, at) && !isBlank(text[at]) && text[at] != ',') ++at;
            item.assign(text.substr(start, at - start));
        }
        items.push_back(std::move(item));
        while (isSkippedBlank(text, at)) ++at;
        if (!atEnd(text, at) && text[at] == ',') {
            // A comma that ends the text still closes an (empty) item after it.
            if (atEnd(text, at + 1)) items.emplace_back();
            do {
                ++at;
            } while (isSkippedBlank(text, at));
        }
    }
    return items;
}

std::string listToCommaText(const std::vector<std::string>& items) {
    // A single empty item must still read back as one item.
    if (items.size() == 1 && items.front().empty()) return "\"\"";
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (i > 0) out += ',';
        // An empty item needs no quotes in a longer list: "a" and an empty item give "a,", which
        // reads back as two. NUL does not call for quotes, since commaTextToList stops at it
        // inside quotes too.
        const bool needsQuotes = std::any_of(item.begin(), item.end(), [](char c) {
            return c != '\0' && (isBlank(c) || c == '"' || c == ',');
        });
        if (!needsQuotes) {
            out += item;
            continue;
        }
        out += '"';
        for (char c : item) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace rtl
