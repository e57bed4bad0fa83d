/*
 * Pins down the date and time routines, where a DateTime is a count of days from 30 December 1899
 * with the time of day as the fraction. Values built by at() go through formatting, strict parsing
 * and both in turn, under settings that are passed in explicitly. The try functions report failure
 * by returning false, and their throwing counterparts raise EConvertError with the offending text
 * in the message.
 */
#include "rtl/DateTime.h"

#include <gtest/gtest.h>

#include "support/ExpectThrowMsg.h"

#include <cmath>
#include <vector>

#include "rtl/Exceptions.h"

namespace {


// Built from named locales, so the expected texts do not depend on the environment the tests run
// in.
const rtl::FormatSettings peru = rtl::FormatSettings::forLocale("es_PE");
const rtl::FormatSettings us = rtl::FormatSettings::forLocale("en_US");

// Composes instead of adding: before day 0 the time has to be subtracted. For 29 December 1899 at
// 06:00 the parts are -1 and 0.25 and the value is -1.25, not -0.75.
rtl::DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    return rtl::composeDateTime(rtl::encodeDate(year, month, day), rtl::encodeTime(hour, minute, second, ms));
}

TEST(DateTime, dayCountsSince1899) {
    EXPECT_EQ(rtl::encodeDate(1899, 12, 30), 0);
    EXPECT_EQ(rtl::encodeDate(1899, 12, 31), 1);
    EXPECT_EQ(rtl::encodeDate(2019, 11, 1), 43770);
    EXPECT_EQ(rtl::encodeDate(1899, 12, 29), -1);
    EXPECT_EQ(rtl::encodeDate(1, 1, 1), -693593);
    EXPECT_EQ(rtl::encodeDate(9999, 12, 31), 2958465);
    EXPECT_EQ(rtl::encodeDate(2000, 2, 29), 36585);
    EXPECT_DOUBLE_EQ(at(1899, 12, 29, 6), -1.25);

    int y, m, d, h, n, s, z;
    rtl::decodeDate(-1.25, y, m, d);
    rtl::decodeTime(-1.25, h, n, s, z);
    EXPECT_EQ(std::vector<int>({y, m, d, h, n, s, z}), std::vector<int>({1899, 12, 29, 6, 0, 0, 0}));
    // One millisecond before midnight: rounding the fraction must not carry the value into 1
    // November or to 24:00.
    rtl::decodeDate(at(2019, 10, 31, 23, 59, 59, 999), y, m, d);
    rtl::decodeTime(at(2019, 10, 31, 23, 59, 59, 999), h, n, s, z);
    EXPECT_EQ(std::vector<int>({y, m, d, h, n, s, z}), std::vector<int>({2019, 10, 31, 23, 59, 59, 999}));
    EXPECT_EQ(rtl::dayOfWeek(rtl::encodeDate(2019, 10, 31)), 5);  // a Thursday
    // Weekdays count from Sunday as 1, so day 0, a Saturday, is 7.
    EXPECT_EQ(rtl::dayOfWeek(0), 7);
}

TEST(DateTime, invalidDatesAndTimes) {
    // Years run from 1 to 9999, and 1900 is no leap year because centuries need to be divisible by
    // 400.
    for (const auto& [y, m, d] : std::vector<std::tuple<int, int, int>>{
             {0, 1, 1}, {10000, 1, 1}, {2019, 2, 29}, {2019, 13, 1}, {2019, 0, 1}, {1900, 2, 29}, {2019, 4, 31}}) {
        EXPECT_THROW_MSG(rtl::encodeDate(y, m, d), rtl::EConvertError, "Invalid argument to date encode");
    }
    EXPECT_THROW_MSG(rtl::encodeTime(24, 0, 0, 0), rtl::EConvertError, "Invalid argument to time encode");
    EXPECT_THROW_MSG(rtl::encodeTime(0, 60, 0, 0), rtl::EConvertError, "Invalid argument to time encode");
    int y, m, d;
    // Day 3000000 lies past 2958465, the last day of year 9999.
    EXPECT_THROW_MSG(rtl::decodeDate(3e6, y, m, d), rtl::EConvertError, "'3000000' is not a valid timestamp");
    EXPECT_THROW(rtl::decodeDate(std::nan(""), y, m, d), rtl::EConvertError);
    // Far outside the range of an integer, so the range check has to come before any conversion to
    // a whole day number.
    EXPECT_THROW(rtl::formatDateTime("dd", -1e300, peru), rtl::EConvertError);
}

// The letter m means minutes after an hour field and month otherwise. A literal between them does
// not matter ("h x m" gives 14 x 5), but another field does: in "h:d:m" the d comes between, so m
// prints month 10. An empty pattern acts like "c", which leaves out the time at midnight, and an
// unclosed quote runs to the end of the pattern.
TEST(DateTime, formatDateTimePatterns) {
    const rtl::DateTime oct31 = at(2019, 10, 31, 14, 5, 9, 7);
    struct Case {
        const char* pattern;
        rtl::DateTime value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"mmmm yyyy", oct31, "octubre 2019"},
        {"\"24\" \"de\" MMMM \"de\" yyyy", oct31, "24 de octubre de 2019"},
        {"dd/mm/yyyy", at(2019, 10, 5), "05/10/2019"},
        {"d/m/yy", at(2019, 10, 5), "5/10/19"},
        {"ddd dddd mmm", oct31, "jue jueves oct"},
        {"MMMM", at(2019, 9, 1), "setiembre"},
        {"ddddd", oct31, "31/10/2019"},
        {"dddddd", oct31, "jueves, 31 de octubre de 2019"},
        {"hh:mm:ss", oct31, "14:05:09"},
        {"h 'h' m", oct31, "14 h 5"},
        {"h x m", oct31, "14 x 5"},
        {"h:d:m", oct31, "14:31:10"},
        {"h:n:s.z|zzz", oct31, "14:5:9.7|007"},
        {"mm", oct31, "10"},
        {"t|tt", oct31, "14:05|14:05:09"},
        {"hh:nn am/pm", oct31, "02:05 pm"},
        {"h AM/PM", at(2019, 1, 1, 0, 30), "12 AM"},
        {"h a/p", oct31, "2 p"},
        {"h ampm", oct31, "2 p.m."},
        {"c", oct31, "31/10/2019 14:05:09"},
        {"c", at(2019, 10, 31), "31/10/2019"},
        {"", at(2019, 10, 31), "31/10/2019"},
        {"dd-mm-yyyy", at(1899, 12, 29, 6), "29-12-1899"},
        {"hh:nn", -1.25, "06:00"},
        {"yyyy", at(1, 1, 1), "0001"},
        {"'sin cierre", oct31, "sin cierre"},
        {"x[]", oct31, "x[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(rtl::formatDateTime(c.pattern, c.value, peru), c.text) << c.pattern;

    // In a pattern, / and : stand for the separators in the settings, whereas a dash is copied as
    // it is.
    rtl::FormatSettings dashes = peru;
    dashes.dateSeparator = "-";
    dashes.timeSeparator = ".";
    EXPECT_EQ(rtl::formatDateTime("dd/mm/yyyy hh:nn", oct31, dashes), "31-10-2019 14.05");
    EXPECT_EQ(rtl::formatDateTime("m/d/yyyy", oct31, us), "10/31/2019");
    EXPECT_EQ(rtl::formatDateTime("mmmm", oct31, us), "October");
    // A format that names itself does not loop.
    rtl::FormatSettings looping = peru;
    // Here "c" expands to the short date format, whose "ddddd" asks for the short date format
    // again, so expansion needs a limit.
    looping.shortDateFormat = "ddddd";
    EXPECT_NO_THROW(rtl::formatDateTime("c", oct31, looping));
}

TEST(DateTime, dateTimeToStrLeavesOutMidnight) {
    EXPECT_EQ(rtl::dateTimeToStr(at(2019, 10, 5), peru), "05/10/2019");
    EXPECT_EQ(rtl::dateTimeToStr(at(2019, 10, 5, 8, 30), peru), "05/10/2019 08:30:00");
    EXPECT_EQ(rtl::dateToStr(at(2019, 10, 5, 8, 30), peru), "05/10/2019");
    EXPECT_EQ(rtl::dateTimeToStr(at(2019, 10, 5, 8, 30), us), "10/5/2019 8:30:00 AM");
}

TEST(DateTime, strToDateIsStrict) {
    // Two-digit years are spread over two centuries: 19 becomes 2019 and 90 becomes 1990.
    const std::vector<std::pair<const char*, rtl::DateTime>> good = {
        {"05/10/2019", at(2019, 10, 5)}, {"5/1/2019", at(2019, 1, 5)}, {"  05/10/2019 ", at(2019, 10, 5)},
        {"05/10/19", at(2019, 10, 5)},   {"31/12/90", at(1990, 12, 31)}, {"29/02/2000", at(2000, 2, 29)},
    };
    for (const auto& [text, value] : good) EXPECT_EQ(rtl::strToDate(text, peru), value) << text;
    for (const char* bad : {"", "31/02/2019", "05/10", "05-10-2019", "05/10/2019x", "005/10/2019", "05/10/019",
                            "05/10/20190", "5 /10/2019", "a/b/c", "05/10/2019 10:00", "00/10/2019", "05/10/0000"}) {
        // An arbitrary marker: a failed parse must leave the output argument untouched.
        rtl::DateTime value = 99;
        EXPECT_FALSE(rtl::tryStrToDate(bad, value, peru)) << bad;
        EXPECT_EQ(value, 99);
    }
    EXPECT_THROW_MSG(rtl::strToDate("31/02/2019", peru), rtl::EConvertError, "'31/02/2019' is not a valid date");
    // The digit count is unbounded, so the parser must reject the number without overflowing while
    // it accumulates digits.
    EXPECT_THROW(rtl::strToDate(std::string(100000, '9'), peru), rtl::EConvertError);

    EXPECT_EQ(rtl::strToDate("10/31/2019", us), at(2019, 10, 31));
    rtl::FormatSettings iso = peru;
    // The order of the fields follows the short date format. Its dashes are literal, which is why
    // 2019/10/31 is refused below although the date separator is still a slash.
    iso.shortDateFormat = "yyyy-mm-dd";
    EXPECT_EQ(rtl::strToDate("2019-10-31", iso), at(2019, 10, 31));
    rtl::DateTime value = 0;
    EXPECT_FALSE(rtl::tryStrToDate("2019/10/31", value, iso));
    rtl::FormatSettings dashes = peru;
    dashes.dateSeparator = "-";
    EXPECT_EQ(rtl::strToDate("05-10-2019", dashes), at(2019, 10, 5));
}

TEST(DateTime, strToDateTime) {
    // 12:05 a.m. is five minutes past midnight, and the last entry checks that a time before day 0
    // is subtracted when parsing too.
    const std::vector<std::pair<const char*, rtl::DateTime>> good = {
        {"05/10/2019", at(2019, 10, 5)},
        {"05/10/2019 14:30", at(2019, 10, 5, 14, 30)},
        {"05/10/2019  14:30:15", at(2019, 10, 5, 14, 30, 15)},
        {"05/10/2019 14:30:15.250", at(2019, 10, 5, 14, 30, 15, 250)},
        {"05/10/2019 2:30 PM", at(2019, 10, 5, 14, 30)},
        {"05/10/2019 12:05 a.m.", at(2019, 10, 5, 0, 5)},
        {"29/12/1899 06:00", -1.25},
    };
    for (const auto& [text, value] : good) EXPECT_DOUBLE_EQ(rtl::strToDateTime(text, peru), value) << text;
    // A time needs at least hours and minutes, a space must part it from the date, 13 cannot go
    // with PM, and a time without a date is not accepted.
    for (const char* bad : {"05/10/2019 25:00", "05/10/2019 14", "05/10/2019 14:30:", "05/10/201914:30",
                            "05/10/2019 13:00 PM", "05/10/2019 14:30 x", "14:30"}) {
        rtl::DateTime value = 99;
        EXPECT_FALSE(rtl::tryStrToDateTime(bad, value, peru)) << bad;
    }
    EXPECT_THROW_MSG(rtl::strToDateTime("05/10/2019 25:00", peru), rtl::EConvertError,
                     "'05/10/2019 25:00' is not a valid date and time");
}

TEST(DateTime, reRenderingWithANewShortDateFormat) {
    // A date written under one short date format, read back and written under another.
    rtl::FormatSettings next = peru;
    next.shortDateFormat = "yyyy/mm/dd";
    EXPECT_EQ(rtl::dateTimeToStr(rtl::strToDateTime("31/10/2019 14:05:09", peru), next), "2019/10/31 14:05:09");
    EXPECT_EQ(rtl::dateTimeToStr(rtl::strToDateTime("31/10/2019", peru), next), "2019/10/31");
    // An explicit 00:00:00 yields the same value as no time, so it is lost when the value is
    // written again.
    EXPECT_EQ(rtl::dateTimeToStr(rtl::strToDateTime("2019/10/31 00:00:00", next), peru), "31/10/2019");
}

TEST(DateTime, roundTripThroughText) {
    // The values are whole seconds because the long time format writes no milliseconds. The one
    // from 1850 covers a negative day with a time.
    for (rtl::DateTime value : {at(2019, 10, 5), at(2019, 10, 5, 23, 59, 59), at(1850, 3, 1, 6, 15), at(9999, 12, 31)}) {
        EXPECT_DOUBLE_EQ(rtl::strToDateTime(rtl::dateTimeToStr(value, peru), peru), value);
    }
}

}  // namespace
