#pragma once
// Text helpers. Texts are UTF-8 inside the program; lengths, positions and sizes count
// characters (code points), never bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

// UTF-16 at the library boundary. Malformed input is replaced by U+FFFD, never rejected.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
std::string toUtf8(const char16_t* nulTerminated);  // a null pointer is the empty text

// The character at byte offset `at`, moving `at` past it; a malformed sequence gives U+FFFD and
// moves one byte.
char32_t nextChar(std::string_view text, std::size_t& at);
void appendUtf8(std::string& out, char32_t code);

std::size_t charCount(std::string_view text);
// The first `count` characters of the text (the whole text when shorter), never cutting a character.
std::string leftChars(std::string_view text, std::size_t count);
// `count` characters from the 1-based character position `index` (the platform's Copy).
std::string copyChars(std::string_view text, std::size_t index, std::size_t count);
// 1-based character position of the first `sub` in `text`, 0 when absent (the platform's Pos).
std::size_t pos(std::string_view sub, std::string_view text);

// Upper-cases the letters a to z only; accented letters and ñ stay as they are.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
bool sameText(std::string_view a, std::string_view b);  // equal ignoring the case of a-z

// Trimming removes blanks and control characters (code 32 and below) at the ends.
std::string trim(std::string_view text);
std::string trimLeft(std::string_view text);
std::string trimRight(std::string_view text);

// Every occurrence of `from`, found without regard to the case of a-z, replaced by `to`.
std::string replaceAllIgnoreCase(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// The platform's comma text: items separated by commas or blanks; an item holding a comma,
// a blank or a double quote is written in double quotes, with inner quotes doubled.
std::vector<std::string> commaTextToList(std::string_view text);
std::string listToCommaText(const std::vector<std::string>& items);

bool startsWith(std::string_view text, std::string_view prefix);

}  // namespace rtl
