/*
 * Opens a client dataset for a list of values given by position. ParametrosIguales decides whether
 * the request can be skipped; otherwise AbrirConsulta closes the dataset, writes the values into
 * the parameters of the same index, checks the input parameters and then opens. Conversion has two
 * stages: the parameter's declared type is tried first, and the value's own type decides when the
 * declared type has no case.
 */
#include "framework/AbrirConsulta.h"

#include "rtl/Exceptions.h"
#include "rtl/Format.h"

namespace framework {
namespace {

using data::FieldType;

// Assignment by the parameter's declared type; false when the type is not one of those.
bool asignarPorTipoDeclarado(data::TParam& param, const rtl::Variant& value) {
    switch (param.dataType()) {
    case FieldType::String:
        param.setAsString(value.toString());
        return true;
    case FieldType::Smallint:
        param.setAsSmallInt(value.toSmallint());
        return true;
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::LongWord:
    case FieldType::Shortint:
    case FieldType::Byte:
        param.setAsInteger(value.toInt());
        return true;
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Single:
        param.setAsFloat(value.toDouble());
        return true;
    case FieldType::Date:
        param.setAsDate(value.toDouble());
        return true;
    case FieldType::DateTime:
        param.setAsDateTime(value.toDouble());
        return true;
    // Nothing has been assigned at this point, so the caller can hand the same value to
    // asignarPorTipoVariante.
    default:
        return false;
    }
}

// Assignment by the value's own variant type, for every other declared type.
void asignarPorTipoVariante(data::TParam& param, const rtl::Variant& value) {
    using rtl::VarType;
    switch (value.type()) {
    case VarType::Smallint:
        param.setAsSmallInt(value.toInt());
        break;
    case VarType::Integer:
    case VarType::ShortInt:
    case VarType::Byte:
    case VarType::Word:
    case VarType::LongWord:
    case VarType::UInt64:
        param.setAsInteger(value.toInt());
        break;
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
        param.setAsFloat(value.toDouble());
        break;
    case VarType::Date:
        param.setAsDateTime(value.toDouble());
        break;
    case VarType::OleStr:
    case VarType::StrArg:
    case VarType::UStrArg:
    case VarType::String:
    case VarType::UString:
        param.setAsString(value.toString());
        break;
    default:
        param.setValue(value);
        break;
    }
}

}  // namespace

bool ParametrosIguales(const data::TClientDataSet& dataset, const std::vector<rtl::Variant>& values) {
    // With no values there is nothing to compare, so AbrirConsulta reopens the dataset on such a
    // call.
    if (values.empty()) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].isEmptyOrNull()) return false;
        if (!(dataset.params().items(static_cast<int>(i)).value() == values[i])) return false;
    }
    return true;
}

void AbrirConsulta(data::TClientDataSet& dataset, const std::vector<rtl::Variant>& values) {
    // An open dataset holding 5 and "A" is left open for the values 5 and "A"; the values 5 and
    // "B" close and reopen it.
    if (!dataset.active() || !ParametrosIguales(dataset, values)) {
        dataset.close();
        for (std::size_t i = 0; i < values.size(); ++i) {
            const rtl::Variant& value = values[i];
            if (value.isEmptyOrNull()) continue;
            data::TParam& param = dataset.params().items(static_cast<int>(i));
            if (!asignarPorTipoDeclarado(param, value)) asignarPorTipoVariante(param, value);
        }
        const data::TParams& params = dataset.params();
        // The check follows the whole assignment, so a parameter skipped above passes if it still
        // holds an earlier value.
        for (int i = 0; i < params.count(); ++i) {
            const data::TParam& param = params.items(i);
            if (param.paramType() == data::ParamType::Input && param.isNull()) {
                // The message counts from 1: parameter 0 is reported as number 1.
                const rtl::Variant args[] = {rtl::Variant(i + 1), rtl::Variant(dataset.name())};
                throw rtl::Exception(
                    rtl::format("No se ha asignado el parámetro %d de la consulta %s", args));
            }
        }
        dataset.open();
    }
    // This also runs when the reopening was skipped, so a cursor left further down returns to the
    // first record.
    if (dataset.active() && !dataset.isEmpty()) dataset.first();
}

}  // namespace framework
