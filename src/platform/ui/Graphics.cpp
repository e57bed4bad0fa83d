#include "ui/Graphics.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace ui {
namespace {

struct ResourceTable {
    std::map<std::string, Bitmap> bitmaps;  // by upper-cased name
    std::mutex mutex;
};

ResourceTable& resources() {
    static ResourceTable table;
    return table;
}

std::uint32_t readLe(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

}  // namespace

int Font::size() const {
    // Points from pixels at 96 pixels per inch, rounded half away from zero.
    return static_cast<int>(std::lround(-height * 72.0 / 96.0));
}

void Font::setSize(int points) {
    height = -static_cast<int>(std::lround(points * 96.0 / 72.0));
}

void Bitmap::setData(std::string bytes) {
    data_ = std::move(bytes);
    resourceName_.clear();
    width_ = height_ = bitsPerPixel_ = 0;
    // A picture's data starts with its class name as a short string; a bitmap's data with its
    // size in four bytes; then comes the bitmap file, "BM" and its header.
    std::size_t at = 0;
    if (!data_.empty() && static_cast<unsigned char>(data_[0]) < 64 &&
        data_.compare(1, 7, "TBitmap") == 0)
        at = 1 + static_cast<unsigned char>(data_[0]);
    for (std::size_t start : {at, at + 4}) {
        if (data_.size() >= start + 30 && data_.compare(start, 2, "BM") == 0) {
            width_ = static_cast<std::int32_t>(readLe(data_, start + 18, 4));
            height_ = std::abs(static_cast<std::int32_t>(readLe(data_, start + 22, 4)));
            bitsPerPixel_ = static_cast<int>(readLe(data_, start + 28, 2));
            break;
        }
    }
}

void Bitmap::setSize(int width, int height, int bitsPerPixel) {
    width_ = width;
    height_ = height;
    bitsPerPixel_ = bitsPerPixel;
}

void Bitmap::LoadFromResourceName(std::string_view name) {
    auto& table = resources();
    std::lock_guard lock(table.mutex);
    auto it = table.bitmaps.find(rtl::upperCase(name));
    if (it == table.bitmaps.end())
        throw rtl::EResNotFound("Resource " + std::string(name) + " not found");
    *this = it->second;
    resourceName_ = std::string(name);
}

void registerBitmapResource(std::string name, const Bitmap& bitmap) {
    auto& table = resources();
    std::lock_guard lock(table.mutex);
    table.bitmaps[rtl::upperCase(name)] = bitmap;
}

}  // namespace ui
