#pragma once
// The suite's notes button: notes that users leave on a form, kept by the application server.
// It asks the server, late bound, whether the form has notes (member "ExistenNotas") and for
// their text ("ObtenerNotas"), both with the form's name and the user's code.

#include <string>

#include "data/RemoteServer.h"
#include "ui/Buttons.h"

namespace suite {

class TKNotas : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TKNotas)

    const std::string& tituloForma() const { return tituloForma_; }
    void setTituloForma(std::string title) { tituloForma_ = std::move(title); }
    const std::string& forma() const { return forma_; }
    void setForma(std::string form) { forma_ = std::move(form); }
    const std::string& usuario() const { return usuario_; }
    void setUsuario(std::string user) { usuario_ = std::move(user); }
    void SetServidor(data::TCustomRemoteServer* server) { server_ = server; }
    data::TCustomRemoteServer* servidor() const { return server_.get(); }

    // Whether the form has notes. False without a server, and when the server lacks the
    // member or its call fails: a missing answer must not stop the form.
    bool ExistenNotas();
    // The notes' text; empty when there are none or the server cannot give them.
    std::string ObtenerNotas();

    // Shows the notes in a message ("No hay notas" when there are none), then raises OnClick.
    void Click() override;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    rtl::Variant call(std::string_view member);

    std::string tituloForma_;
    std::string forma_;
    std::string usuario_;
    ui::Ref<data::TCustomRemoteServer> server_;
};

}  // namespace suite
