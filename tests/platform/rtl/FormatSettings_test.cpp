/*
 * Checks the separators, date formats and month and day names chosen for a locale name, and how
 * that name is picked from the environment. The locale tests pass the name directly, while the
 * precedence test changes process-wide variables and relies on LocaleEnvironment to restore them.
 */
#include "rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

TEST(FormatSettings, spanishOfPeru) {
    const rtl::FormatSettings fs = rtl::FormatSettings::forLocale("es_PE");
    EXPECT_EQ(fs.thousandSeparator, ",");
    EXPECT_EQ(fs.decimalSeparator, ".");
    EXPECT_EQ(fs.shortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(fs.longTimeFormat, "hh:nn:ss");
    const std::array<std::string, 12> months = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                                "agosto", "setiembre", "octubre", "noviembre", "diciembre"};
    EXPECT_EQ(fs.longMonthNames, months);
    EXPECT_EQ(fs.shortMonthNames[0], "ene");
    // Day names start with Sunday, and month names with January at index 0.
    EXPECT_EQ(fs.longDayNames[0], "domingo");
    EXPECT_EQ(fs.longDayNames[3], "miércoles");
}

TEST(FormatSettings, otherLocales) {
    const rtl::FormatSettings spain = rtl::FormatSettings::forLocale("es_ES.UTF-8");
    EXPECT_EQ(spain.thousandSeparator, ".");
    EXPECT_EQ(spain.decimalSeparator, ",");
    // Spain writes septiembre where Peru has setiembre, so the two Spanish locales cannot share
    // one month table.
    EXPECT_EQ(spain.longMonthNames[8], "septiembre");
    EXPECT_EQ(spain.shortMonthNames[11], "dic");

    const rtl::FormatSettings us = rtl::FormatSettings::forLocale("en_US");
    EXPECT_EQ(us.shortDateFormat, "m/d/yyyy");
    EXPECT_EQ(us.longMonthNames[9], "October");
    EXPECT_EQ(us.decimalSeparator, ".");

    EXPECT_EQ(rtl::FormatSettings().longMonthNames[11], "December");
    // Unknown or empty names fall back to English names but keep the day-first date, unlike en_US.
    for (const char* locale : {"", "C", "POSIX", "fr_FR", "xx"}) {
        const rtl::FormatSettings fs = rtl::FormatSettings::forLocale(locale);
        EXPECT_EQ(fs.longMonthNames[0], "January") << locale;
        EXPECT_EQ(fs.decimalSeparator, ".") << locale;
        EXPECT_EQ(fs.thousandSeparator, ",") << locale;
        EXPECT_EQ(fs.shortDateFormat, "dd/mm/yyyy") << locale;
    }
}

// Sets the locale variables for one test and puts the previous values back.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char* value = std::getenv(names[i]);
            // Copied into a string before unsetenv, since the pointer from getenv need not stay
            // valid once the environment changes.
            if (value) saved[i] = value;
            unsetenv(names[i]);
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // An empty optional means the variable was not set, which differs from set to an empty
            // string, so it is removed again.
            if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
            else unsetenv(names[i]);
        }
    }
    static constexpr std::array<const char*, 3> names = {"LC_ALL", "LC_TIME", "LANG"};
    std::array<std::optional<std::string>, 3> saved;
};

// The variables are set from lowest to highest precedence, so each step shows the new one
// overriding those before it: LANG, then LC_TIME, then LC_ALL. The last step returns to English
// names while both Spanish values are still set.
TEST(FormatSettings, environmentPrecedence) {
    LocaleEnvironment environment;
    EXPECT_EQ(rtl::FormatSettings::fromEnvironment().longMonthNames[0], "January");
    setenv("LANG", "es_PE.UTF-8", 1);
    EXPECT_EQ(rtl::FormatSettings::fromEnvironment().longMonthNames[8], "setiembre");
    setenv("LC_TIME", "es_ES.UTF-8", 1);
    EXPECT_EQ(rtl::FormatSettings::fromEnvironment().longMonthNames[8], "septiembre");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(rtl::FormatSettings::fromEnvironment().longMonthNames[8], "September");
}

}  // namespace
