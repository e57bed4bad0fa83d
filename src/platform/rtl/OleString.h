#pragma once
// OLE strings at the library boundary: UTF-16 text, NUL-terminated, preceded by its length in
// bytes as a 4-byte count; the pointer points at the text. A null pointer is the empty string.
// Hosts and modules allocate and free them only through these functions, exported by the
// platform library, so that either side may free what the other allocated.

#include <cstdint>
#include <string>
#include <string_view>

extern "C" {
using OleStr = char16_t*;

// A new string holding `length` characters of `text` (zeros when text is null); null when out
// of memory.
OleStr NmSysAllocStringLen(const char16_t* text, std::uint32_t length);
// A new string holding the NUL-terminated text; null for a null text.
OleStr NmSysAllocString(const char16_t* text);
// Frees a string; null is allowed.
void NmSysFreeString(OleStr text);
// Replaces *target with a new copy of the text, freeing the old string. Returns false when out
// of memory (the old string is kept then).
bool NmSysReAllocString(OleStr* target, const char16_t* text);
// Length in characters; 0 for null.
std::uint32_t NmSysStringLen(OleStr text);
}

namespace rtl {

// Owns one OLE string; frees it on destruction.
class OleString {
public:
    OleString() = default;
    explicit OleString(std::string_view utf8);
    ~OleString() { NmSysFreeString(text_); }
    OleString(OleString&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    OleString& operator=(OleString&& other) noexcept;
    OleString(const OleString&) = delete;
    OleString& operator=(const OleString&) = delete;

    OleStr get() const { return text_; }
    OleStr* address() { return &text_; }  // for a callee that assigns the string
    OleStr release();
    std::string utf8() const;

private:
    OleStr text_ = nullptr;
};

// The text of an OLE string or a NUL-terminated wide text as UTF-8; null is the empty text.
std::string oleToUtf8(const char16_t* text);
// An OLE string's text by its length prefix (it may hold NUL characters).
std::string oleStringToUtf8(OleStr text);

}  // namespace rtl
