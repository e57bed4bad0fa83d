/*
 * Packs rows into a packet's record store, copies single rows back out and looks fields up by
 * name.
 */
#include "data/DataPacket.h"

#include "rtl/Text.h"

namespace data {
namespace {

// Works for both constructor argument types; each needs only size() and iteration.
template <class Rows>
void addEach(RecordStore& store, const Rows& rows) {
    store.reserve(rows.size());
    for (const auto& row : rows) store.add(row);
}

}  // namespace

PacketRows::PacketRows(std::initializer_list<std::vector<rtl::Variant>> rows) { addEach(store_, rows); }
PacketRows::PacketRows(const std::vector<std::vector<rtl::Variant>>& rows) { addEach(store_, rows); }

const std::vector<rtl::Variant> PacketRows::operator[](std::size_t row) const {
    std::vector<rtl::Variant> values;
    store_.read(row, values);
    return values;
}

int DataPacket::fieldIndex(std::string_view name) const {
    // The scan runs in field order, so with duplicates the lowest index wins.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (rtl::sameText(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

}  // namespace data
