#pragma once
// The client-dataset protocol between a client dataset and a provider of the application
// server: a request names the provider, may carry the client's command text and carries the
// parameter values in list order; the answer is a data packet of field definitions and rows.

#include <memory>
#include <string>
#include <vector>

#include "data/FieldType.h"
#include "rtl/Variant.h"

namespace data {

struct FieldDef {
    std::string name;
    FieldType type = FieldType::String;
    int size = 0;           // characters, for strings
    bool required = false;
    bool fixedChar = false;
};

// Row values are Variants: Null for a null value, text (UTF-8) for strings and blobs, Smallint
// and Integer variants for integers, Double for floats, Date variants (day counts) for dates,
// Boolean for flags.
struct DataPacket {
    std::vector<FieldDef> fields;
    std::vector<std::vector<rtl::Variant>> rows;

    // Index of a field, found without regard to the case of a-z; -1 when absent.
    int fieldIndex(std::string_view name) const;
};

struct RequestParam {
    std::string name;
    FieldType dataType = FieldType::Unknown;
    ParamType paramType = ParamType::Unknown;
    rtl::Variant value;  // Null when the parameter has no value
};

struct ProviderRequest {
    std::string provider;
    std::string commandText;  // empty: the provider runs its own query
    std::vector<RequestParam> params;
};

// The application server as the client sees it: providers by name, and members called late
// bound by name (rtl::Dispatch). Provider failures raise rtl::EDatabaseError whose message
// names the provider; unknown members raise rtl::EOleError.
class AppServer : public rtl::Dispatch {
public:
    virtual DataPacket getRecords(const ProviderRequest& request) = 0;
};

}  // namespace data
