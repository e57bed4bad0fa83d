#pragma once
// Date-times as the platform keeps them: a day count since 30 December 1899 with the time of
// day as fraction. Formatting uses the platform's date-format notation.

#include <string>
#include <string_view>

#include "rtl/FormatSettings.h"

namespace rtl {

using DateTime = double;

// Raises EConvertError for a date or time that does not exist (years 1 to 9999):
// "Invalid argument to date encode", "Invalid argument to time encode".
DateTime encodeDate(int year, int month, int day);
DateTime encodeTime(int hour, int minute, int second, int millisecond);
bool tryEncodeDate(int year, int month, int day, DateTime& value);
bool tryEncodeTime(int hour, int minute, int second, int millisecond, DateTime& value);
// A date and a time of day as one value. Before 30 December 1899 the day count is negative
// and the time still counts forward from the day: 29 December 1899 06:00 is -1.25.
DateTime composeDateTime(DateTime date, DateTime time);
// A value outside the years 1 to 9999 (or not a number) raises EConvertError
// "'<value>' is not a valid timestamp"; the time is rounded to the millisecond.
void decodeDate(DateTime value, int& year, int& month, int& day);
void decodeTime(DateTime value, int& hour, int& minute, int& second, int& millisecond);
int dayOfWeek(DateTime value);  // 1 Sunday to 7 Saturday
DateTime now();  // local time

// Patterns: d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt
// am/pm a/p ampm, '/' and ':' as the settings' separators, "quoted" and 'quoted' literals;
// upper and lower case letters mean the same ("MMMM" is "mmmm"); 'm' right after an hour
// means minutes; 'c' is the short date and, unless midnight, the long time. An empty
// pattern means 'c'.
std::string formatDateTime(std::string_view pattern, DateTime value,
                           const FormatSettings& fs = formatSettings());
std::string dateToStr(DateTime value, const FormatSettings& fs = formatSettings());
// The short date, then a blank and the long time, the time left out when it is exactly midnight.
std::string dateTimeToStr(DateTime value, const FormatSettings& fs = formatSettings());

// Text to date by the settings' short date format (day, month and year order and separator;
// a two-digit year falls in the century window of the platform), strictly: one or two digits
// for day and month, two or four for the year, blanks only around the whole; anything else
// raises EConvertError "'<text>' is not a valid date".
DateTime strToDate(std::string_view text, const FormatSettings& fs = formatSettings());
bool tryStrToDate(std::string_view text, DateTime& value, const FormatSettings& fs = formatSettings());
// A date, optionally followed by blanks and a time h:n[:s[.z]] with an optional am/pm
// marker ("05/10/2019 14:30:00", "05/10/2019 2:30 PM"); EConvertError
// "'<text>' is not a valid date and time".
DateTime strToDateTime(std::string_view text, const FormatSettings& fs = formatSettings());
bool tryStrToDateTime(std::string_view text, DateTime& value,
                      const FormatSettings& fs = formatSettings());

}  // namespace rtl
