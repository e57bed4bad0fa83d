#pragma once
// Fonts and pictures. Nothing is drawn here: a bitmap keeps the bytes that a definition or a
// resource gave it, with its size and colour depth when its header tells them.

#include <string>
#include <string_view>

#include "rtl/Colors.h"
#include "ui/Types.h"

namespace ui {

struct Font {
    std::string name = "Tahoma";
    int height = -11;  // negative: the character height in pixels at 96 pixels per inch
    FontStyles style;
    rtl::Color color = rtl::clWindowText;
    int charset = 1;  // DEFAULT_CHARSET

    int size() const;  // in points
    void setSize(int points);
    friend bool operator==(const Font&, const Font&) = default;
};

// A bitmap; also what a picture or a glyph holds.
class Bitmap {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    // The module resource it was loaded from; empty for a bitmap of a definition.
    const std::string& resourceName() const { return resourceName_; }
    // The raw bytes as the definition or the resource holds them.
    const std::string& data() const { return data_; }
    bool empty() const { return data_.empty() && width_ == 0 && height_ == 0; }

    // Takes the bytes of a definition's binary property (Glyph.Data, Picture.Data). The size
    // and depth are read from the bitmap header inside them when there is one.
    void setData(std::string bytes);
    void setSize(int width, int height, int bitsPerPixel);
    // Loads a bitmap resource of the module by name, ignoring case. A missing one raises
    // rtl::EResNotFound "Resource NAME not found".
    void LoadFromResourceName(std::string_view name);
    void Assign(const Bitmap& other) { *this = other; }
    void clear() { *this = Bitmap(); }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    int bitsPerPixel_ = 0;
    std::string resourceName_;
    std::string data_;
};

using Picture = Bitmap;

// The module's bitmap resources, registered by name at start-up (a later one of the same name
// replaces the earlier).
void registerBitmapResource(std::string name, const Bitmap& bitmap);

}  // namespace ui
