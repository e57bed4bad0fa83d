/*
 * Finds a packet's field by a linear search in which the first match wins.
 */
#include "data/DataPacket.h"

#include "rtl/Text.h"

namespace data {

int DataPacket::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (rtl::sameText(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

}  // namespace data
