#pragma once
// The pictures of the model's bitmaps: a bitmap file from a definition (Glyph.Data,
// Picture.Data), or the raw pixels of a module resource with its size and depth.

#include <QIcon>
#include <QPixmap>

#include "ui/Graphics.h"

namespace nmqt {

// The whole picture; a null pixmap when the bitmap holds none.
QPixmap toPixmap(const ui::Bitmap& bitmap);
// A button's glyph: with two or more glyphs side by side, the first is the normal picture and
// the second the disabled one. The colour of the bottom-left pixel is transparent, as the
// platform draws glyphs.
QIcon glyphIcon(const ui::Bitmap& bitmap, int numGlyphs, QSize* glyphSize = nullptr);

}  // namespace nmqt
