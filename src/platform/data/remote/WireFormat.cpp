/*
 * Translates variants, data packets, provider requests and exceptions to protobuf messages and
 * back. The variant pair is the base: packets run it once per cell and requests once per
 * parameter, so an error it raises ends the whole conversion. Exceptions take another path,
 * through one constant table that gives the sender a class name and lets the receiver throw by
 * that name.
 */
#include "data/remote/WireFormat.h"

#include <functional>
#include <string_view>
#include <utility>

#include "rtl/Exceptions.h"

namespace data::wire {
namespace {

using rtl::VarType;

// The platform's exception classes by name, most derived first, so that the first match of
// dynamic_cast names the exact class.
struct ExceptionClass {
    // Doubles as the kind sent on the wire, so both ends must spell it alike. The view owns
    // nothing and relies on being given string literals.
    std::string_view name;
    // Also true for classes derived from the row's own, which is why the order of the rows
    // matters.
    std::function<bool(const std::exception&)> is;
    std::function<void(std::string)> raise;
};

// Makes one row out of the type E. E must be polymorphic and constructible from a message alone,
// since nothing else about the exception travels.
template <class E>
ExceptionClass exceptionClass(std::string_view name) {
    return {name, [](const std::exception& e) { return dynamic_cast<const E*>(&e) != nullptr; },
            [](std::string message) { throw E(std::move(message)); }};
}

const std::vector<ExceptionClass>& exceptionClasses() {
    // Built once, on the first call. Exception has to stay last: it matches every class derived
    // from it and would hide any row placed after it.
    static const std::vector<ExceptionClass> classes = {
        exceptionClass<rtl::EVariantTypeCastError>("EVariantTypeCastError"),
        exceptionClass<rtl::EConvertError>("EConvertError"),
        exceptionClass<rtl::EDatabaseError>("EDatabaseError"),
        exceptionClass<rtl::EOutOfResources>("EOutOfResources"),
        exceptionClass<rtl::EOutOfMemory>("EOutOfMemory"),
        exceptionClass<rtl::EVariantBadIndexError>("EVariantBadIndexError"),
        exceptionClass<rtl::EListError>("EListError"),
        exceptionClass<rtl::ERangeError>("ERangeError"),
        exceptionClass<rtl::EOleException>("EOleException"),
        exceptionClass<rtl::EOleError>("EOleError"),
        exceptionClass<rtl::EInOutError>("EInOutError"),
        exceptionClass<rtl::EFCreateError>("EFCreateError"),
        exceptionClass<rtl::EFOpenError>("EFOpenError"),
        exceptionClass<rtl::EReadError>("EReadError"),
        exceptionClass<rtl::EStreamError>("EStreamError"),
        exceptionClass<rtl::EResNotFound>("EResNotFound"),
        exceptionClass<rtl::EAbort>("EAbort"),
        exceptionClass<rtl::Exception>("Exception"),
    };
    return classes;
}

}  // namespace

void encode(const rtl::Variant& value, nubero::wire::Variant& out) {
    // A reused message could otherwise keep the payload of its previous value beside the new type.
    out.Clear();
    // The type always travels because the payload alone is ambiguous: a Smallint 5 and an Int64 5
    // both go as integer 5, and decode tells them apart by this code.
    out.set_type(static_cast<std::uint32_t>(value.type()));
    // Empty and Null need no payload; the type code alone distinguishes them.
    if (value.isEmptyOrNull()) return;
    if (value.isArray()) {
        const rtl::VarArray& array = value.array();
        auto* items = out.mutable_array();
        items->set_low_bound(array.lowBound());
        // Each item carries its own type, so arrays of mixed types and nested arrays work through
        // the recursion.
        for (const rtl::Variant& item : array.items()) encode(item, *items->add_items());
    } else if (value.type() == VarType::Boolean) {
        out.set_flag(value.toBool());
    } else if (value.isInteger()) {
        out.set_integer(value.toInt64());
    } else if (value.isFloat()) {
        out.set_real(value.toDouble());
    } else if (value.isText()) {
        out.set_text(value.toString());
    } else {
        // By now the type is already set, and an enclosing array or packet may be half filled, so
        // the caller must discard the message when this is raised.
        throw rtl::EOleError("Un valor de tipo " + std::string(rtl::varTypeName(value.type())) +
                             " no puede viajar al servidor de aplicaciones");
    }
}

rtl::Variant decode(const nubero::wire::Variant& value) {
    const auto type = static_cast<VarType>(value.type());
    switch (type) {
    case VarType::Empty: return {};
    case VarType::Null: return rtl::Variant::null();
    case VarType::Boolean: return rtl::Variant(value.flag());
    case VarType::Smallint:
    case VarType::Integer:
    case VarType::ShortInt:
    case VarType::Byte:
    case VarType::Word:
    case VarType::LongWord:
    case VarType::Int64:
    // Passing the type along restores the original width instead of turning every integer into an
    // Int64.
    case VarType::UInt64: return rtl::Variant::integer(type, value.integer());
    case VarType::Single: return rtl::Variant::single(static_cast<float>(value.real()));
    case VarType::Double: return rtl::Variant(value.real());
    case VarType::Currency: return rtl::Variant::currency(value.real());
    case VarType::Date: return rtl::Variant::date(value.real());
    case VarType::OleStr: return rtl::Variant::oleStr(value.text());
    case VarType::String:
    case VarType::UString:
    case VarType::StrArg:
    // These four codes end in the same constructor, so the difference between them is not kept;
    // OleStr has its own case above.
    case VarType::UStrArg: return rtl::Variant(value.text());
    case VarType::Array: {
        std::vector<rtl::Variant> items;
        items.reserve(value.array().items_size());
        for (const auto& item : value.array().items()) items.push_back(decode(item));
        return rtl::Variant(rtl::VarArray(std::move(items), value.array().low_bound()));
    }
    default:
        throw rtl::EOleError("Tipo de variante desconocido en la comunicación con el servidor de "
                             "aplicaciones: " + std::to_string(value.type()));
    }
}

void encode(const DataPacket& packet, nubero::wire::DataPacket& out) {
    out.Clear();
    for (const FieldDef& f : packet.fields) {
        auto* field = out.add_fields();
        field->set_name(f.name);
        // Sent as the enumerator's number, which makes the numbering of FieldType part of the wire
        // format.
        field->set_type(static_cast<int>(f.type));
        field->set_size(f.size);
        field->set_required(f.required);
        field->set_fixed_char(f.fixedChar);
    }
    out.mutable_rows()->Reserve(static_cast<int>(packet.rows.size()));
    for (const auto& r : packet.rows) {
        auto* row = out.add_rows();
        // A cell travels with its type but no field name, so the order of the values must be
        // preserved.
        for (const rtl::Variant& v : r) encode(v, *row->add_values());
    }
}

DataPacket decode(const nubero::wire::DataPacket& packet) {
    DataPacket out;
    out.fields.reserve(packet.fields_size());
    for (const auto& f : packet.fields())
        out.fields.push_back({f.name(), static_cast<FieldType>(f.type()), f.size(), f.required(),
                              f.fixed_char()});
    out.rows.reserve(packet.rows_size());
    for (const auto& r : packet.rows()) {
        std::vector<rtl::Variant> row;
        row.reserve(r.values_size());
        for (const auto& v : r.values()) row.push_back(decode(v));
        out.rows.push_back(std::move(row));
    }
    return out;
}

void encode(const ProviderRequest& request, nubero::wire::RecordsRequest& out) {
    out.set_provider(request.provider);
    out.set_command_text(request.commandText);
    // Only the parameters are cleared, since they are appended below: encoding two parameters
    // twice into one message would give four. Fields not set here, such as the session, keep what
    // the caller put in them.
    out.clear_params();
    for (const RequestParam& p : request.params) {
        auto* param = out.add_params();
        param->set_name(p.name);
        param->set_data_type(static_cast<int>(p.dataType));
        param->set_param_type(static_cast<int>(p.paramType));
        encode(p.value, *param->mutable_value());
    }
}

ProviderRequest decode(const nubero::wire::RecordsRequest& request) {
    ProviderRequest out;
    out.provider = request.provider();
    out.commandText = request.command_text();
    out.params.reserve(request.params_size());
    for (const auto& p : request.params())
        out.params.push_back({p.name(), static_cast<FieldType>(p.data_type()),
                              static_cast<ParamType>(p.param_type()), decode(p.value())});
    return out;
}

void encode(const std::exception& error, nubero::wire::Failure& out) {
    out.set_message(error.what());
    // The first matching row wins. A platform class without a row goes under a listed base:
    // os::EPrintError, derived directly from rtl::Exception, travels as "Exception".
    for (const ExceptionClass& c : exceptionClasses())
        if (c.is(error)) {
            out.set_kind(std::string(c.name));
            return;
        }
    // Reached by errors outside the platform's hierarchy, such as a std::runtime_error; their text
    // still travels.
    out.set_kind("Exception");
}

void raise(const nubero::wire::Failure& failure) {
    for (const ExceptionClass& c : exceptionClasses())
        if (c.name == failure.kind()) c.raise(failure.message());
    // Taken when the kind has no row here, so the text survives even if the class does not. It
    // also keeps the promise of [[noreturn]], as the loop can end without a match.
    throw rtl::Exception(failure.message());
}

}  // namespace data::wire
