/*
 * Checks the text helpers on UTF-8 strings: conversion to and from UTF-16, character positions,
 * case, trimming, replacement and the comma-text list format. Positions and sizes count
 * characters, not bytes, so the samples use accented letters, which take two bytes each in UTF-8.
 * The two comma-text functions are also run back to back, since what one writes the other must
 * read unchanged.
 */
#include "rtl/Text.h"

#include <gtest/gtest.h>

namespace {

using Items = std::vector<std::string>;

TEST(Text, utf16RoundTripAndMalformedInput) {
    const std::string text = "ñandú € 𝄞";
    EXPECT_EQ(rtl::toUtf8(rtl::toUtf16(text)), text);
    // The symbol lies above U+FFFF, so UTF-16 needs a surrogate pair for it.
    EXPECT_EQ(rtl::toUtf16("𝄞").size(), 2u);
    // A stray continuation byte, a truncated sequence, an overlong form and a lone surrogate.
    EXPECT_EQ(rtl::toUtf16("a\x80z"), u"a\uFFFDz");
    EXPECT_EQ(rtl::toUtf16("a\xC3"), u"a\uFFFD");
    EXPECT_EQ(rtl::toUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    // An encoded surrogate is not valid UTF-8, and its three bytes are replaced one by one.
    EXPECT_EQ(rtl::toUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(rtl::toUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(rtl::toUtf8(static_cast<const char16_t*>(nullptr)), "");
}

TEST(Text, positionsAndSizesCountCharacters) {
    EXPECT_EQ(rtl::charCount("ñandú"), 5u);
    EXPECT_EQ(rtl::charCount(""), 0u);
    EXPECT_EQ(rtl::leftChars("ñandú", 2), "ña");
    EXPECT_EQ(rtl::leftChars("ñandú", 99), "ñandú");
    // Positions start at 1, so 4 is the "d"; a start of 0 gives the same as 1, and one past the
    // end gives an empty string.
    EXPECT_EQ(rtl::copyChars("ñandú", 4, 2), "dú");
    EXPECT_EQ(rtl::copyChars("ñandú", 0, 2), "ña");
    EXPECT_EQ(rtl::copyChars("ñandú", 9, 2), "");
    EXPECT_EQ(rtl::pos("dú", "ñandú"), 4u);
    EXPECT_EQ(rtl::pos("x", "ñandú"), 0u);
    // Zero means not found, and an empty search text counts as not found too.
    EXPECT_EQ(rtl::pos("", "ñandú"), 0u);
}

TEST(Text, caseFoldingTouchesAsciiLettersOnly) {
    EXPECT_EQ(rtl::upperCase("ñandú"), "ñANDú");
    EXPECT_EQ(rtl::lowerCase("ÑANDÚ Ab"), "ÑandÚ ab");
    EXPECT_TRUE(rtl::sameText("Nm_Acumu", "NM_ACUMU"));
    EXPECT_FALSE(rtl::sameText("ñ", "Ñ"));
    EXPECT_FALSE(rtl::sameText("ab", "abc"));
}

TEST(Text, trimRemovesBlanksAndControlCharacters) {
    EXPECT_EQ(rtl::trim(" \t\r\n a b \x01"), "a b");
    EXPECT_EQ(rtl::trimLeft("  a "), "a ");
    EXPECT_EQ(rtl::trimRight("  a "), "  a");
    EXPECT_EQ(rtl::trim("   "), "");
}

TEST(Text, replaceEveryOccurrence) {
    EXPECT_EQ(rtl::replaceAllIgnoreCase("from NM_acumu x join nm_ACUMU", "NM_ACUMU", "NM_PRENO"),
              "from NM_PRENO x join NM_PRENO");
    EXPECT_EQ(rtl::replaceAll("aXa xa", "a", "bb"), "bbXbb xbb");
    // Replaced text is not scanned again: the first "aa" becomes "a", the last "a" is copied, and
    // the result is "aa" rather than "a".
    EXPECT_EQ(rtl::replaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(rtl::replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(rtl::replaceAllIgnoreCase("ÑaÑ", "ñ", "n"), "ÑaÑ");
}

TEST(Text, commaTextToList) {
    // Blanks separate items just as commas do, a trailing comma adds an empty last item, and an
    // unclosed quote runs to the end of the text.
    const std::vector<std::pair<std::string, Items>> cases = {
        {"1,2, 3", {"1", "2", "3"}},
        {"a b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"  a  ,  b  ", {"a", "b"}},
        {"\"Empresa, S.A.\",\"Dos \"\"D\"\"\"", {"Empresa, S.A.", "Dos \"D\""}},
        {"\"sin cierre", {"sin cierre"}},
        {"", {}},
        {"   ", {}},
        {"\"\"", {""}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(rtl::commaTextToList(text), expected) << text;
}

TEST(Text, listToCommaTextQuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(rtl::listToCommaText({"01", "Empresa, S.A.", "Dos \"D\"", "", "x y"}),
              "01,\"Empresa, S.A.\",\"Dos \"\"D\"\"\",,\"x y\"");
    EXPECT_EQ(rtl::listToCommaText({}), "");
    // A single empty item has to be quoted, because an empty text reads back as a list without
    // items.
    EXPECT_EQ(rtl::listToCommaText({""}), "\"\"");
    for (const Items& items : {Items{"a", "", "b"}, Items{""}, Items{"a b", "c,d", "\"", "ñ"}})
        EXPECT_EQ(rtl::commaTextToList(rtl::listToCommaText(items)), items);
}

TEST(Text, startsWith) {
    EXPECT_TRUE(rtl::startsWith("AND x", "AND"));
    EXPECT_TRUE(rtl::startsWith("x", ""));
    EXPECT_FALSE(rtl::startsWith("AN", "AND"));
}

}  // namespace
