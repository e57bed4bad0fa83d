#pragma once
// Colours: Windows colour values 0x00BBGGRR, or system colours (0xFF000000 | index).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rtl {

using Color = std::int32_t;

constexpr Color rgb(int r, int g, int b) { return Color(r | (g << 8) | (b << 16)); }

inline constexpr Color clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                       clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                       clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                       clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                       clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                       clWhite = 0xFFFFFF;
inline constexpr Color clSystemColor = Color(0xFF000000u);
inline constexpr Color clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1,
                       clActiveCaption = clSystemColor | 2, clInactiveCaption = clSystemColor | 3,
                       clMenu = clSystemColor | 4, clWindow = clSystemColor | 5,
                       clWindowFrame = clSystemColor | 6, clMenuText = clSystemColor | 7,
                       clWindowText = clSystemColor | 8, clCaptionText = clSystemColor | 9,
                       clActiveBorder = clSystemColor | 10, clInactiveBorder = clSystemColor | 11,
                       clAppWorkSpace = clSystemColor | 12, clHighlight = clSystemColor | 13,
                       clHighlightText = clSystemColor | 14, clBtnFace = clSystemColor | 15,
                       clBtnShadow = clSystemColor | 16, clGrayText = clSystemColor | 17,
                       clBtnText = clSystemColor | 18, clInactiveCaptionText = clSystemColor | 19,
                       clBtnHighlight = clSystemColor | 20, cl3DDkShadow = clSystemColor | 21,
                       cl3DLight = clSystemColor | 22, clInfoText = clSystemColor | 23,
                       clInfoBk = clSystemColor | 24;
inline constexpr Color clDefault = 0x20000000, clNone = 0x1FFFFFFF;

// The platform's colour-to-text form: the constant's name for a standard colour (clWhite,
// clBtnFace), else "$" and eight hexadecimal digits ("$00E9E9E9").
std::string colorToString(Color color);
// The reverse: a constant's name in any case, "$" and up to eight hexadecimal digits, or a
// decimal value; any other text gives nothing.
std::optional<Color> stringToColor(std::string_view text);
// The RGB value of a system colour (a fixed palette, 0 for an unknown one), or the colour itself.
Color colorToRgb(Color color);

}  // namespace rtl
