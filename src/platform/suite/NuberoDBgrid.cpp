/*
 * Keeps three colours and a switch, and answers which colour a record is painted in.
 * EstablecerColores changes them at run time and tells the peer that the style changed; loading a
 * definition fills the same colour fields without that notice.
 */
#include "suite/NuberoDBgrid.h"

#include <cctype>

#include "rtl/Exceptions.h"
#include "ui/Definition.h"

namespace suite {
namespace {
const ui::ClassRegistrar<TNuberoDBgrid> kNuberoDBgrid("TNuberoDBgrid");
}

void TNuberoDBgrid::EstablecerColores(bool desactivar, char tipo, const rtl::Variant& color) {
    if (desactivar) {
        coloresActivos_ = false;
        notifyPeer(ui::Change::Style);
        return;
    }
    switch (std::toupper(static_cast<unsigned char>(tipo))) {
        case 'G':
            colorFilaA_ = rtl::clWhite;
            colorFilaB_ = rtl::clWhite;
            colorFoco_ = rtl::clBlue;
            break;
        case 'F':
            colorFoco_ = color.toInt();
            break;
        case 'A':
            colorFilaA_ = color.toInt();
            break;
        case 'B':
            colorFilaB_ = color.toInt();
            break;
        default:
            throw rtl::Exception(std::string("Tipo de color no válido: ") + tipo);
    }
    // Reached only when the switch above succeeded: an unknown letter or a value that does not
    // convert raises first and leaves the colours, the switch and the peer as they were.
    coloresActivos_ = true;
    notifyPeer(ui::Change::Style);
}

rtl::Color TNuberoDBgrid::colorFila(int recNo, bool actual) const {
    if (!coloresActivos_) return color();
    if (actual) return colorFoco_;
    // Record 3 gives 3 % 2 == 1 and so colour A, record 4 colour B.
    return recNo % 2 == 1 ? colorFilaA_ : colorFilaB_;
}

bool TNuberoDBgrid::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "ColorFilaA") colorFilaA_ = ui::readColor(value);
    else if (name == "ColorFilaB") colorFilaB_ = ui::readColor(value);
    else if (name == "ColorFoco") colorFoco_ = ui::readColor(value);
    else return data::TDBGrid::readProperty(name, value, reader);
    return true;
}

}  // namespace suite
