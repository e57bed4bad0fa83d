#pragma once
// Fixed-size values kept as their bytes in a text, in this machine's byte order: the packed forms
// of variants and of prepared pages. Only for data this process writes and reads back.

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace rtl {

template <class T>
void appendRaw(std::string& out, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

// Takes a value from the front of `in`; false, with `in` unchanged, when it is cut short.
template <class T>
bool takeRaw(std::string_view& in, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (in.size() < sizeof(T)) return false;
    std::memcpy(&value, in.data(), sizeof(T));
    in.remove_prefix(sizeof(T));
    return true;
}

}  // namespace rtl
