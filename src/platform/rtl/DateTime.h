#pragma once
// Date-times as the platform keeps them: a day count since 30 December 1899 with the time of
// day as fraction. Formatting uses the platform's date-format notation.

#include <string>
#include <string_view>

#include "rtl/FormatSettings.h"

namespace rtl {

using DateTime = double;

// Raises EConvertError for a date or time that does not exist.
DateTime encodeDate(int year, int month, int day);
DateTime encodeTime(int hour, int minute, int second, int millisecond);
bool tryEncodeDate(int year, int month, int day, DateTime& value);
void decodeDate(DateTime value, int& year, int& month, int& day);
void decodeTime(DateTime value, int& hour, int& minute, int& second, int& millisecond);
DateTime now();

// Patterns: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt
// am/pm a/p ampm, '/' and ':' as the settings' separators, "quoted" and 'quoted' literals;
// upper and lower case letters mean the same ("MMMM" is "mmmm"); 'm' right after an hour
// means minutes.
std::string formatDateTime(std::string_view pattern, DateTime value,
                           const FormatSettings& fs = formatSettings());
std::string dateToStr(DateTime value, const FormatSettings& fs = formatSettings());
// The short date, then a blank and the long time, the time left out when it is exactly midnight.
std::string dateTimeToStr(DateTime value, const FormatSettings& fs = formatSettings());

// Text to date by the settings' short date format (day, month and year order and separator;
// a two-digit year falls in the century window of the platform), strictly: anything else
// raises EConvertError "'<text>' is not a valid date".
DateTime strToDate(std::string_view text, const FormatSettings& fs = formatSettings());
bool tryStrToDate(std::string_view text, DateTime& value, const FormatSettings& fs = formatSettings());
// A date, optionally followed by a time ("05/10/2019 14:30:00"); EConvertError
// "'<text>' is not a valid date and time".
DateTime strToDateTime(std::string_view text, const FormatSettings& fs = formatSettings());
bool tryStrToDateTime(std::string_view text, DateTime& value,
                      const FormatSettings& fs = formatSettings());

}  // namespace rtl
