#pragma once
// A data packet from rows already read, whichever engine read them: a column whose field is
// known (from the schema's declared type) takes it; any other takes a type from its values
// (integers, floating numbers, bytes, else text as long as its longest value).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "appserver/SqlValue.h"
#include "data/DataPacket.h"

namespace appserver {

// Strings without a declared size have the platform's default size of 20.
inline constexpr int kDefaultStringSize = 20;

struct ResultColumn {
    std::string name;
    std::optional<data::FieldDef> field;
};

data::DataPacket packetFromRows(const std::vector<ResultColumn>& columns,
                                const std::vector<std::vector<SqlValue>>& rows);

// What a value counts for against the bytes limit of an answer.
std::int64_t valueBytes(const SqlValue& value);

// A value as a field of that type holds it; the second form moves a text into the variant.
rtl::Variant fieldValue(const SqlValue& value, data::FieldType type);
rtl::Variant fieldValue(SqlValue&& value, data::FieldType type);

// The field of a column of no declared type, from its values in `rows` (column `column` of
// each): integers, floating numbers, bytes, else text as long as its longest value.
data::FieldDef fieldOfValues(const std::string& name, const std::vector<std::vector<SqlValue>>& rows,
                             std::size_t column);

}  // namespace appserver
