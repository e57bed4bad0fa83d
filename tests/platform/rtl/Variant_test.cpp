/*
 * Checks the variant value: its type codes, its conversions to numbers, text and booleans, its
 * equality across types and its arrays. A conversion either yields a value under fixed rounding
 * and truncation rules or raises an error that names the source and target types. Comparison, by
 * contrast, answers false for values that cannot be converted. Arrays have inclusive bounds and
 * are copied with the variant that holds them.
 */
#include "rtl/Variant.h"

#include <gtest/gtest.h>

#include "support/ExpectThrowMsg.h"

#include <cmath>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"

namespace {

using rtl::Variant;
using rtl::VarType;


// The process-wide settings are shared; tests that read them pin them and restore them.
class PinnedSettings {
public:
    // The old settings are saved in the initializer, before the body overwrites them. The
    // destructor puts them back even when a failed assertion leaves the test early.
    explicit PinnedSettings(const char* locale) : saved_(rtl::formatSettings()) {
        rtl::formatSettings() = rtl::FormatSettings::forLocale(locale);
    }
    ~PinnedSettings() { rtl::formatSettings() = saved_; }

private:
    rtl::FormatSettings saved_;
};

TEST(Variant, typeCodes) {
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant::null().type(), VarType::Null);
    EXPECT_EQ(Variant::smallint(2).type(), VarType::Smallint);
    EXPECT_EQ(Variant(3).type(), VarType::Integer);
    EXPECT_EQ(Variant(std::int64_t{3}).type(), VarType::Int64);
    EXPECT_EQ(Variant::single(1.5f).type(), VarType::Single);
    EXPECT_EQ(Variant(1.5).type(), VarType::Double);
    EXPECT_EQ(Variant::currency(1.5).type(), VarType::Currency);
    EXPECT_EQ(Variant::date(1).type(), VarType::Date);
    EXPECT_EQ(Variant::oleStr("x").type(), VarType::OleStr);
    EXPECT_EQ(Variant(true).type(), VarType::Boolean);
    EXPECT_EQ(Variant("x").type(), VarType::UString);
    EXPECT_EQ(Variant(std::string("x")).type(), VarType::UString);
    EXPECT_EQ(Variant(std::string_view("x")).type(), VarType::UString);
    EXPECT_EQ(Variant(rtl::VarArray(0, 1)).type(), VarType::Array);
    // The code is compared as a number, so renumbering the enumeration fails here even if the
    // names still match.
    EXPECT_EQ(static_cast<int>(Variant::integer(VarType::UInt64, 7).type()), 21);
    // The integer factory takes integer types only; the error names Int64 as the source because
    // that is how the value comes in.
    EXPECT_THROW_MSG(Variant::integer(VarType::Double, 1), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (Int64) into type (Double)");
}

TEST(Variant, toIntRoundsHalfToEven) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and numbers held as text
    // or currency follow the same rule. True converts to -1, not 1.
    const std::vector<std::pair<Variant, std::int32_t>> cases = {
        {Variant(), 0},          {Variant(2.5), 2},        {Variant(3.5), 4},
        {Variant(-2.5), -2},     {Variant(2.6), 3},        {Variant(true), -1},
        {Variant(false), 0},     {Variant("42"), 42},      {Variant("-7"), -7},
        {Variant("2.5"), 2},     {Variant("3.5"), 4},      {Variant::currency(1.5), 2},
        {Variant::date(43770.75), 43771},
        {Variant::integer(VarType::Int64, 0x100000005LL), 5},  // the low 32 bits
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value.toInt(), expected) << value.toText();
}

TEST(Variant, toSmallintKeepsTheLow16Bits) {
    // 70000 - 65536 = 4464, while 65535 has all 16 bits set and therefore reads as -1. Integers
    // out of range wrap here without an error.
    EXPECT_EQ(Variant(70000).toSmallint(), 4464);
    EXPECT_EQ(Variant(65535).toSmallint(), -1);
    EXPECT_EQ(Variant(-5).toSmallint(), -5);
}

TEST(Variant, castErrorsNameBothTypes) {
    EXPECT_THROW_MSG(Variant("abc").toInt(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (UnicodeString) into type (Integer)");
    EXPECT_THROW_MSG(Variant::null().toInt(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (Null) into type (Integer)");
    EXPECT_THROW_MSG(Variant::oleStr("x").toDouble(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (OleStr) into type (Double)");
    EXPECT_THROW_MSG(Variant::null().toString(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (Null) into type (UnicodeString)");
    // Unlike a wide integer, which is cut to its low bits, a floating-point value outside the
    // target's range raises an error, and so does NaN.
    EXPECT_THROW_MSG(Variant(1e300).toInt(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (Double) into type (Integer)");
    EXPECT_THROW_MSG(Variant(std::nan("")).toInt64(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (Double) into type (Int64)");
    EXPECT_THROW_MSG(Variant(1).array(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (Integer) into type (Array)");
    // The conversion error is a conversion error of the platform.
    EXPECT_THROW(Variant("x").toInt(), rtl::EConvertError);
}

TEST(Variant, toTextAndToDouble) {
    // The date texts below depend on the process-wide format, here day, month, year.
    PinnedSettings settings("es_PE");
    EXPECT_EQ(Variant().toString(), "");
    EXPECT_EQ(Variant::null().toText(), "");
    EXPECT_EQ(Variant(5).toText(), "5");
    EXPECT_EQ(Variant(true).toText(), "True");
    EXPECT_EQ(Variant(false).toText(), "False");
    EXPECT_EQ(Variant(15.5).toText(), "15.5");
    EXPECT_EQ(Variant(1e20).toText(), "1E20");
    EXPECT_EQ(Variant::date(rtl::encodeDate(2019, 10, 5)).toText(), "05/10/2019");
    // The time is written when the date has a fraction: half a day is 12:00:00, while the whole
    // date above shows no time.
    EXPECT_EQ(Variant::date(rtl::encodeDate(2019, 10, 5) + 0.5).toText(), "05/10/2019 12:00:00");
    // The bits of -1 read as unsigned are 2^64 - 1, so the text must be made from the unsigned
    // value.
    EXPECT_EQ(Variant::integer(VarType::UInt64, -1).toText(), "18446744073709551615");
    EXPECT_DOUBLE_EQ(Variant("1.25").toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(Variant(true).toDouble(), -1);
    // Currency keeps four decimals, so 1.23456 is rounded to 1.2346 when it is stored.
    EXPECT_DOUBLE_EQ(Variant::currency(1.23456).toDouble(), 1.2346);
    EXPECT_TRUE(Variant("TRUE").toBool());
    EXPECT_FALSE(Variant("0").toBool());
    EXPECT_FALSE(Variant().toBool());
    // Text is not true merely for being non-empty: a word that is neither a boolean name nor a
    // number raises the cast error.
    EXPECT_THROW_MSG(Variant("si").toBool(), rtl::EVariantTypeCastError,
                     "Could not convert variant of type (UnicodeString) into type (Boolean)");
}

TEST(Variant, equality) {
    struct Case {
        Variant a, b;
        bool equal;
    };
    // Numbers compare by value whatever their type, and text compared with a number is read as
    // one, so "5.0" equals 5. Empty and Null match neither each other nor the zero or empty text
    // they are paired with. UInt64 and Int64 values with the same bits differ, because one is 2^64
    // - 1 and the other -1.
    const std::vector<Case> cases = {
        {Variant(), Variant(), true},
        {Variant::null(), Variant::null(), true},
        {Variant(), Variant::null(), false},
        {Variant(), Variant(0), false},
        {Variant::null(), Variant(""), false},
        {Variant(5), Variant(5.0), true},
        {Variant::smallint(5), Variant::integer(VarType::Byte, 5), true},
        {Variant(5), Variant::currency(5), true},
        {Variant::date(43770), Variant(43770), true},
        {Variant(true), Variant(-1), true},
        {Variant(false), Variant(0), true},
        {Variant(5), Variant("5"), true},
        {Variant("5.0"), Variant(5), true},
        {Variant("abc"), Variant(5), false},
        {Variant(""), Variant(0), false},
        {Variant("abc"), Variant("abc"), true},
        {Variant("abc"), Variant("ABC"), false},
        {Variant::oleStr("x"), Variant("x"), true},
        {Variant(1.5), Variant(2.5), false},
        {Variant::integer(VarType::UInt64, -1), Variant(std::int64_t{-1}), false},
    };
    for (const Case& c : cases) {
        // Each pair is compared in both orders, since the operands' types may take different paths
        // and the answer must be the same.
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.toText() << " vs " << c.b.toText();
        EXPECT_EQ(c.b == c.a, c.equal) << c.b.toText() << " vs " << c.a.toText();
    }
}

TEST(Variant, arraysAreValuesWithBounds) {
    // Both bounds are inclusive, so 1 to 3 holds three items, and they start out Empty.
    rtl::VarArray items(1, 3);
    EXPECT_EQ(items.count(), 3);
    EXPECT_TRUE(items[1].isEmpty());
    items[3] = Variant("c");
    EXPECT_THROW_MSG(items.at(0), rtl::EVariantBadIndexError, "Variant or safe array index out of bounds");
    EXPECT_THROW_MSG(items.at(4), rtl::EVariantBadIndexError, "Variant or safe array index out of bounds");
    EXPECT_THROW(items.at(4), rtl::ERangeError);

    Variant first(items);
    Variant second = first;
    // Writing through one variant must not show in the other, whether the array came by copy
    // construction, as here, or by the assignment further down.
    second.array()[3] = Variant(7);
    EXPECT_EQ(first.array()[3].toText(), "c");
    EXPECT_EQ(second.array()[3].toInt(), 7);
    first = second;
    second.array()[1] = Variant(1);
    EXPECT_TRUE(first.array()[1].isEmpty());
    EXPECT_TRUE(first == first);

    // Only the high bound changes; the low bound stays 1. A high bound of 0 is thus one below the
    // low bound and gives an empty array, while -1 is lower still and is rejected.
    items.redim(4);
    EXPECT_EQ(items.highBound(), 4);
    items.redim(0);
    EXPECT_EQ(items.count(), 0);
    EXPECT_THROW(items.redim(-1), rtl::EVariantBadIndexError);
    EXPECT_THROW(rtl::VarArray(5, 3), rtl::EVariantBadIndexError);
    // These bounds span 2^32 items, a count that does not fit in 32 bits, so it must be computed
    // in a wider type to be refused properly.
    EXPECT_THROW(rtl::VarArray(INT32_MIN, INT32_MAX), rtl::EOutOfMemory);

    // The second argument is the low bound: starting at 5, the second item has index 6.
    const rtl::VarArray fromItems({Variant(1), Variant("b")}, 5);
    EXPECT_EQ(fromItems.lowBound(), 5);
    EXPECT_EQ(fromItems[6].toText(), "b");
}

}  // namespace
