#pragma once
// The suite's server-bound picker buttons: the query button and the field button, which look
// their values up on the application server of the connection they are given.

#include <string>

#include "data/RemoteServer.h"
#include "ui/Buttons.h"

namespace suite {

class TKPField : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TKPField)
    void SetServidor(data::TCustomRemoteServer* server) { server_ = server; }
    data::TCustomRemoteServer* servidor() const { return server_.get(); }

private:
    ui::Ref<data::TCustomRemoteServer> server_;
};

class TKPQuery : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TKPQuery)
    void SetServidor(data::TCustomRemoteServer* server) { server_ = server; }
    data::TCustomRemoteServer* servidor() const { return server_.get(); }
    const std::string& programa() const { return programa_; }
    void setPrograma(std::string program) { programa_ = std::move(program); }
    const std::string& usuario() const { return usuario_; }
    void setUsuario(std::string user) { usuario_ = std::move(user); }

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    ui::Ref<data::TCustomRemoteServer> server_;
    std::string programa_;
    std::string usuario_;
};

}  // namespace suite
