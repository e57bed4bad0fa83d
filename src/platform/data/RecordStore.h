#pragma once
// The records of a dataset, and the rows of a data packet, each kept packed
// (rtl::Variant::pack) one after another: a large result takes a few hundred bytes a row
// instead of a variant object per value, and a dataset takes a packet's rows over as they are.
// Values that do not pack (arrays, objects) are kept aside whole. The bytes go in blocks of
// 64 KB, so that a growing store never copies what it holds.

#include <cstdint>
#include <string>
#include <vector>

#include "rtl/Variant.h"

namespace data {

class RecordStore {
public:
    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    void clear();
    void reserve(std::size_t records) { starts_.reserve(records); }

    void add(const std::vector<rtl::Variant>& values);
    // Every value of a record, in slot order, replacing what `into` held.
    void read(std::size_t record, std::vector<rtl::Variant>& into) const;
    rtl::Variant value(std::size_t record, std::size_t slot) const;
    // True when the record holds exactly these values, of the same types, packed alike.
    bool holds(std::size_t record, const std::vector<rtl::Variant>& values) const;

private:
    // The record's bytes into packing_. A value that does not pack goes into `aside`; without
    // it, the answer is false.
    bool pack(const std::vector<rtl::Variant>& values, std::vector<rtl::Variant>* aside) const;
    rtl::Variant next(std::string_view& bytes) const;

    struct Start {
        std::uint32_t block;
        std::uint32_t offset;
    };
    std::string_view bytesOf(std::size_t record) const;

    std::vector<std::string> blocks_;
    std::vector<Start> starts_;
    mutable std::string packing_;  // the record being packed
    std::vector<rtl::Variant> aside_;
};

}  // namespace data
