/*
 * Turns a one-letter error kind and an optional exception into an error box, each function
 * building on the one before it.
 */
#include "suite/MostrarError.h"

#include "ui/Dialogs.h"

namespace suite {

std::string_view DescripcionTipoError(std::string_view kind) {
    // Letters count in either case; an empty, longer or unknown kind falls through to the plain
    // "Error".
    if (kind.size() == 1) {
        switch (kind[0]) {
            case 'R': case 'r': return "Sin recursos";
            case 'D': case 'd': return "Error de base de datos";
            case 'C': case 'c': return "Error de conversión";
            case 'G': case 'g': return "Error general";
            default: break;
        }
    }
    return "Error";
}

std::string TextoError(std::string_view kind, const rtl::Exception* e) {
    std::string text(DescripcionTipoError(kind));
    // Kind "D" with the message "x" gives "Error de base de datos: x"; a null exception or empty
    // message leaves just the description.
    if (e && !e->message().empty()) text += ": " + e->message();
    return text;
}

void MostrarError(std::string_view title, std::string_view kind, const rtl::Exception* e) {
    ui::MessageBox(TextoError(kind, e), title, ui::MB_OK | ui::MB_ICONERROR);
}

}  // namespace suite
