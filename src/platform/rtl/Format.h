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
// separator only when needed, no grouping (30, 15.5, 0, -2, 1E20).
std::string floatToStr(double value, const FormatSettings& fs = formatSettings());

// A number pattern of the platform: '0' and '#' digit places, '.' decimal point, ',' grouping,
// 'E+'/'E-' exponent, quoted literals, other characters as they stand, ';' sections for
// positive, negative and zero. "#,##.00" gives 1,234.50 and .50; "DNI - 00000000" gives
// DNI - 00000042.
std::string formatFloat(std::string_view pattern, double value,
                        const FormatSettings& fs = formatSettings());

// The platform's Format: %d %u %e %f %g %n %m %p %s %x with index, width and precision
// ("%2.2n" gives 1,234.50). A missing or mistyped argument raises EConvertError.
std::string format(std::string_view pattern, std::span<const Variant> args,
                   const FormatSettings& fs = formatSettings());

std::string intToStr(std::int64_t value);
// Decimal integers (and $hex), surrounding blanks not allowed; otherwise EConvertError
// "'<text>' is not a valid integer value".
std::int32_t strToInt(std::string_view text);
bool tryStrToInt(std::string_view text, std::int32_t& value);
std::int64_t strToInt64(std::string_view text);
bool tryStrToInt64(std::string_view text, std::int64_t& value);
// Decimal numbers with the settings' decimal separator; otherwise EConvertError
// "'<text>' is not a valid floating point value".
double strToFloat(std::string_view text, const FormatSettings& fs = formatSettings());
bool tryStrToFloat(std::string_view text, double& value, const FormatSettings& fs = formatSettings());

}  // namespace rtl
