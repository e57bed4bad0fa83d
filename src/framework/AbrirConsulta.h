#pragma once
// The one operation through which the module (re)opens a server dataset with parameter values
// given by position. It saves the request when the dataset is already open with the same
// values, converts each value by its parameter's declared type, refuses to open while an
// input parameter has no value, and leaves the dataset on its first record.

#include <vector>

#include "data/ClientDataSet.h"
#include "rtl/Variant.h"

namespace framework {

// Value i belongs to parameter i; an Empty or Null value leaves its parameter as it stands.
// Raises "No se ha asignado el parámetro %d de la consulta %s" for an input parameter without
// a value (the dataset stays closed), the conversion error of a value that does not convert,
// and the index error when there are more values than parameters.
void AbrirConsulta(data::TClientDataSet& dataset, const std::vector<rtl::Variant>& values);

// Whether the dataset's parameters already hold the values: false for an empty list and for
// any Empty or Null value.
bool ParametrosIguales(const data::TClientDataSet& dataset, const std::vector<rtl::Variant>& values);

}  // namespace framework
