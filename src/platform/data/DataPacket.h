#pragma once
// The client-dataset protocol between a client dataset and a provider of the application
// server: a request names the provider, may carry the client's command text and carries the
// parameter values in list order; the answer is a data packet of field definitions and rows.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/FieldType.h"
#include "data/RecordStore.h"
#include "rtl/Variant.h"

namespace data {

struct FieldDef {
    std::string name;
    FieldType type = FieldType::String;
    int size = 0;           // characters, for strings
    bool required = false;
    bool fixedChar = false;
};

// The rows of a packet, kept packed as a dataset keeps its records, so that a dataset can take
// them over whole instead of holding a large answer as a variant object per value. A row read
// from here is a copy: rows are added whole and never changed in place.
class PacketRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::vector<rtl::Variant>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = const value_type;

        const_iterator(const PacketRows* rows, std::size_t row) : rows_(rows), row_(row) {}
        reference operator*() const { return (*rows_)[row_]; }
        const_iterator& operator++() { ++row_; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++row_; return was; }
        bool operator==(const const_iterator& other) const { return row_ == other.row_; }

    private:
        const PacketRows* rows_;
        std::size_t row_;
    };

    PacketRows() = default;
    PacketRows(std::initializer_list<std::vector<rtl::Variant>> rows);
    PacketRows(const std::vector<std::vector<rtl::Variant>>& rows);

    std::size_t size() const { return store_.size(); }
    bool empty() const { return store_.empty(); }
    void reserve(std::size_t rows) { store_.reserve(rows); }
    void clear() { store_.clear(); }
    void push_back(const std::vector<rtl::Variant>& row) { store_.add(row); }

    // Both raise std::out_of_range for a row past the end.
    const std::vector<rtl::Variant> operator[](std::size_t row) const;
    const std::vector<rtl::Variant> at(std::size_t row) const { return (*this)[row]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // The packed rows themselves, for a dataset to read or take over.
    const RecordStore& store() const { return store_; }
    RecordStore takeStore() { return std::exchange(store_, RecordStore()); }

private:
    RecordStore store_;
};

// Row values are Variants: Null for a null value, text (UTF-8) for strings and blobs, Smallint
// and Integer variants for integers, Double for floats, Date variants (day counts) for dates,
// Boolean for flags.
struct DataPacket {
    std::vector<FieldDef> fields;
    PacketRows rows;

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
