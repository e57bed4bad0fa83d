/*
 * Turns a model bitmap into a Qt pixmap and cuts button icons out of a strip of glyphs. toPixmap
 * first tries the data as a BMP file and then as raw pixels; glyphIcon builds on it and passes its
 * null result on as an empty icon, leaving the size output untouched.
 */
#include "qt/Glyphs.h"

#include <QBitmap>
#include <QImage>

namespace nmqt {

QPixmap toPixmap(const ui::Bitmap& bitmap) {
    const std::string& data = bitmap.data();
    // The file may follow a few leading bytes: with "BM" at offset 5, decoding starts at byte 5.
    // When decoding fails, the data is still tried as raw pixels.
    std::size_t bm = data.find("BM");
    if (bm != std::string::npos && bm < 64) {
        QImage image;
        if (image.loadFromData(reinterpret_cast<const uchar*>(data.data() + bm),
                               static_cast<int>(data.size() - bm), "BMP"))
            return QPixmap::fromImage(image);
    }
    // Raw pixels, one row after another from the top: blue, green, red at 24 bits, a grey
    // level at 8.
    int w = bitmap.width(), h = bitmap.height(), bytes = bitmap.bitsPerPixel() / 8;
    // Rows are read without padding, so 10 by 4 at 24 bits needs 120 bytes; with 119 the result is
    // a null pixmap.
    if (w <= 0 || h <= 0 || (bytes != 1 && bytes != 3) ||
        data.size() < static_cast<std::size_t>(w) * h * bytes)
        return {};
    QImage image(w, h, QImage::Format_RGB32);
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += bytes)
            image.setPixel(x, y, bytes == 3 ? qRgb(p[2], p[1], p[0]) : qRgb(p[0], p[0], p[0]));
    return QPixmap::fromImage(image);
}

QIcon glyphIcon(const ui::Bitmap& bitmap, int numGlyphs, QSize* glyphSize) {
    QPixmap all = toPixmap(bitmap);
    if (all.isNull()) return {};
    QImage image = all.toImage();
    // Taken once from the whole strip, so both glyphs use the first one's corner colour.
    QRgb transparent = image.pixel(0, image.height() - 1);
    int count = std::max(1, numGlyphs);
    // A strip 32 wide with 2 glyphs gives 16 each; a count of zero or less is treated as 1.
    int w = image.width() / count;
    auto glyph = [&](int i) {
        QImage part = image.copy(i * w, 0, w, image.height()).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (part.pixel(x, y) == transparent) part.setPixel(x, y, qRgba(0, 0, 0, 0));
        return QPixmap::fromImage(part);
    };
    QIcon icon(glyph(0));
    if (count >= 2) icon.addPixmap(glyph(1), QIcon::Disabled);
    if (glyphSize) *glyphSize = QSize(w, image.height());
    return icon;
}

}  // namespace nmqt
