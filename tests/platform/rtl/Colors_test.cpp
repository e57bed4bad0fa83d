/*
 * Checks the conversions between a 32-bit colour value and its text, and from system colours to
 * plain RGB. The tables pair a value with a text, and the loops run each pair through
 * colorToString, stringToColor or both. Plain colours keep red in the lowest byte, so 0x000000FF
 * is red, while system colours carry 0xFF in the top byte and an index below it.
 */
#include "rtl/Colors.h"

#include <gtest/gtest.h>

namespace {

using namespace rtl;

// System indexes have names from 0x00 to 0x18; 0xFF000019 is the first past the end and falls back
// to hex. A top byte of 0x80 does not mark a system colour here, so 0x80000005 stays $80000005
// instead of becoming clWindow.
TEST(Colors, namesEveryStandardColourAndWritesOthersInHex) {
    struct Case {
        Color color;
        const char* text;
    } cases[] = {
        {clBlack, "clBlack"},         {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},         {clOlive, "clOlive"},
        {clNavy, "clNavy"},           {clPurple, "clPurple"},
        {clTeal, "clTeal"},           {clGray, "clGray"},
        {clSilver, "clSilver"},       {clRed, "clRed"},
        {clLime, "clLime"},           {clYellow, "clYellow"},
        {clBlue, "clBlue"},           {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},           {clWhite, "clWhite"},
        {Color(0xFF000000u), "clScrollBar"},
        {Color(0xFF000001u), "clBackground"},
        {Color(0xFF000002u), "clActiveCaption"},
        {Color(0xFF000003u), "clInactiveCaption"},
        {Color(0xFF000004u), "clMenu"},
        {Color(0xFF000005u), "clWindow"},
        {Color(0xFF000006u), "clWindowFrame"},
        {Color(0xFF000007u), "clMenuText"},
        {Color(0xFF000008u), "clWindowText"},
        {Color(0xFF000009u), "clCaptionText"},
        {Color(0xFF00000Au), "clActiveBorder"},
        {Color(0xFF00000Bu), "clInactiveBorder"},
        {Color(0xFF00000Cu), "clAppWorkSpace"},
        {Color(0xFF00000Du), "clHighlight"},
        {Color(0xFF00000Eu), "clHighlightText"},
        {Color(0xFF00000Fu), "clBtnFace"},
        {Color(0xFF000010u), "clBtnShadow"},
        {Color(0xFF000011u), "clGrayText"},
        {Color(0xFF000012u), "clBtnText"},
        {Color(0xFF000013u), "clInactiveCaptionText"},
        {Color(0xFF000014u), "clBtnHighlight"},
        {Color(0xFF000015u), "cl3DDkShadow"},
        {Color(0xFF000016u), "cl3DLight"},
        {Color(0xFF000017u), "clInfoText"},
        {Color(0xFF000018u), "clInfoBk"},
        {clNone, "clNone"},           {clDefault, "clDefault"},
            {0x00E9E9E9, "$00E9E9E9"},
        {0x0006FFFF, "$0006FFFF"},    {Color(0xFF000019u), "$FF000019"},
        {Color(0x80000005u), "$80000005"}, {1, "$00000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colorToString(c.color), c.text);
        EXPECT_EQ(stringToColor(c.text), c.color) << c.text;
    }
}

// Hex may fill 32 bits, but decimal must fit a signed 32-bit integer: -16777201 is 0xFF00000F and
// so clBtnFace, while 2147483648 gives nullopt.
TEST(Colors, readsNamesInAnyCaseAndNumbers) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    } cases[] = {
        {"CLWHITE", clWhite},
        {" clbtnface ", clBtnFace},
        {"$e9e9e9", 0x00E9E9E9},
        {"$FF00000F", clBtnFace},
        {"0x0000FF", clRed},
        {"255", clRed},
        {"-16777201", clBtnFace},
        {"-2147483648", Color(0x80000000u)},
        {"2147483648", std::nullopt},
        {"$123456789", std::nullopt},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"clRosa", std::nullopt},
        {"12abc", std::nullopt},
        {"$-1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(stringToColor(c.text), c.color) << c.text;
}

TEST(Colors, systemColoursHaveAFixedPalette) {
    EXPECT_EQ(colorToRgb(clBtnFace), 0x00F0F0F0);
    EXPECT_EQ(colorToRgb(clInfoBk), 0x00E1FFFF);
    EXPECT_EQ(colorToRgb(clWindowText), 0);
    EXPECT_EQ(colorToRgb(clWindow), 0x00FFFFFF);
    // Read from the top: blue D7, green 78, red 00.
    EXPECT_EQ(colorToRgb(clHighlight), 0x00D77800);
    EXPECT_EQ(colorToRgb(clHighlightText), 0x00FFFFFF);
    EXPECT_EQ(colorToRgb(clBtnShadow), rgb(160, 160, 160));
    // Index 0xFF lies past the named system colours and resolves to black.
    EXPECT_EQ(colorToRgb(Color(0xFF0000FFu)), 0);
    EXPECT_EQ(colorToRgb(0x00E9E9E9), 0x00E9E9E9);
    // clNone passes through unchanged, so the result is not an RGB value in this case.
    EXPECT_EQ(colorToRgb(clNone), clNone);
}

}  // namespace
