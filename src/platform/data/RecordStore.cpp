#include "data/RecordStore.h"

#include <cstring>

namespace data {
namespace {

// A value kept aside is written as a Null with this storage mark and its index among them.
constexpr std::uint16_t kAside = 0xFFFF;

}  // namespace

void RecordStore::clear() {
    std::string().swap(bytes_);
    std::vector<std::size_t>().swap(starts_);
    aside_.clear();
}

void RecordStore::add(const std::vector<rtl::Variant>& values) {
    starts_.push_back(bytes_.size());
    std::uint32_t count = static_cast<std::uint32_t>(values.size());
    bytes_.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const rtl::Variant& value : values) {
        if (value.pack(bytes_)) continue;
        std::uint32_t index = static_cast<std::uint32_t>(aside_.size());
        aside_.push_back(value);
        bytes_.append(reinterpret_cast<const char*>(&kAside), sizeof kAside);
        bytes_.append(reinterpret_cast<const char*>(&index), sizeof index);
    }
}

rtl::Variant RecordStore::next(std::string_view& bytes) const {
    std::uint16_t type;
    std::memcpy(&type, bytes.data(), sizeof type);
    if (type != kAside) return rtl::Variant::unpack(bytes);
    std::uint32_t index;
    std::memcpy(&index, bytes.data() + sizeof type, sizeof index);
    bytes.remove_prefix(sizeof type + sizeof index);
    return aside_[index];
}

void RecordStore::read(std::size_t record, std::vector<rtl::Variant>& into) const {
    std::string_view bytes = std::string_view(bytes_).substr(starts_.at(record));
    std::uint32_t count;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    into.clear();
    into.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) into.push_back(next(bytes));
}

rtl::Variant RecordStore::value(std::size_t record, std::size_t slot) const {
    std::string_view bytes = std::string_view(bytes_).substr(starts_.at(record));
    std::uint32_t count;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    if (slot >= count) return rtl::Variant::null();
    for (std::size_t i = 0; i < slot; ++i) next(bytes);
    return next(bytes);
}

}  // namespace data
