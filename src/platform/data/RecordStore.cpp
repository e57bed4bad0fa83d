/*
 * Packs rows of variants into byte blocks and unpacks them again by record and slot. Adding packs
 * a row into packing_, copies it to the end of the last block and notes where it starts; reading
 * goes to that start and walks the values in order. packing_ is scratch space that add() and
 * holds() both overwrite.
 */
#include "data/RecordStore.h"

#include <algorithm>
#include <cstring>

namespace data {
namespace {

// A value kept aside is written as a Null with this storage mark and its index among them.
constexpr std::uint16_t kAside = 0xFFFF;
constexpr std::size_t kBlock = 64 << 10;

}  // namespace

void RecordStore::clear() {
    // Swapping with an empty temporary frees the memory, which clear() would keep as capacity.
    std::vector<std::string>().swap(blocks_);
    std::vector<Start>().swap(starts_);
    std::string().swap(packing_);
    aside_.clear();
}

bool RecordStore::pack(const std::vector<rtl::Variant>& values, std::vector<rtl::Variant>* aside) const {
    packing_.clear();
    std::uint32_t count = static_cast<std::uint32_t>(values.size());
    packing_.append(reinterpret_cast<const char*>(&count), sizeof count);
    for (const rtl::Variant& value : values) {
        if (value.pack(packing_)) continue;
        if (!aside) return false;
        // next() reads back the 2-byte mark and then this 4-byte index, in that order.
        std::uint32_t index = static_cast<std::uint32_t>(aside->size());
        aside->push_back(value);
        packing_.append(reinterpret_cast<const char*>(&kAside), sizeof kAside);
        packing_.append(reinterpret_cast<const char*>(&index), sizeof index);
    }
    return true;
}

bool RecordStore::holds(std::size_t record, const std::vector<rtl::Variant>& values) const {
    // A record's bytes say where they end, so an equal start is the whole record.
    return pack(values, nullptr) && bytesOf(record).starts_with(packing_);
}

void RecordStore::add(const std::vector<rtl::Variant>& values) {
    pack(values, &aside_);
    // A block is not filled past its capacity, so its bytes stay where they are. With 536 bytes
    // left, a 1000-byte record opens a new block at offset 0.
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < packing_.size()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(kBlock, packing_.size()));
    }
    std::string& block = blocks_.back();
    starts_.push_back(Start{static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.size())});
    block += packing_;
}

std::string_view RecordStore::bytesOf(std::size_t record) const {
    const Start& start = starts_.at(record);
    // The view runs to the end of the block, not of the record; read() stops by the value count.
    return std::string_view(blocks_[start.block]).substr(start.offset);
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
    std::string_view bytes = bytesOf(record);
    std::uint32_t count;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    into.clear();
    into.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) into.push_back(next(bytes));
}

rtl::Variant RecordStore::value(std::size_t record, std::size_t slot) const {
    std::string_view bytes = bytesOf(record);
    std::uint32_t count;
    std::memcpy(&count, bytes.data(), sizeof count);
    bytes.remove_prefix(sizeof count);
    if (slot >= count) return rtl::Variant::null();
    // Slots have no index of their own: reaching slot 3 means unpacking slots 0, 1 and 2 first.
    for (std::size_t i = 0; i < slot; ++i) next(bytes);
    return next(bytes);
}

}  // namespace data
