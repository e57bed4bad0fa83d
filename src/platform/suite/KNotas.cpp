/*
 * Asks the application server about a form's notes through one helper that both queries share. The
 * queries turn a standard exception into "no notes", so a press still shows a message and goes on
 * to OnClick.
 */
#include "suite/KNotas.h"

#include <array>

#include "ui/Definition.h"
#include "ui/Dialogs.h"

namespace suite {
namespace {
const ui::ClassRegistrar<TKNotas> kKNotas("TKNotas");
}

rtl::Variant TKNotas::call(std::string_view member) {
    rtl::Variant server = server_->AppServer();
    // The array is made anew for each call because the callee may change its arguments; forma_ and
    // usuario_ keep their values.
    std::array<rtl::Variant, 2> args{rtl::Variant::oleStr(forma_), rtl::Variant::oleStr(usuario_)};
    return server.dispatch()->invoke(member, args);
}

bool TKNotas::ExistenNotas() {
    if (!server_) return false;
    try {
        rtl::Variant answer = call("ExistenNotas");
        // Null has to be ruled out first, since toBool raises on it.
        return !answer.isEmptyOrNull() && answer.toBool();
    } catch (const std::exception&) {
        return false;
    }
}

std::string TKNotas::ObtenerNotas() {
    if (!server_) return {};
    try {
        return call("ObtenerNotas").toText();
    } catch (const std::exception&) {
        return {};
    }
}

void TKNotas::Click() {
    // The text is fetched and shown before OnClick, so a handler's changes to the form or user
    // count from the next press.
    std::string notes = ObtenerNotas();
    ui::ShowMessage(notes.empty() ? "No hay notas" : notes);
    ui::TSpeedButton::Click();
}

bool TKNotas::readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) {
    if (name == "TituloForma") tituloForma_ = value.asString();
    else if (name == "Forma") forma_ = value.asString();
    else if (name == "Usuario") usuario_ = value.asString();
    else return ui::TSpeedButton::readProperty(name, value, reader);
    return true;
}

}  // namespace suite
