#pragma once
// What the suite's error library shows for an error that reached the application's error
// handler: a message box with the program's title as caption and the kind's description
// followed by the error's message. The library "ZebError" exports it to the modules as
// PGnMostrarError.

#include <string>
#include <string_view>

#include "rtl/Exceptions.h"

namespace suite {

// The description of a kind letter of the error handler, read in either case: "R" "Sin
// recursos", "D" "Error de base de datos", "C" "Error de conversión", "X" "Error", "G" "Error
// general"; any other kind "Error".
std::string_view DescripcionTipoError(std::string_view kind);

// The message's text: "<description>: <message>", or the description alone without an
// exception or with an empty message.
std::string TextoError(std::string_view kind, const rtl::Exception* e);

// Shows the error through the application's dialog service, with an error icon and an OK
// button. The dialog service's own exceptions go on to the caller.
void MostrarError(std::string_view title, std::string_view kind, const rtl::Exception* e);

}  // namespace suite
