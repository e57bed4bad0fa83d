#pragma once
// Connections to the application server. TCustomRemoteServer holds the server while it is
// connected and hands it to client datasets (appServer()) and to late-bound calls
// (AppServer(), a dispatch variant whose members are called by name). TDCOMConnection finds
// its server by class id through data::createServer.

#include <functional>
#include <memory>
#include <string>

#include "data/DataPacket.h"
#include "data/ServerClasses.h"
#include "rtl/Variant.h"
#include "ui/Component.h"

namespace data {

class TCustomRemoteServer : public ui::Component {
public:
    using NotifyEvent = std::function<void(ui::Component* Sender)>;

    ~TCustomRemoteServer() override;

    bool connected() const { return server_ != nullptr; }
    // Connecting raises BeforeConnect, creates the server and raises AfterConnect; a failure
    // raises the server's exception and leaves the connection closed. Disconnecting raises
    // BeforeDisconnect, drops the server and raises AfterDisconnect.
    void setConnected(bool connected);
    void open() { setConnected(true); }
    void close() { setConnected(false); }

    // The server, connecting first when not connected. Shared with the caller: a dataset or
    // a call in progress keeps the server alive after a disconnect.
    std::shared_ptr<data::AppServer> appServer();
    // The same server as a late-bound object: AppServer().dispatch()->invoke("ProgramLogin",
    // args) with the arguments by reference.
    rtl::Variant AppServer();

    NotifyEvent beforeConnect, afterConnect, beforeDisconnect, afterDisconnect;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;
    void loaded() override;

protected:
    TCustomRemoteServer() = default;
    // Creates the server; raises when it cannot.
    virtual std::shared_ptr<data::AppServer> createAppServer() = 0;

private:
    std::shared_ptr<data::AppServer> server_;
    bool streamedConnected_ = false;
};

// The platform's DCOM connection: a server identified by class id (ServerGUID) and program id
// (ServerName) on a computer (ComputerName, empty for this one). Changing the identity of a
// connected connection disconnects it first.
class TDCOMConnection : public TCustomRemoteServer {
public:
    NM_COMPONENT_CLASS(TDCOMConnection)
    TDCOMConnection() = default;

    const std::string& computerName() const { return computerName_; }
    void setComputerName(std::string name);
    const std::string& serverGUID() const { return serverGUID_; }
    void setServerGUID(std::string guid);
    const std::string& serverName() const { return serverName_; }
    void setServerName(std::string name);

    // What connecting hands to data::createServer.
    virtual ServerIdentity identity() const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    // Raises rtl::Exception "Cannot connect, <name> must contain a valid ServerName or
    // ServerGUID" when both are empty, and what data::createServer raises.
    std::shared_ptr<data::AppServer> createAppServer() override;
    void identityChanged();

private:
    std::string computerName_;
    std::string serverGUID_;
    std::string serverName_;
};

}  // namespace data
