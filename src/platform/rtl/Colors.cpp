#include "rtl/Colors.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <limits>

#include "rtl/Text.h"

namespace rtl {
namespace {

struct NamedColor {
    Color color;
    std::string_view name;
};

constexpr std::array<NamedColor, 43> namedColors{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
}};

// The default colours of a current Windows desktop, by system colour index.
constexpr std::array<Color, 31> systemPalette{{
    rgb(200, 200, 200),  // scroll bar
    rgb(0, 0, 0),        // desktop background
    rgb(153, 180, 209),  // active caption
    rgb(191, 205, 219),  // inactive caption
    rgb(240, 240, 240),  // menu
    rgb(255, 255, 255),  // window
    rgb(100, 100, 100),  // window frame
    rgb(0, 0, 0),        // menu text
    rgb(0, 0, 0),        // window text
    rgb(0, 0, 0),        // caption text
    rgb(180, 180, 180),  // active border
    rgb(244, 247, 252),  // inactive border
    rgb(171, 171, 171),  // application work space
    rgb(0, 120, 215),    // highlight
    rgb(255, 255, 255),  // highlight text
    rgb(240, 240, 240),  // button face
    rgb(160, 160, 160),  // button shadow
    rgb(109, 109, 109),  // grey text
    rgb(0, 0, 0),        // button text
    rgb(0, 0, 0),        // inactive caption text
    rgb(255, 255, 255),  // button highlight
    rgb(105, 105, 105),  // 3-D dark shadow
    rgb(227, 227, 227),  // 3-D light
    rgb(0, 0, 0),        // tooltip text
    rgb(255, 255, 225),  // tooltip background
    rgb(0, 0, 0),        // unused index
    rgb(0, 102, 204),    // hot-tracked item
    rgb(185, 209, 234),  // active caption gradient
    rgb(215, 228, 242),  // inactive caption gradient
    rgb(0, 120, 215),    // menu highlight
    rgb(240, 240, 240),  // menu bar
}};

std::optional<Color> parseNumber(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    bool negative = false;
    if (base == 10 && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || (base == 16 && digits.size() > 8)) return std::nullopt;
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (base == 16) return Color(std::uint32_t(value));
    // Decimal text covers the signed range only, as system colours are negative values.
    constexpr auto highest = std::uint64_t(std::numeric_limits<Color>::max());
    if (value > highest + (negative ? 1 : 0)) return std::nullopt;
    return negative ? Color(-std::int64_t(value)) : Color(value);
}

}  // namespace

std::string colorToString(Color color) {
    for (const NamedColor& named : namedColors)
        if (named.color == color) return std::string(named.name);
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", unsigned(std::uint32_t(color)));
    return text;
}

std::optional<Color> stringToColor(std::string_view text) {
    std::string value = trim(text);
    for (const NamedColor& named : namedColors)
        if (sameText(named.name, value)) return named.color;
    std::string_view digits = value;
    if (digits.starts_with('$')) return parseNumber(digits.substr(1), 16);
    if (digits.starts_with("0x") || digits.starts_with("0X")) return parseNumber(digits.substr(2), 16);
    return parseNumber(digits, 10);
}

Color colorToRgb(Color color) {
    // Every negative value names a system colour by its lowest byte, as on the platform.
    if (color >= 0) return color;
    std::uint32_t index = std::uint32_t(color) & 0xFFu;
    return index < systemPalette.size() ? systemPalette[index] : 0;
}

}  // namespace rtl
