/*
 * Allocates, measures and frees length-prefixed UTF-16 strings and converts between them and
 * UTF-8. A block holds a 4-byte count of bytes, the text and a closing NUL; callers hold a pointer
 * to the text, so freeing and measuring step 4 bytes back from it. A pointer that did not come
 * from the allocator here must therefore never reach those functions.
 */
#include "rtl/OleString.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "rtl/Text.h"

extern "C" {

OleStr NmSysAllocStringLen(const char16_t* text, std::uint32_t length) {
    constexpr std::uint32_t kMax = (std::numeric_limits<std::uint32_t>::max() - 8) / 2;
    if (length > kMax) return nullptr;
    // Two characters take 4 + 3 * 2 = 10 bytes, and the stored count is 4, as the closing NUL is
    // left out of it.
    auto* block = static_cast<char*>(std::malloc(4 + (std::size_t(length) + 1) * 2));
    if (!block) return nullptr;
    std::uint32_t bytes = length * 2;
    std::memcpy(block, &bytes, 4);
    auto* chars = reinterpret_cast<char16_t*>(block + 4);
    if (text)
        std::memcpy(chars, text, std::size_t(length) * 2);
    else
        std::memset(chars, 0, std::size_t(length) * 2);
    chars[length] = u'\0';
    return chars;
}

OleStr NmSysAllocString(const char16_t* text) {
    if (!text) return nullptr;
    std::uint32_t n = 0;
    while (text[n]) ++n;
    return NmSysAllocStringLen(text, n);
}

void NmSysFreeString(OleStr text) {
    if (text) std::free(reinterpret_cast<char*>(text) - 4);
}

bool NmSysReAllocString(OleStr* target, const char16_t* text) {
    // The copy is made before the old string is freed, so the text may lie inside *target. A null
    // text becomes an empty string, because a null result here has to mean out of memory.
    OleStr fresh = NmSysAllocString(text ? text : u"");
    if (!fresh) return false;
    NmSysFreeString(*target);
    *target = fresh;
    return true;
}

std::uint32_t NmSysStringLen(OleStr text) {
    if (!text) return 0;
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<char*>(text) - 4, 4);
    return bytes / 2;
}
}

namespace rtl {

OleString::OleString(std::string_view utf8) {
    std::u16string wide = toUtf16(utf8);
    text_ = NmSysAllocStringLen(wide.data(), static_cast<std::uint32_t>(wide.size()));
    if (!text_) throw std::bad_alloc();
}

OleString& OleString::operator=(OleString&& other) noexcept {
    // Without this test a self-assignment would free the very text it goes on to keep.
    if (this != &other) {
        NmSysFreeString(text_);
        text_ = other.text_;
        other.text_ = nullptr;
    }
    return *this;
}

OleStr OleString::release() {
    OleStr t = text_;
    text_ = nullptr;
    return t;
}

std::string OleString::utf8() const { return oleStringToUtf8(text_); }

std::string oleToUtf8(const char16_t* text) { return toUtf8(text); }

std::string oleStringToUtf8(OleStr text) {
    if (!text) return {};
    return toUtf8(std::u16string_view(text, NmSysStringLen(text)));
}

}  // namespace rtl
