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
    std::array<std::string, 12> longMonthNames{};
    std::array<std::string, 12> shortMonthNames{};
    std::array<std::string, 7> longDayNames{};   // Sunday first
    std::array<std::string, 7> shortDayNames{};

    // Settings of a locale such as "es_PE" or "en_US" (language and country); an unknown
    // locale gives the English names with "." and ",".
    static FormatSettings forLocale(std::string_view locale);
};

// The process-wide settings (the platform's global FormatSettings), read from the process
// locale (LC_ALL, LC_TIME, LANG) the first time they are asked for.
FormatSettings& formatSettings();

}  // namespace rtl
