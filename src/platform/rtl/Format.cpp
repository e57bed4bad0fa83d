/*
 * Converts numbers to text and text to numbers under a given FormatSettings. On the way out a
 * finite double becomes a Decimal of up to 15 digits, is rounded on those digits, and is then laid
 * out in general, fixed, exponent or currency form, or by a pattern. Pattern output runs
 * splitSections, layoutOf, renderDigits and renderSection in that order, the layout telling the
 * later steps how many places there are. Formatter walks a percent pattern and takes arguments
 * through one running position. The parsers store a value once the whole text has been accepted;
 * the try functions return false where the plain ones raise EConvertError.
 */
#include "rtl/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace rtl {

namespace {

// The platform works on the decimal digits of a value, 15 significant ones, and rounds those
// half away from zero; every number form below starts from this.
constexpr int significantDigits = 15;

// value = 0.d1d2d3... x 10^exponent; no trailing zeros in digits; zero has no digits.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool isZero() const { return digits.empty(); }
};

// Gives each value one form: the digits stand behind the point, so dropping zeros at the end
// changes nothing, and a number left without digits gets exponent 0 and counts as zero.
void stripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

// The magnitude must be finite and not negative: the text is cut at its 'e', which "inf" and "nan"
// lack, and at fixed positions that a minus sign would shift. 123.45 prints as
// "1.23450000000000e+02" and becomes digits "12345" with exponent 3.
Decimal toDecimal(double magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    char buffer[64];
    // The precision of %e counts the digits after the point, so one less than the significant
    // digits is asked for.
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, magnitude);
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');
    d.digits += text[0];
    d.digits.append(text.substr(2, e - 2));
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so a '+' is stepped over first.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Going from d.ddd to 0.dddd moves the point one place, which the exponent makes up for.
    d.exponent = exponent + 1;
    stripTrailingZeros(d);
    return d;
}

// Keeps `kept` leading digits, rounding half away from zero.
void roundToDigits(Decimal& d, long long kept) {
    if (d.isZero() || kept >= static_cast<long long>(d.digits.size())) return;
    // A negative count means the value is below a tenth of the last place kept. 0.05 to 0 decimals
    // has exponent -1, so kept is -1 and the result is zero.
    if (kept < 0) {
        d = Decimal{};
        return;
    }
    // With kept at 0 the first digit decides the whole result: 0.5 to 0 decimals drops its '5',
    // carries into an empty string and becomes "1" with exponent 1, which is 1.
    const bool up = d.digits[static_cast<std::size_t>(kept)] >= '5';
    d.digits.resize(static_cast<std::size_t>(kept));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        // The carry ran through every kept digit, so the number grows by one place. 9.96 to one
        // decimal is "996" with exponent 1; "99" turns to "00", then to "100" with exponent 2,
        // which is 10.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    stripTrailingZeros(d);
}

// The exponent is the number of digits before the point, so adding the decimals gives the digits
// to keep: 123.456 to 2 decimals keeps 3 + 2 = 5 digits, "12346". For values below 0.1 the
// exponent is negative and the sum may be too.
void roundToDecimals(Decimal& d, int decimals) { roundToDigits(d, static_cast<long long>(d.exponent) + decimals); }

// Below 1 the result is empty, not "0", so that callers can choose whether a zero is shown. Places
// past the stored digits are filled up: "12" with exponent 5 gives "12000".
std::string integerDigits(const Decimal& d) {
    if (d.exponent <= 0) return {};
    std::string out = d.digits.substr(0, static_cast<std::size_t>(d.exponent));
    out.append(static_cast<std::size_t>(d.exponent) - out.size(), '0');
    return out;
}

std::string fractionDigits(const Decimal& d) {
    if (d.isZero()) return {};
    // A negative exponent stands for zeros right after the point: "123" with exponent -2 is
    // 0.00123 and gives "00123".
    if (d.exponent < 0) return std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    return static_cast<std::size_t>(d.exponent) < d.digits.size() ? d.digits.substr(static_cast<std::size_t>(d.exponent))
                                                                   : std::string();
}

// Expects bare digits without a sign. Groups are counted from the right by the digits still to
// come, so in "1234567" a separator follows the 1 (six left) and the 4 (three left).
std::string group(const std::string& digits, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        const std::size_t rest = digits.size() - 1 - i;
        if (rest > 0 && rest % 3 == 0) out += separator;
    }
    return out;
}

// Call it for NaN or an infinity only; any other value would come out as "INF" or "-INF". The sign
// of a NaN is not shown.
std::string nonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// The general form with `precision` significant digits: fixed unless the number needs more
// integer digits than that or is below 0.0001.
std::string generalForm(double value, int precision, const FormatSettings& fs) {
    if (!std::isfinite(value)) return nonFinite(value);
    Decimal d = toDecimal(std::fabs(value));
    // Rounding comes before the choice of form because it can add an integer digit: 9999.6 at
    // precision 4 becomes 10000, needs five digits and is written "1E4".
    roundToDigits(d, precision);
    if (d.isZero()) return "0";
    std::string out = value < 0 ? "-" : "";
    // The exponent here is one above the written one. At precision 15, 1E15 has exponent 16 and
    // goes scientific, while 0.0001 has exponent -3 and stays fixed; 0.00001 gives "1E-5".
    if (d.exponent > precision || d.exponent < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += fs.decimalSeparator + d.digits.substr(1);
        out += 'E';
        out += std::to_string(d.exponent - 1);
        return out;
    }
    const std::string whole = integerDigits(d);
    out += whole.empty() ? "0" : whole;
    const std::string fraction = fractionDigits(d);
    if (!fraction.empty()) out += fs.decimalSeparator + fraction;
    return out;
}

// Fixed decimals, optionally grouped: the %f and %n forms.
std::string fixedForm(double value, int decimals, bool grouped, const FormatSettings& fs) {
    if (!std::isfinite(value)) return nonFinite(value);
    Decimal d = toDecimal(std::fabs(value));
    roundToDecimals(d, decimals);
    std::string whole = integerDigits(d);
    if (whole.empty()) whole = "0";
    // The sign is decided after rounding, so -0.004 with 2 decimals gives "0.00" and not "-0.00".
    std::string out = (value < 0 && !d.isZero()) ? "-" : "";
    out += grouped ? group(whole, fs.thousandSeparator) : whole;
    if (decimals > 0) {
        std::string fraction = fractionDigits(d);
        // Rounding left no more than `decimals` digits and stripped the zeros at the end, so this
        // resize pads and does not cut: 1.5 with 2 decimals turns "5" into "50".
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        out += fs.decimalSeparator + fraction;
    }
    return out;
}

// The %e form: `precision` significant digits and an exponent of at least three digits.
std::string exponentForm(double value, int precision, const FormatSettings& fs) {
    if (!std::isfinite(value)) return nonFinite(value);
    Decimal d = toDecimal(std::fabs(value));
    roundToDigits(d, precision);
    std::string digits = d.digits;
    // Puts back the zeros that Decimal drops and gives zero its digits. The precision must be at
    // least 1, as digits[0] is read below; precisionIn sees to that for the caller in Formatter.
    digits.resize(static_cast<std::size_t>(precision), '0');
    const int exponent = d.isZero() ? 0 : d.exponent - 1;
    std::string out = (value < 0 && !d.isZero()) ? "-" : "";
    out += digits[0];
    if (precision > 1) out += fs.decimalSeparator + digits.substr(1);
    std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 3) exponentDigits.insert(0, 3 - exponentDigits.size(), '0');
    out += exponent < 0 ? "E-" : "E+";
    out += exponentDigits;
    return out;
}

// ---- Number patterns -------------------------------------------------------------------

std::vector<std::string_view> splitSections(std::string_view pattern) {
    // Holds at least one section, even for an empty pattern, so sections[0] can be read without a
    // check. The views point into the caller's pattern. A semicolon inside quotes does not split,
    // and an unclosed quote swallows the rest.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// What a pattern section asks for, gathered before any digit is produced since rounding and the
// placing of digits both need the total number of places.
struct SectionLayout {
    int integerPlaces = 0;
    // Counted from the leftmost '0' up to the point, so a '#' after a '0' counts as well: "#0##"
    // has four places and a minimum of three digits.
    int minIntegerDigits = 0;
    int fractionPlaces = 0;
    // Reaches up to the last '0' after the point: "0.#0" shows at least two decimals.
    int minFractionDigits = 0;
    bool grouped = false;
    bool scientific = false;
};

// Reports whether an exponent marker ('E+', 'e-' ...) starts at `i`.
bool isExponentMarker(std::string_view section, std::size_t i) {
    // An 'E' without a sign behind it is plain text, so "0 EUR" shows 5 as "5 EUR".
    return (section[i] == 'E' || section[i] == 'e') && i + 1 < section.size() &&
           (section[i + 1] == '+' || section[i + 1] == '-');
}

// `i` must stand on the opening quote. Returns the position after the closing one, or the end of
// the section when there is none; renderSection treats quotes the same way, and the two must agree
// or the places would be counted differently.
std::size_t skipQuoted(std::string_view section, std::size_t i) {
    const char quote = section[i];
    const std::size_t close = section.find(quote, i + 1);
    return close == std::string_view::npos ? section.size() : close + 1;
}

SectionLayout layoutOf(std::string_view section) {
    SectionLayout layout;
    bool afterPoint = false;
    int firstZero = -1;
    for (std::size_t i = 0; i < section.size();) {
        const char c = section[i];
        if (c == '"' || c == '\'') {
            i = skipQuoted(section, i);
            continue;
        }
        if (isExponentMarker(section, i)) {
            layout.scientific = true;
            break;  // the digits after the marker belong to the exponent
        }
        if (c == '0' || c == '#') {
            if (afterPoint) {
                ++layout.fractionPlaces;
                if (c == '0') layout.minFractionDigits = layout.fractionPlaces;
            } else {
                if (c == '0' && firstZero < 0) firstZero = layout.integerPlaces;
                ++layout.integerPlaces;
            }
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            // A comma groups the whole integer part wherever it stands; its position is not
            // recorded.
            layout.grouped = true;
        }
        ++i;
    }
    if (firstZero >= 0) layout.minIntegerDigits = layout.integerPlaces - firstZero;
    return layout;
}

struct RenderedNumber {
    std::string integer;   // all integer digits, padded to the minimum
    std::string fraction;  // the fraction digits shown
    int exponent = 0;
    bool isZero = true;
};

// Takes a magnitude without sign; formatFloat adds the minus. isZero is set from the rounded
// digits, so 0.001 under "0.00" counts as zero.
RenderedNumber renderDigits(double magnitude, const SectionLayout& layout) {
    RenderedNumber r;
    Decimal d = toDecimal(magnitude);
    if (layout.scientific) {
        roundToDigits(d, layout.integerPlaces + layout.fractionPlaces);
        r.isZero = d.isZero();
        std::string digits = d.digits;
        digits.resize(static_cast<std::size_t>(std::max(layout.integerPlaces + layout.fractionPlaces, 1)), '0');
        // The exponent falls by the integer places used: 1234.5 has exponent 4, so "0.00E+00"
        // gives 1.23 with exponent 3 and "00.0E+0" gives 12.3 with exponent 2. Zero keeps exponent
        // 0.
        r.exponent = r.isZero ? 0 : d.exponent - layout.integerPlaces;
        r.integer = digits.substr(0, static_cast<std::size_t>(layout.integerPlaces));
        r.fraction = digits.substr(r.integer.size());
    } else {
        roundToDecimals(d, layout.fractionPlaces);
        r.isZero = d.isZero();
        r.integer = integerDigits(d);
        r.fraction = fractionDigits(d);
    }
    if (static_cast<int>(r.integer.size()) < layout.minIntegerDigits)
        r.integer.insert(0, static_cast<std::size_t>(layout.minIntegerDigits) - r.integer.size(), '0');
    // Matters for the scientific case, where the digits were padded with zeros above: 1200 under
    // "0.0##E+0" has fraction "200" and is trimmed to "2".
    while (static_cast<int>(r.fraction.size()) > layout.minFractionDigits && !r.fraction.empty() &&
           r.fraction.back() == '0')
        r.fraction.pop_back();
    if (static_cast<int>(r.fraction.size()) < layout.minFractionDigits)
        r.fraction.resize(static_cast<std::size_t>(layout.minFractionDigits), '0');
    return r;
}

// Copies the section and replaces its places with digits. `layout` and `number` must come from
// this same section, since digit positions are worked out from layout.integerPlaces.
std::string renderSection(std::string_view section, const SectionLayout& layout, const RenderedNumber& number,
                          const FormatSettings& fs) {
    std::string out;
    const int digitCount = static_cast<int>(number.integer.size());
    auto emitDigit = [&](int index) {
        out += number.integer[static_cast<std::size_t>(index)];
        // Separators depend on the digits still to come, not on the pattern, so leading digits and
        // those in places are grouped by the same count.
        const int rest = digitCount - 1 - index;
        if (layout.grouped && rest > 0 && rest % 3 == 0) out += fs.thousandSeparator;
    };
    // Integer digits beyond the places of the pattern go before its first place.
    auto emitLeadingDigits = [&]() {
        // 1234567 under "#,##0" has seven digits for four places, so the first three go out here.
        // With fewer digits than places the loop does not run.
        for (int i = 0; i < digitCount - layout.integerPlaces; ++i) emitDigit(i);
    };
    bool afterPoint = false;
    bool leadingDone = false;
    bool afterExponent = false;
    int integerPlace = 0;
    int fractionPlace = 0;
    for (std::size_t i = 0; i < section.size();) {
        const char c = section[i];
        // Quotes are handled before the exponent check, so they are removed from the text after an
        // exponent too.
        if (c == '"' || c == '\'') {
            const std::size_t close = section.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? section.size() : close;
            out.append(section.substr(i + 1, end - i - 1));
            i = end == section.size() ? end : end + 1;
            continue;
        }
        if (afterExponent) {
            out += c;
            ++i;
            continue;
        }
        if (layout.scientific && isExponentMarker(section, i)) {
            if (!leadingDone) emitLeadingDigits(), leadingDone = true;
            // The marker keeps the case it has in the pattern. 'E+' writes a sign in either
            // direction, 'E-' just the minus of a negative exponent.
            out += c;
            const bool alwaysSign = section[i + 1] == '+';
            if (number.exponent < 0) {
                out += '-';
            } else if (alwaysSign) {
                out += '+';
            }
            i += 2;
            // The zeros after the marker set the least number of exponent digits, up to four; a
            // further zero is copied as text.
            int minDigits = 0;
            while (i < section.size() && section[i] == '0' && minDigits < 4) ++minDigits, ++i;
            std::string digits = std::to_string(std::abs(number.exponent));
            if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
            out += digits;
            // Whatever follows the exponent stands as written.
            afterExponent = true;
            continue;
        }
        if (c == '0' || c == '#') {
            if (!afterPoint) {
                if (!leadingDone) emitLeadingDigits(), leadingDone = true;
                // Lines the digits up with the right end of the places: 12 under "#,##0" has two
                // digits for four places, so the index runs from -2 and the first two places stay
                // blank. Literals between places keep their position: 5551234 under "000-0000"
                // gives "555-1234".
                const int index = digitCount - layout.integerPlaces + integerPlace;
                if (index >= 0) emitDigit(index);
                ++integerPlace;
            } else {
                if (fractionPlace < static_cast<int>(number.fraction.size()))
                    out += number.fraction[static_cast<std::size_t>(fractionPlace)];
                ++fractionPlace;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                // A pattern such as ".00" has no integer place, so the integer digits must go out
                // before the point: 12.5 gives "12.50".
                if (!leadingDone) emitLeadingDigits(), leadingDone = true;
                afterPoint = true;
                // Without fraction digits the separator is dropped too, so 5 under "0.##" gives
                // "5".
                if (!number.fraction.empty()) out += fs.decimalSeparator;
            }
        } else if (c != ',') {
            out += c;
        }
        ++i;
    }
    // A section of literals alone gets the integer digits after its text. For zero these are
    // empty, so a zero section "nil" shows just "nil".
    if (!leadingDone) emitLeadingDigits();
    return out;
}

// ---- Texts as numbers ------------------------------------------------------------------

bool parseInteger(std::string_view text, std::uint64_t limitPositive, std::uint64_t hexLimit, std::int64_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size()) return false;
    std::uint64_t magnitude = 0;
    if (text[i] == '$') {
        if (++i >= text.size()) return false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            int digit;
            if (c >= '0' && c <= '9') digit = c - '0';
            else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
            else return false;
            // Tests for overflow before multiplying, so the sum cannot pass the limit. Leading
            // zeros do no harm, but a ninth significant digit fails under the 32-bit limit.
            if (magnitude > (hexLimit - static_cast<std::uint64_t>(digit)) / 16) return false;
            magnitude = magnitude * 16 + static_cast<std::uint64_t>(digit);
        }
        // A hexadecimal text is a bit pattern: $FFFFFFFF is -1 as a 32-bit integer.
        if (negative) magnitude = 0 - magnitude;
        value = hexLimit == 0xFFFFFFFFu ? std::int64_t{static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude))}
                                        : static_cast<std::int64_t>(magnitude);
        return true;
    }
    // The negative range reaches one further than the positive: "-2147483648" fits 32 bits,
    // "2147483648" does not.
    const std::uint64_t limit = negative ? limitPositive + 1 : limitPositive;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Same test as for hexadecimal: with limit 2147483647 and 214748364 read so far, a 7
        // passes and an 8 is refused.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    // The negation is done unsigned because the lowest 64-bit value has no positive counterpart.
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the syntax itself, then rebuilds the number with '.' for from_chars, which does not
// follow the locale. Blanks around the text are trimmed first. Thousand separators are refused.
bool parseFloat(std::string_view text, double& value, const FormatSettings& fs) {
    const std::string trimmed = trim(text);
    const std::string_view s = trimmed;
    const std::string_view separator = fs.decimalSeparator.empty() ? std::string_view(".") : fs.decimalSeparator;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    std::string normalized;
    const std::size_t wholeStart = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    const std::string_view whole = s.substr(wholeStart, i - wholeStart);
    std::string_view fraction;
    if (s.substr(i, separator.size()) == separator) {
        i += separator.size();
        const std::size_t fractionStart = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        fraction = s.substr(fractionStart, i - fractionStart);
    }
    // One side of the separator may be missing: ".5" and "5." are numbers, a lone separator or
    // sign is not.
    if (whole.empty() && fraction.empty()) return false;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        if (i >= s.size() || !isDigit(s[i])) return false;
        // The cap keeps a long row of exponent digits from overflowing; such a number is far out
        // of range of a double either way.
        for (; i < s.size() && isDigit(s[i]); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000000LL);
        if (negativeExponent) exponent = -exponent;
    }
    if (i != s.size()) return false;

    normalized.append(whole.empty() ? std::string_view("0") : whole);
    if (!fraction.empty()) normalized.append(".").append(fraction);
    normalized.append("e").append(std::to_string(exponent));
    double result = 0;
    const auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), result);
    // from_chars reports both directions with the same error, so the place of the first nonzero
    // digit decides: "1e400" gives 1 + 400 = 401 and fails, "1e-400" gives -399 and is taken as
    // zero.
    if (error == std::errc::result_out_of_range) {
        // Tell an overflow, which is an error, from an underflow, which is zero.
        const std::size_t firstNonZero = whole.find_first_not_of('0');
        long long magnitude;
        if (firstNonZero != std::string_view::npos) {
            magnitude = static_cast<long long>(whole.size() - firstNonZero) + exponent;
        } else {
            const std::size_t leading = fraction.find_first_not_of('0');
            if (leading == std::string_view::npos) return false;
            magnitude = exponent - static_cast<long long>(leading);
        }
        if (magnitude > 0) return false;
        result = 0;
    } else if (error != std::errc() || end != normalized.data() + normalized.size() || !std::isfinite(result)) {
        return false;
    }
    value = negative ? -result : result;
    return true;
}

// ---- Format ----------------------------------------------------------------------------

[[noreturn]] void invalidFormat(std::string_view pattern) {
    throw EConvertError("Format '" + std::string(pattern) + "' invalid or incompatible with argument");
}

[[noreturn]] void missingArgument(std::string_view pattern) {
    throw EConvertError("No argument for format '" + std::string(pattern) + "'");
}

// The loop body runs at least once, so zero gives "0".
std::string hexDigits(std::uint64_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    return out;
}

// The amount is formatted without its sign and the settings then choose where sign, blanks and
// currency string go.
std::string currencyForm(double value, int decimals, const FormatSettings& fs) {
    const std::string number = fixedForm(std::fabs(value), decimals, true, fs);
    const std::string& c = fs.currencyString;
    // The sign is read from the rounded text, so -0.001 with 2 decimals takes the positive layout.
    const bool negative = value < 0 && fixedForm(value, decimals, false, fs)[0] == '-';
    if (!negative) {
        switch (fs.currencyFormat) {
        case 1: return number + c;
        case 2: return c + " " + number;
        case 3: return number + " " + c;
        default: return c + number;
        }
    }
    // With "$" as currency string, -1234.5 at 2 decimals is "($1,234.50)" in layout 0 and
    // "-1,234.50 $" in layout 8, given ',' and '.' as separators. The default serves layout 1 and
    // unlisted numbers.
    switch (fs.negCurrFormat) {
    case 0: return "(" + c + number + ")";
    case 2: return c + "-" + number;
    case 3: return c + number + "-";
    case 4: return "(" + number + c + ")";
    case 5: return "-" + number + c;
    case 6: return number + "-" + c;
    case 7: return number + c + "-";
    case 8: return "-" + number + " " + c;
    case 9: return "-" + c + " " + number;
    case 10: return number + " " + c + "-";
    case 11: return c + " " + number + "-";
    case 12: return c + " -" + number;
    case 13: return number + "- " + c;
    case 14: return "(" + c + " " + number + ")";
    case 15: return "(" + number + " " + c + ")";
    default: return "-" + c + number;
    }
}

// Keeps views and a reference, so pattern, arguments and settings must outlive it. The argument
// position is not reset, so an object is good for one run.
class Formatter {
public:
    Formatter(std::string_view pattern, std::span<const Variant> args, const FormatSettings& fs)
        : pattern_(pattern), args_(args), fs_(fs) {}

    std::string run() {
        std::string out;
        std::size_t i = 0;
        while (i < pattern_.size()) {
            const std::size_t percent = pattern_.find('%', i);
            if (percent == std::string_view::npos) {
                out.append(pattern_.substr(i));
                break;
            }
            out.append(pattern_.substr(i, percent - i));
            i = percent + 1;
            if (i < pattern_.size() && pattern_[i] == '%') {
                out += '%';
                ++i;
                continue;
            }
            // conversion moves `i` past the type letter. A '%' at the end of the pattern raises
            // EConvertError there.
            out += conversion(i);
        }
        return out;
    }

private:
    // Widths and precisions beyond this are taken for garbage rather than padding.
    static constexpr long long maxNumber = 1 << 20;

    // Reads a number or '*' (taken from the arguments); -1 when there is none.
    long long number(std::size_t& i) {
        if (i < pattern_.size() && pattern_[i] == '*') {
            ++i;
            const Variant& arg = nextArgument();
            if (!arg.isInteger()) invalidFormat(pattern_);
            // A '*' uses up an argument before the value does, so "%*.*f" takes width, precision
            // and value in that order. A negative width from it counts as no width.
            const long long value = arg.toInt64();
            if (value > maxNumber) invalidFormat(pattern_);
            return value;
        }
        if (i >= pattern_.size() || !isDigit(pattern_[i])) return -1;
        long long value = 0;
        for (; i < pattern_.size() && isDigit(pattern_[i]); ++i) {
            value = value * 10 + (pattern_[i] - '0');
            // Checked after each digit, so a long row of digits raises before the sum can
            // overflow.
            if (value > maxNumber) invalidFormat(pattern_);
        }
        return value;
    }

    const Variant& nextArgument() {
        if (next_ >= args_.size()) missingArgument(pattern_);
        return args_[next_++];
    }

    // Reads an optional index with ':', '-', width, '.' with precision, and the type letter. The
    // first number may be index or width, and the character after it decides which.
    std::string conversion(std::size_t& i) {
        bool left = false;
        long long width = -1;
        if (i < pattern_.size() && pattern_[i] == '-') {
            left = true;
            ++i;
        } else {
            const long long first = number(i);
            if (i < pattern_.size() && pattern_[i] == ':') {
                ++i;
                if (first < 0) invalidFormat(pattern_);
                // The index moves the running position and later conversions go on from there:
                // with arguments a and b, "%1:s %0:s %s" gives "b a b". An index past the end
                // raises when the argument is fetched.
                next_ = static_cast<std::size_t>(first);
                if (i < pattern_.size() && pattern_[i] == '-') left = true, ++i;
            } else {
                width = first;
            }
        }
        if (width < 0) width = number(i);
        long long precision = -1;
        if (i < pattern_.size() && pattern_[i] == '.') {
            ++i;
            precision = number(i);
            // A point without digits means 0, not the default: "%.f" of 2.7 gives "3".
            if (precision < 0) precision = 0;
        }
        if (i >= pattern_.size()) invalidFormat(pattern_);
        const char type = static_cast<char>(pattern_[i] >= 'A' && pattern_[i] <= 'Z' ? pattern_[i] - 'A' + 'a' : pattern_[i]);
        ++i;
        std::string text = convert(type, precision);
        const auto size = static_cast<long long>(charCount(text));
        // The width is a minimum; longer text is left whole.
        if (width > size) {
            const std::string padding(static_cast<std::size_t>(width - size), ' ');
            text = left ? text + padding : padding + text;
        }
        return text;
    }

    std::string convert(char type, long long precision) {
        switch (type) {
        case 'd':
        case 'u':
        case 'x': {
            const Variant& arg = nextArgument();
            if (!arg.isInteger()) invalidFormat(pattern_);
            std::int64_t value = arg.toInt64();
            // Int64 and UInt64 keep their 64 bits; other integers are cut to 32, so that -1 shows
            // as FFFFFFFF under %x and as 4294967295 under %u.
            const bool wide = arg.type() == VarType::Int64 || arg.type() == VarType::UInt64;
            std::uint64_t bits = wide ? static_cast<std::uint64_t>(value)
                                      : static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
            std::string digits;
            bool negative = false;
            // A UInt64 under %d goes to the last branch and is printed unsigned.
            if (type == 'd' && arg.type() != VarType::UInt64) {
                if (!wide) value = static_cast<std::int32_t>(value);
                negative = value < 0;
                digits = std::to_string(negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
            } else if (type == 'x') {
                digits = hexDigits(bits);
            } else {
                digits = std::to_string(bits);
            }
            // The precision is a minimum number of digits without the sign: "%.5d" of -42 gives
            // "-00042".
            if (precision > static_cast<long long>(digits.size()))
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return negative ? "-" + digits : digits;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            const Variant& arg = nextArgument();
            if (!arg.isFloat()) invalidFormat(pattern_);
            const double value = arg.toDouble();
            switch (type) {
            // The forms 'e' and 'g' stop at 15 digits because Decimal holds no more; 'f', 'n' and
            // 'm' allow 18 decimals, those beyond the 15 digits being zeros.
            case 'e': return exponentForm(value, precisionIn(precision, 15, 1, 15), fs_);
            case 'f': return fixedForm(value, precisionIn(precision, 2, 0, 18), false, fs_);
            case 'g': return generalForm(value, precisionIn(precision, 15, 1, 15), fs_);
            case 'n': return fixedForm(value, precisionIn(precision, 2, 0, 18), true, fs_);
            default: return currencyForm(value, precisionIn(precision, fs_.currencyDecimals, 0, 18), fs_);
            }
        }
        case 'p': {
            const Variant& arg = nextArgument();
            std::uint64_t address = 0;
            if (arg.isInteger()) {
                address = static_cast<std::uint64_t>(arg.toInt64());
            } else if (arg.type() == VarType::Dispatch) {
                address = reinterpret_cast<std::uintptr_t>(arg.dispatch().get());
            } else {
                invalidFormat(pattern_);
            }
            std::string digits = hexDigits(address);
            if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
            return digits;
        }
        case 's': {
            const Variant& arg = nextArgument();
            if (!arg.isText()) invalidFormat(pattern_);
            std::string text = arg.toString();
            if (precision >= 0) text = leftChars(text, static_cast<std::size_t>(precision));
            return text;
        }
        default:
            invalidFormat(pattern_);
        }
    }

    // A negative precision means none was written. Others are drawn into the range instead of
    // refused: "%.30f" uses 18 decimals, "%.0e" one digit.
    static int precisionIn(long long precision, int byDefault, int low, int high) {
        if (precision < 0) return byDefault;
        return static_cast<int>(std::clamp<long long>(precision, low, high));
    }

    std::string_view pattern_;
    std::span<const Variant> args_;
    const FormatSettings& fs_;
    // Shared by conversions, '*' and the index prefix.
    std::size_t next_ = 0;
};

}  // namespace

// Fifteen digits hide binary noise, so 0.1 + 0.2 gives "0.3"; in turn, some doubles do not read
// back to exactly the same value.
std::string floatToStr(double value, const FormatSettings& fs) { return generalForm(value, significantDigits, fs); }

std::string formatFloat(std::string_view pattern, double value, const FormatSettings& fs) {
    if (!std::isfinite(value)) return nonFinite(value);
    if (pattern.empty()) return floatToStr(value, fs);
    const std::vector<std::string_view> sections = splitSections(pattern);
    // An empty section counts as missing, so "0.00;;nil" formats negatives by the first section.
    auto hasSection = [&](std::size_t index) { return sections.size() > index && !sections[index].empty(); };

    const bool negative = value < 0;
    std::string_view section = sections[0];
    bool minus = negative;
    if (negative && hasSection(1)) {
        section = sections[1];
        // A negative section brings its own sign: -5 under "0.00;(0.00)" gives "(5.00)".
        minus = false;
    }
    SectionLayout layout = layoutOf(section);
    RenderedNumber number = renderDigits(std::fabs(value), layout);
    if (number.isZero) {
        // A value that rounds to zero takes the zero section, or the first, and no sign.
        minus = false;
        const std::string_view zeroSection = hasSection(2) ? sections[2] : sections[0];
        if (zeroSection != section) {
            section = zeroSection;
            layout = layoutOf(section);
            // Rendered again from 0.0, not from the value, because the new section may have more
            // places: -0.001 under "0.000;(0.00)" must give "0.000" and not "0.001".
            number = renderDigits(0.0, layout);
        }
    }
    const std::string text = renderSection(section, layout, number, fs);
    // The minus goes before the whole section, literals included: -5 under "$0.00" gives "-$5.00".
    return minus ? "-" + text : text;
}

std::string format(std::string_view pattern, std::span<const Variant> args, const FormatSettings& fs) {
    return Formatter(pattern, args, fs).run();
}

std::string intToStr(std::int64_t value) { return std::to_string(value); }

bool tryStrToInt(std::string_view text, std::int32_t& value) {
    std::int64_t wide = 0;
    if (!parseInteger(text, 0x7FFFFFFFu, 0xFFFFFFFFu, wide)) return false;
    // The cast loses nothing, since parseInteger kept to the 32-bit limits and already turned a
    // hexadecimal text into its signed value.
    value = static_cast<std::int32_t>(wide);
    return true;
}

std::int32_t strToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!tryStrToInt(text, value)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

bool tryStrToInt64(std::string_view text, std::int64_t& value) {
    return parseInteger(text, 0x7FFFFFFFFFFFFFFFu, 0xFFFFFFFFFFFFFFFFu, value);
}

std::int64_t strToInt64(std::string_view text) {
    std::int64_t value = 0;
    if (!tryStrToInt64(text, value)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

bool tryStrToFloat(std::string_view text, double& value, const FormatSettings& fs) {
    return parseFloat(text, value, fs);
}

double strToFloat(std::string_view text, const FormatSettings& fs) {
    double value = 0;
    if (!tryStrToFloat(text, value, fs))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

}  // namespace rtl
