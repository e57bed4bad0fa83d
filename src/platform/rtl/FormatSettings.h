#pragma once
// The platform's format settings: separators, date and time formats and month names.
// Everything that formats takes the settings explicitly; `formatSettings()` holds the
// process-wide ones, taken from the user's regional settings at first use.

#include <array>
#include <string>
#include <string_view>

namespace rtl {

struct FormatSettings {
    std::string decimalSeparator = ".";   // one character
    std::string thousandSeparator = ",";  // one character
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDateFormat = "dd/mm/yyyy";  // the platform's date-format notation
    std::string longDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string shortTimeFormat = "hh:nn";
    std::string longTimeFormat = "hh:nn:ss";
    std::string timeAMString = "a.m.";
    std::string timePMString = "p.m.";
    // A default-constructed value has the English names; forLocale sets a locale's own.
    std::array<std::string, 12> longMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> longDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};  // Sunday first
    std::array<std::string, 7> shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Money (the Format "%m" conversion). currencyFormat places the symbol of a positive
    // amount: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"; negCurrFormat is one of the platform's
    // sixteen negative forms, 0 "($1)" to 15 "(1 $)".
    std::string currencyString = "$";
    int currencyFormat = 0;
    int negCurrFormat = 1;
    int currencyDecimals = 2;
    // A two-digit year read from a text falls within this many years before the current
    // year and the years after it, up to a century.
    int twoDigitYearCenturyWindow = 50;

    // Settings of a locale such as "es_PE" or "en_US" (language and country); an unknown
    // locale gives the English names with "." and ",".
    static FormatSettings forLocale(std::string_view locale);
    // Settings of the process locale as the environment names it now (LC_ALL, then LC_TIME,
    // then LANG); unset, "C" and "POSIX" give the English names with "." and ",".
    static FormatSettings fromEnvironment();
};

// The process-wide settings (the platform's global FormatSettings), read from the process
// locale (LC_ALL, LC_TIME, LANG) the first time they are asked for.
FormatSettings& formatSettings();

}  // namespace rtl
