/*
 * Covers number formatting by general form, by picture pattern and by % conversions, and the
 * parsing of integers and floats back from text. The tables feed values through rtl functions with
 * explicit settings, since the separators and currency text come from there. Formatting mistakes
 * raise EConvertError, while the try parsers return false and leave their output alone.
 */
#include "rtl/Format.h"

#include <gtest/gtest.h>

#include "support/ExpectThrowMsg.h"

#include <cmath>
#include <limits>
#include <vector>

#include "rtl/Exceptions.h"

namespace {

using rtl::Variant;


const rtl::FormatSettings peru = rtl::FormatSettings::forLocale("es_PE");
const rtl::FormatSettings spain = rtl::FormatSettings::forLocale("es_ES");

struct FloatCase {
    double value;
    const char* text;
};

// General form keeps 15 significant digits, which turns 0.1 + 0.2 into 0.3. Exponent form starts
// at 1e15 and at values below 0.0001, and negative zero loses its sign.
TEST(Format, floatToStrGeneralForm) {
    const std::vector<FloatCase> cases = {
        {30, "30"},         {15.5, "15.5"},       {0, "0"},
        {-2, "-2"},         {-0.0, "0"},          {0.1 + 0.2, "0.3"},
        {1e20, "1E20"},     {1.5e-7, "1.5E-7"},   {0.00001, "1E-5"},
        {0.0001, "0.0001"}, {1e15, "1E15"},       {999999999999999, "999999999999999"},
        {123456789.125, "123456789.125"},         {-1234.5678, "-1234.5678"},
        {2.0 / 3, "0.666666666666667"},           {std::numeric_limits<double>::infinity(), "INF"},
        {std::nan(""), "NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(rtl::floatToStr(c.value, peru), c.text) << c.value;
    EXPECT_EQ(rtl::floatToStr(15.5, spain), "15,5");
}

// A # prints nothing for a missing digit, so 0.5 under "#,##.00" has no leading zero, while
// surplus integer digits are still printed in full. The percent sign is a literal and does not
// scale. Sections are for positive, negative and zero values, chosen after rounding: -0.01 under
// "0.0" rounds to zero and takes the third. An empty negative section falls back to the first with
// a minus.
TEST(Format, formatFloatPatterns) {
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"#,##.00", 1234.5, "1,234.50"},
        {"#,##.00", 0.5, ".50"},
        {"#,##.00", 0, ".00"},
        {"#,##.00", -20, "-20.00"},
        {"#,##.00", 1234567.891, "1,234,567.89"},
        {"#,##.00", -0.001, ".00"},  // rounds to zero: no minus
        {"#,##.00", 0.005, ".01"},   // half away from zero
        {"#,##.00", 999.995, "1,000.00"},
        {"##.00%", 13, "13.00%"},
        {"##.00%", 0.75, ".75%"},
        {"#.00%", 0.75, ".75%"},
        {"DNI - 00000000", 42, "DNI - 00000042"},
        {"DNI - 00000000", 123456789, "DNI - 123456789"},
        {"DNI - 00000000", 0, "DNI - 00000000"},
        {"DNI - 00000000", 41.6, "DNI - 00000042"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1.5"},
        {"00-00", 1234, "12-34"},
        {"0.00E+00", 1234, "1.23E+03"},
        {"0.00e-00", 0.00123, "1.23e-03"},
        {"0.0E-0", 1234, "1.2E3"},
        {"\"N:\" 0 'u.'", 7, "N: 7 u."},
        {"0.0;(0.0)", -2.25, "(2.3)"},
        {"0.0;(0.0);\"cero\"", 0, "cero"},
        {"0.0;(0.0);\"cero\"", -0.01, "cero"},
        {"0.0;;\"cero\"", -1, "-1.0"},
        {"0;(0)", -0.2, "0"},
        {"", 15.5, "15.5"},
        {"#,##0", 1e20, "100,000,000,000,000,000,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(rtl::formatFloat(c.pattern, c.value, peru), c.text) << c.pattern << " " << c.value;
    EXPECT_EQ(rtl::formatFloat("#,##.00", 1234.5, spain), "1.234,50");
}

// Negative 32-bit integers print as their unsigned bit pattern under %u and %x. The precision of
// %e counts significant digits, so %.3e gives 1.23 and not 1.230. After an explicit index, a plain
// %s goes on from there: in "%1:s %0:s %s" index 0 is followed by index 1, giving b a b. Width and
// precision count characters rather than UTF-8 bytes, and * takes the width from the argument
// before the value.
TEST(Format, formatConversions) {
    struct Case {
        const char* pattern;
        std::vector<Variant> args;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"%2.2n", {Variant(1234.5)}, "1,234.50"},
        {"%n", {Variant(-1234567.0)}, "-1,234,567.00"},
        {"%d-%s", {Variant(5), Variant("x")}, "5-x"},
        {"%5d|%-5d|%.3d", {Variant(42), Variant(42), Variant(-7)}, "   42|42   |-007"},
        {"%u", {Variant(-1)}, "4294967295"},
        {"%x %.4x", {Variant(255), Variant(255)}, "FF 00FF"},
        {"%x", {Variant(-1)}, "FFFFFFFF"},
        {"%d", {Variant(std::int64_t{10000000000})}, "10000000000"},
        {"%f|%.1f|%.0f", {Variant(2.5), Variant(0.05), Variant(2.5)}, "2.50|0.1|3"},
        {"%e", {Variant(1234.5)}, "1.23450000000000E+003"},
        {"%.3e", {Variant(-0.000123)}, "-1.23E-004"},
        {"%g|%g", {Variant(0.5), Variant(1e20)}, "0.5|1E20"},
        {"%m", {Variant(-1234.5)}, "-S/ 1,234.50"},
        {"%m", {Variant(5.0)}, "S/ 5.00"},
        {"%1:s %0:s %s", {Variant("a"), Variant("b")}, "b a b"},
        {"%-6s|%6s|%.2s", {Variant("ñu"), Variant("ñu"), Variant("ñandú")}, "ñu    |    ñu|ña"},
        {"%*d", {Variant(4), Variant(7)}, "   7"},
        {"100%%", {}, "100%"},
        {"%p", {Variant(255)}, "000000FF"},
        {"sin nada", {}, "sin nada"},
    };
    for (const auto& c : cases) EXPECT_EQ(rtl::format(c.pattern, c.args, peru), c.text) << c.pattern;
}

// Argument types must match the conversion: an integer is not widened for %f nor turned into text
// for %s.
TEST(Format, formatErrors) {
    const std::vector<Variant> onlyFloat = {Variant(1.5)};
    EXPECT_THROW_MSG(rtl::format("%d", onlyFloat, peru), rtl::EConvertError,
                     "Format '%d' invalid or incompatible with argument");
    EXPECT_THROW_MSG(rtl::format("%s", std::vector<Variant>{Variant(1)}, peru), rtl::EConvertError,
                     "Format '%s' invalid or incompatible with argument");
    EXPECT_THROW_MSG(rtl::format("%f", std::vector<Variant>{Variant(1)}, peru), rtl::EConvertError,
                     "Format '%f' invalid or incompatible with argument");
    EXPECT_THROW_MSG(rtl::format("a %s and %s", std::vector<Variant>{Variant("x")}, peru), rtl::EConvertError,
                     "No argument for format 'a %s and %s'");
    EXPECT_THROW_MSG(rtl::format("%3:s", std::vector<Variant>{Variant("x")}, peru), rtl::EConvertError,
                     "No argument for format '%3:s'");
    // Covers patterns that end too early, an unknown letter, and a width too large for an integer.
    for (const char* bad : {"%", "%5", "%z", "%.", "%99999999999999999999d"})
        EXPECT_THROW(rtl::format(bad, onlyFloat, peru), rtl::EConvertError) << bad;
}

TEST(Format, strToInt) {
    // Hex digits are read as a 32-bit pattern, so $ffffffff is -1 and $100000000 is too long. A
    // minus may precede the $, giving -16 for -$10.
    const std::vector<std::pair<const char*, std::int32_t>> good = {
        {"0", 0}, {"42", 42}, {"-42", -42}, {"+7", 7}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"$FF", 255}, {"$ffffffff", -1}, {"-$10", -16},
    };
    for (const auto& [text, value] : good) EXPECT_EQ(rtl::strToInt(text), value) << text;
    // Surrounding blanks are refused here, whereas strToFloat accepts them.
    for (const char* bad : {"", " 1", "1 ", "abc", "1.5", "2147483648", "-2147483649", "$", "$100000000", "-", "1e3"}) {
        std::int32_t value = 99;
        EXPECT_FALSE(rtl::tryStrToInt(bad, value)) << bad;
        EXPECT_EQ(value, 99);
    }
    EXPECT_THROW_MSG(rtl::strToInt("abc"), rtl::EConvertError, "'abc' is not a valid integer value");
    EXPECT_THROW_MSG(rtl::strToInt(""), rtl::EConvertError, "'' is not a valid integer value");
    EXPECT_EQ(rtl::strToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(rtl::strToInt64("10000000000"), 10000000000);
    EXPECT_THROW_MSG(rtl::strToInt64("9223372036854775808"), rtl::EConvertError,
                     "'9223372036854775808' is not a valid integer value");
    EXPECT_EQ(rtl::intToStr(-12), "-12");
    std::int32_t value = 0;
    // Must come back as false without overflow, however many digits arrive.
    EXPECT_FALSE(rtl::tryStrToInt(std::string(100000, '9'), value));
}

TEST(Format, strToFloat) {
    // A result too small for a double is accepted as 0, as in 1e-400, while one too large, such as
    // 1e400, is refused.
    const std::vector<std::pair<const char*, double>> good = {
        {"1.5", 1.5}, {"-1.5", -1.5}, {"+2", 2}, {".5", 0.5}, {"5.", 5}, {" 3 ", 3},
        {"1E3", 1000}, {"1.5e-3", 0.0015}, {"1e-400", 0}, {"0", 0},
    };
    for (const auto& [text, value] : good) EXPECT_DOUBLE_EQ(rtl::strToFloat(text, peru), value) << text;
    EXPECT_DOUBLE_EQ(rtl::strToFloat("1,5", spain), 1.5);
    // "1,5" fails because the comma is the thousand separator under these settings and grouping is
    // not accepted on input. INF and NAN are refused as well, although floatToStr writes them.
    for (const char* bad : {"", ".", "x", "1,5", "1.2.3", "1e", "1e+", "INF", "NAN", "1e400", "- 1", "0x10"}) {
        double value = 99;
        EXPECT_FALSE(rtl::tryStrToFloat(bad, value, peru)) << bad;
        EXPECT_EQ(value, 99);
    }
    EXPECT_THROW_MSG(rtl::strToFloat("x", peru), rtl::EConvertError, "'x' is not a valid floating point value");
    double value = 0;
    EXPECT_FALSE(rtl::tryStrToFloat(std::string(100000, '9'), value, peru));
    EXPECT_TRUE(rtl::tryStrToFloat("0." + std::string(100000, '0') + "1", value, peru));
    EXPECT_EQ(value, 0);
    // 300 digits make about 1.1e299, still below the largest double of about 1.8e308, so length
    // alone is no reason to refuse.
    EXPECT_TRUE(rtl::tryStrToFloat(std::string(300, '1'), value, peru));
}

TEST(Format, roundTripThroughText) {
    for (double value : {0.1, -1234.5678, 1e20, 1.5e-7, 123456789012345.0, 0.3}) {
        const double back = rtl::strToFloat(rtl::floatToStr(value, peru), peru);
        // The text holds 15 significant digits and a double can need 17, so the comparison allows
        // a relative error of 1e-14 instead of asking for equality.
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
    }
}

}  // namespace
