/*
 * Converts between calendar fields, texts and DateTime values, which count days from 30 December
 * 1899 with the time of day as the fraction. Decoding and formatting both go through partsOf,
 * which rounds to the millisecond and rejects values outside years 1 to 9999. Parsing runs the
 * other way: small scanners move a shared index along the text, and the numbers they collect are
 * range-checked by tryEncodeDate and tryEncodeTime. Before day 0 the fraction still counts forward
 * from its day, so dates and times must be joined with composeDateTime and not by plain addition.
 * The functions named try report failure by returning false; their counterparts throw
 * EConvertError.
 */
#include "rtl/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Text.h"

namespace rtl {

namespace {

constexpr long long msPerDay = 86400000;
// Day counts of 1 January 0001 and 31 December 9999.
constexpr long long firstDay = -693593;
constexpr long long lastDay = 2958465;

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's civil algorithms).
constexpr long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // lets one formula serve every month.
    y -= m <= 2;
    // Rounds toward minus infinity, so the year within the 400-year era stays between 0 and 399
    // for negative years too.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on 1 March, from 0. For 30 December this is (153 * 9 + 2) / 5 + 29
    // = 304.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 30 December 1899 the era is 4, yoe 299 and doe 109511, so the result is 584388 + 109511
    // - 719468 = -25569, the value of epochOffset.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of daysFromCivil. For z = 0 it finds era 4, yoe 369 and doy 306, hence mp 10, and
// gives 1 January 1970.
void civilFromDays(long long z, int& year, int& month, int& day) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives the right year even
    // on the last day of a leap year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the year before, so they get their one year back
    // here.
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

// A constant of the compiler, so that initialisers of other units may encode dates too.
constexpr long long epochOffset = daysFromCivil(1899, 12, 30);

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month indexes the table and must be 1 to 12; the caller checks that first.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The platform's time stamp: the value rounded to the millisecond, the whole days counted
// toward zero and the time of day counted forward from its day.
struct TimeStamp {
    // Days from 30 December 1899, negative before it.
    long long day = 0;
    // Between 0 and 86399999, whatever the sign of the day.
    long long ms = 0;
};

TimeStamp toTimeStamp(DateTime value) {
    // Refuses NaN, infinities and huge values before llround, whose result would be meaningless
    // for them. The margin of one day lets through the times of the first and last day; the exact
    // limits are tested after rounding.
    if (!std::isfinite(value) || value < firstDay - 1 || value > lastDay + 1)
        throw EConvertError("'" + floatToStr(value) + "' is not a valid timestamp");
    const long long total = std::llround(value * msPerDay);
    // A value of -1.25 gives day -1 and 21600000 ms, which is 06:00 on 29 December 1899. For the
    // same reason -0.25 and 0.25 both mean 06:00 on day 0.
    TimeStamp ts{total / msPerDay, std::llabs(total) % msPerDay};
    // Needed after the first test because rounding can carry the last moment of 9999 into the next
    // day.
    if (ts.day < firstDay || ts.day > lastDay)
        throw EConvertError("'" + floatToStr(value) + "' is not a valid timestamp");
    return ts;
}

struct Parts {
    int year, month, day, dayOfWeek;  // dayOfWeek 0 is Sunday
    int hour, minute, second, millisecond;
};

Parts partsOf(DateTime value) {
    const TimeStamp ts = toTimeStamp(value);
    Parts p{};
    // epochOffset shifts the count from days since 1899 to the days since 1970 that civilFromDays
    // expects.
    civilFromDays(ts.day + epochOffset, p.year, p.month, p.day);
    // Day 0, 30 December 1899, was a Saturday.
    p.dayOfWeek = static_cast<int>(((ts.day + 6) % 7 + 7) % 7);
    p.hour = static_cast<int>(ts.ms / 3600000);
    p.minute = static_cast<int>(ts.ms / 60000 % 60);
    p.second = static_cast<int>(ts.ms / 1000 % 60);
    p.millisecond = static_cast<int>(ts.ms % 1000);
    return p;
}

// Changes ASCII letters only, independent of the locale, so bytes of multi-byte characters pass
// unchanged.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Fills up with zeros but never cuts: 7 at width 2 gives "07", while a longer number keeps all its
// digits.
std::string padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// The position must not lie past the end of the text, since the unsigned subtraction would wrap
// around.
bool startsWithIgnoreCase(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.size() - at >= prefix.size() && sameText(text.substr(at, prefix.size()), prefix);
}

// Writes one value by a pattern, collecting the output across nested patterns. It keeps only a
// reference to the settings, so they must outlive the formatter. The constructor throws
// EConvertError for a value out of range, before any pattern is looked at.
class DateFormatter {
public:
    DateFormatter(DateTime value, const FormatSettings& fs) : p_(partsOf(value)), fs_(fs) {}

    // Patterns that name other patterns (ddddd, c, t ...) expand them, two levels at most,
    // so a format that names itself cannot loop.
    void append(std::string_view pattern, int depth = 0) {
        if (depth > 2) return;
        // The last field written, by which "m" is told to be minutes or month. It is local, so an
        // expanded pattern starts without one.
        char previous = 0;
        std::size_t i = 0;
        while (i < pattern.size()) {
            const char c = pattern[i];
            const char u = upper(c);
            if (c == '"' || c == '\'') {
                const std::size_t close = pattern.find(c, i + 1);
                // A quote that is never closed makes the rest of the pattern literal.
                const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
                out_.append(pattern.substr(i + 1, end - i - 1));
                i = end == pattern.size() ? end : end + 1;
                continue;
            }
            // Handled before runs are counted, because the markers mix different letters.
            if (u == 'A') {
                i = appendMarker(pattern, i);
                continue;
            }
            // Only letters form runs. Other characters go one at a time, so "//" writes the date
            // separator twice.
            std::size_t count = 1;
            if (u >= 'A' && u <= 'Z') {
                while (i + count < pattern.size() && upper(pattern[i + count]) == u) ++count;
            }
            switch (u) {
            case 'D':
                if (count == 1) out_ += std::to_string(p_.day);
                else if (count == 2) out_ += padded(p_.day, 2);
                else if (count == 3) out_ += fs_.shortDayNames[static_cast<std::size_t>(p_.dayOfWeek)];
                else if (count == 4) out_ += fs_.longDayNames[static_cast<std::size_t>(p_.dayOfWeek)];
                else if (count == 5) append(fs_.shortDateFormat, depth + 1);
                else append(fs_.longDateFormat, depth + 1);
                break;
            case 'M':
                // In "dd/mm/yyyy hh:mm" the first mm follows a day and is the month; the second
                // follows an hour, as the colon leaves the last field alone, and is the minute.
                if (previous == 'H' && count <= 2) appendNumber(p_.minute, count);
                else if (count <= 2) appendNumber(p_.month, count);
                else if (count == 3) out_ += fs_.shortMonthNames[static_cast<std::size_t>(p_.month - 1)];
                else out_ += fs_.longMonthNames[static_cast<std::size_t>(p_.month - 1)];
                break;
            case 'Y':
                // One or two letters write the year within its century, so 2007 gives "07"; three
                // or more write four digits.
                out_ += count <= 2 ? padded(p_.year % 100, 2) : padded(p_.year, 4);
                break;
            case 'H': {
                int hour = p_.hour;
                // A marker anywhere later in the pattern switches to the 12-hour clock: 0 becomes
                // 12 and 13 becomes 1.
                if (hasMarkerAfter(pattern, i + count)) {
                    hour %= 12;
                    if (hour == 0) hour = 12;
                }
                appendNumber(hour, count);
                break;
            }
            case 'N': appendNumber(p_.minute, count); break;
            case 'S': appendNumber(p_.second, count); break;
            case 'Z': out_ += count == 1 ? std::to_string(p_.millisecond) : padded(p_.millisecond, 3); break;
            case 'T': append(count == 1 ? fs_.shortTimeFormat : fs_.longTimeFormat, depth + 1); break;
            case 'C':
                append(fs_.shortDateFormat, depth + 1);
                // At midnight the date stands alone; milliseconds do not count in this test.
                if (p_.hour != 0 || p_.minute != 0 || p_.second != 0) {
                    out_ += ' ';
                    append(fs_.longTimeFormat, depth + 1);
                }
                break;
            // The slash and the colon are placeholders, so the settings decide what is printed; a
            // quoted one stays as written.
            case '/': out_ += fs_.dateSeparator; break;
            case ':': out_ += fs_.timeSeparator; break;
            default: out_.append(pattern.substr(i, count)); break;
            }
            // Letters that are no field stand as literals and, like them, leave the last field as it was.
            if (std::string_view("DMYHNSZTC").find(u) != std::string_view::npos) previous = u;
            i += count;
        }
    }

    const std::string& text() const { return out_; }

private:
    void appendNumber(int value, std::size_t count) { out_ += count == 1 ? std::to_string(value) : padded(value, 2); }

    // am/pm and a/p write the letters of the pattern itself; ampm writes the settings' texts.
    std::size_t appendMarker(std::string_view pattern, std::size_t i) {
        const bool pm = p_.hour >= 12;
        if (startsWithIgnoreCase(pattern, i, "am/pm")) {
            // Copies from the pattern to keep its case: "AM/PM" writes "PM" where "am/pm" writes
            // "pm".
            out_.append(pattern.substr(pm ? i + 3 : i, 2));
            return i + 5;
        }
        if (startsWithIgnoreCase(pattern, i, "a/p")) {
            out_ += pattern[pm ? i + 2 : i];
            return i + 3;
        }
        if (startsWithIgnoreCase(pattern, i, "ampm")) {
            out_ += pm ? fs_.timePMString : fs_.timeAMString;
            return i + 4;
        }
        // An "a" that starts no marker is plain text.
        out_ += pattern[i];
        return i + 1;
    }

    // Skips quoted text, so a marker inside quotes does not change the hour. After an unclosed
    // quote everything is literal and the answer is no.
    static bool hasMarkerAfter(std::string_view pattern, std::size_t i) {
        while (i < pattern.size()) {
            const char c = pattern[i];
            if (c == '"' || c == '\'') {
                const std::size_t close = pattern.find(c, i + 1);
                if (close == std::string_view::npos) return false;
                i = close + 1;
                continue;
            }
            if (startsWithIgnoreCase(pattern, i, "am/pm") || startsWithIgnoreCase(pattern, i, "a/p") ||
                startsWithIgnoreCase(pattern, i, "ampm"))
                return true;
            ++i;
        }
        return false;
    }

    Parts p_;
    const FormatSettings& fs_;
    std::string out_;
};

// ---- Texts as dates --------------------------------------------------------------------

enum class DateOrder { DMY, MDY, YMD };

// The first of the letters D, M and Y settles the order: "yyyy-mm-dd" is YMD. A format with none
// of them counts as MDY.
DateOrder dateOrderOf(std::string_view format) {
    for (char c : format) {
        switch (upper(c)) {
        case 'D': return DateOrder::DMY;
        case 'M': return DateOrder::MDY;
        case 'Y': return DateOrder::YMD;
        default: break;
        }
    }
    return DateOrder::MDY;
}

// Takes the first character that is no D, M or Y: "dd-mm-yyyy" gives "-", while a slash stands for
// the configured separator. For a quoted literal it is the first character inside the quotes.
std::string dateSeparatorOf(const FormatSettings& fs) {
    const std::string_view format = fs.shortDateFormat;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char u = upper(format[i]);
        if (u == 'D' || u == 'M' || u == 'Y') continue;
        if (format[i] == '/') return fs.dateSeparator;
        if ((format[i] == '"' || format[i] == '\'') && i + 1 < format.size()) return std::string(1, format[i + 1]);
        return std::string(1, format[i]);
    }
    return fs.dateSeparator;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of digits of an allowed length at `i`.
bool scanNumber(std::string_view s, std::size_t& i, std::size_t minDigits, std::size_t maxDigits, int& value,
                std::size_t* digitCount = nullptr) {
    std::size_t n = 0;
    int v = 0;
    while (i + n < s.size() && isDigit(s[i + n])) {
        // A run that is too long fails as a whole instead of being split, so "123" is no two-digit
        // number. The limit also keeps the sum well within an int.
        if (n == maxDigits) return false;
        v = v * 10 + (s[i + n] - '0');
        ++n;
    }
    if (n < minDigits) return false;
    // The index and the value change only from here on, so a failed scan leaves both as they were.
    i += n;
    value = v;
    if (digitCount) *digitCount = n;
    return true;
}

bool scanText(std::string_view s, std::size_t& i, std::string_view expected) {
    // An empty text never matches, so without a separator in the settings no date or time can be
    // read.
    if (expected.empty() || s.substr(i, expected.size()) != expected) return false;
    i += expected.size();
    return true;
}

// Read from the clock at each call, so the century given to a two-digit year can shift as time
// passes.
int currentYear() {
    int year, month, day;
    decodeDate(now(), year, month, day);
    return year;
}

bool scanDate(std::string_view s, std::size_t& i, const FormatSettings& fs, DateTime& date) {
    const std::string separator = dateSeparatorOf(fs);
    int numbers[3] = {};
    std::size_t lengths[3] = {};
    const DateOrder order = dateOrderOf(fs.shortDateFormat);
    // The year comes first or last, never in the middle, and is the only number allowed four
    // digits.
    const int yearAt = order == DateOrder::YMD ? 0 : 2;
    for (int k = 0; k < 3; ++k) {
        if (k > 0 && !scanText(s, i, separator)) return false;
        if (!scanNumber(s, i, 1, k == yearAt ? 4 : 2, numbers[k], &lengths[k])) return false;
    }
    // Years of one or three digits are refused.
    if (lengths[yearAt] != 2 && lengths[yearAt] != 4) return false;
    int year = numbers[yearAt];
    int month = order == DateOrder::MDY ? numbers[0] : numbers[1];
    int day = order == DateOrder::DMY ? numbers[0] : order == DateOrder::MDY ? numbers[1] : numbers[2];
    if (lengths[yearAt] == 2) {
        // The century window: a two-digit year lands in the century that starts `window`
        // years before the current year.
        const int window = fs.twoDigitYearCenturyWindow;
        // With the current year 2020 and a window of 50 the base is 1970: 85 becomes 1985, while
        // 30 first becomes 1930 and then moves to 2030. A window of 0 keeps the current century.
        const int base = currentYear() - window;
        year += base / 100 * 100;
        if (window > 0 && year < base) year += 100;
    }
    return tryEncodeDate(year, month, day, date);
}

bool scanMarker(std::string_view s, std::size_t& i, std::string_view marker) {
    // An empty marker would match anywhere and turn every time into PM, so it is refused.
    if (marker.empty() || !startsWithIgnoreCase(s, i, marker)) return false;
    i += marker.size();
    return true;
}

bool scanTime(std::string_view s, std::size_t& i, const FormatSettings& fs, DateTime& time) {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    if (!scanNumber(s, i, 1, 2, hour)) return false;
    if (!scanText(s, i, fs.timeSeparator) || !scanNumber(s, i, 1, 2, minute)) return false;
    // Seconds are optional, and so are milliseconds after them; hour and minute are required.
    if (scanText(s, i, fs.timeSeparator)) {
        if (!scanNumber(s, i, 1, 2, second)) return false;
        if (scanText(s, i, fs.decimalSeparator) || scanText(s, i, ".")) {
            // Read as a whole number of milliseconds, so ".5" is 5 ms, which is how a single "z"
            // writes it.
            if (!scanNumber(s, i, 1, 3, millisecond)) return false;
        }
    }
    // Looks ahead with its own index, so blanks are consumed only when a marker follows them.
    std::size_t j = i;
    while (j < s.size() && s[j] == ' ') ++j;
    bool pm = false;
    bool marked = false;
    if (scanMarker(s, j, fs.timePMString) || scanMarker(s, j, "PM")) {
        pm = marked = true;
    } else if (scanMarker(s, j, fs.timeAMString) || scanMarker(s, j, "AM")) {
        marked = true;
    }
    if (marked) {
        // With a marker 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13; an hour above 12 is
        // refused.
        if (hour > 12) return false;
        if (hour == 12) hour = 0;
        if (pm) hour += 12;
        i = j;
    }
    return tryEncodeTime(hour, minute, second, millisecond, time);
}

}  // namespace

bool tryEncodeDate(int year, int month, int day, DateTime& value) {
    // The month is tested before daysInMonth uses it as an index. On failure the caller's value
    // stays untouched.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
    // Subtracting epochOffset moves the count from 1970 to 1899: 1 January 1900 gives 2.
    value = static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - epochOffset);
    return true;
}

DateTime encodeDate(int year, int month, int day) {
    DateTime value = 0;
    if (!tryEncodeDate(year, month, day, value)) throw EConvertError("Invalid argument to date encode");
    return value;
}

bool tryEncodeTime(int hour, int minute, int second, int millisecond, DateTime& value) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return false;
    // The sum is at most 86399999, so the result stays below 1; 06:00 gives 21600000 / 86400000 =
    // 0.25.
    value = static_cast<double>(((hour * 60LL + minute) * 60 + second) * 1000 + millisecond) / msPerDay;
    return true;
}

DateTime encodeTime(int hour, int minute, int second, int millisecond) {
    DateTime value = 0;
    if (!tryEncodeTime(hour, minute, second, millisecond, value)) throw EConvertError("Invalid argument to time encode");
    return value;
}

// Before day 0 the time is subtracted, the form toTimeStamp reads back: day -1 at 06:00 is -1.25,
// not -0.75.
DateTime composeDateTime(DateTime date, DateTime time) {
    return date < 0 ? date - std::fabs(time) : date + std::fabs(time);
}

// Throws EConvertError for a value out of range, before any output is assigned; decodeTime does
// the same.
void decodeDate(DateTime value, int& year, int& month, int& day) {
    const Parts p = partsOf(value);
    year = p.year, month = p.month, day = p.day;
}

void decodeTime(DateTime value, int& hour, int& minute, int& second, int& millisecond) {
    const Parts p = partsOf(value);
    hour = p.hour, minute = p.minute, second = p.second, millisecond = p.millisecond;
}

// Counts from 1 for Sunday to 7 for Saturday.
int dayOfWeek(DateTime value) { return partsOf(value).dayOfWeek + 1; }

DateTime now() {
    const auto clock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    // Taken from the same clock reading as the seconds, since time_t holds no milliseconds.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(clock.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The local calendar fields count years from 1900 and months from 0. A leap second, reported
    // as 60, is held at 59 because encodeTime would throw on it.
    return composeDateTime(encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                           encodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(ms)));
}

std::string formatDateTime(std::string_view pattern, DateTime value, const FormatSettings& fs) {
    DateFormatter formatter(value, fs);
    // An empty pattern acts as "c": the short date, then the long time unless it is midnight.
    formatter.append(pattern.empty() ? std::string_view("c") : pattern);
    return formatter.text();
}

std::string dateToStr(DateTime value, const FormatSettings& fs) { return formatDateTime("ddddd", value, fs); }

std::string dateTimeToStr(DateTime value, const FormatSettings& fs) { return formatDateTime("c", value, fs); }

bool tryStrToDate(std::string_view text, DateTime& value, const FormatSettings& fs) {
    const std::string s = trim(text);
    std::size_t i = 0;
    DateTime date = 0;
    // The trimmed text must be used up entirely, so a date followed by a time is refused here. The
    // caller's value is written only on success.
    if (!scanDate(s, i, fs, date) || i != s.size()) return false;
    value = date;
    return true;
}

DateTime strToDate(std::string_view text, const FormatSettings& fs) {
    DateTime value = 0;
    if (!tryStrToDate(text, value, fs)) throw EConvertError("'" + std::string(text) + "' is not a valid date");
    return value;
}

bool tryStrToDateTime(std::string_view text, DateTime& value, const FormatSettings& fs) {
    const std::string s = trim(text);
    std::size_t i = 0;
    DateTime date = 0;
    if (!scanDate(s, i, fs, date)) return false;
    DateTime time = 0;
    if (i < s.size()) {
        const std::size_t dateEnd = i;
        while (i < s.size() && s[i] == ' ') ++i;
        // At least one blank must separate date and time, and nothing may follow the time. A date
        // alone means midnight.
        if (i == dateEnd || !scanTime(s, i, fs, time) || i != s.size()) return false;
    }
    value = composeDateTime(date, time);
    return true;
}

DateTime strToDateTime(std::string_view text, const FormatSettings& fs) {
    DateTime value = 0;
    if (!tryStrToDateTime(text, value, fs))
        throw EConvertError("'" + std::string(text) + "' is not a valid date and time");
    return value;
}

}  // namespace rtl
