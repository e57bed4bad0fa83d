#pragma once
// Numbers as texts and texts as numbers, as the platform's run-time library writes and reads them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rtl/FormatSettings.h"
#include "rtl/Variant.h"

namespace rtl {

// The plain number form: shortest general form with up to 15 significant digits, the decimal
// separator only when needed, no grouping (30, 15.5, 0, -2); scientific from 1E15 up and below
// 0.0001 (1E20, 1E-5, 1.5E-7). Not-a-number and infinities give "NAN", "INF" and "-INF".
std::string floatToStr(double value, const FormatSettings& fs = formatSettings());

// A number pattern of the platform: '0' and '#' digit places, '.' decimal point, ',' grouping,
// 'E+'/'E-' exponent, quoted literals, other characters as they stand, ';' sections for
// positive, negative and zero. Values round half away from zero; one that rounds to zero
// takes the zero section (or the first) and no minus sign. "#,##.00" gives 1,234.50 and .50;
// "DNI - 00000000" gives DNI - 00000042.
std::string formatFloat(std::string_view pattern, double value,
                        const FormatSettings& fs = formatSettings());

// The platform's Format: %d %u %e %f %g %n %m %p %s %x with index, width and precision
// ("%2.2n" gives 1,234.50). As with the platform's argument lists, the variant's type must
// fit the conversion: %d %u %x take integers, %e %f %g %n %m floats (single, double,
// currency, date), %s texts, %p integers or objects. A mistyped argument or a malformed
// specifier raises EConvertError "Format '<pattern>' invalid or incompatible with argument",
// a missing one "No argument for format '<pattern>'".
std::string format(std::string_view pattern, std::span<const Variant> args,
                   const FormatSettings& fs = formatSettings());

std::string intToStr(std::int64_t value);
// Decimal integers with an optional sign (and $hex, read as a bit pattern: $FFFFFFFF is -1),
// in range, surrounding blanks not allowed; otherwise EConvertError
// "'<text>' is not a valid integer value".
std::int32_t strToInt(std::string_view text);
bool tryStrToInt(std::string_view text, std::int32_t& value);
std::int64_t strToInt64(std::string_view text);
bool tryStrToInt64(std::string_view text, std::int64_t& value);
// Decimal numbers with the settings' decimal separator and an optional exponent, blanks
// allowed around them (as the platform); no grouping. Too large a number is an error, too
// small one is zero. Otherwise EConvertError "'<text>' is not a valid floating point value".
double strToFloat(std::string_view text, const FormatSettings& fs = formatSettings());
bool tryStrToFloat(std::string_view text, double& value, const FormatSettings& fs = formatSettings());

}  // namespace rtl
