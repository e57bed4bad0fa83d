/*
 * Manages the life of a connection to an application server: a non-null server pointer is the
 * connected state, and every change of it goes through setConnected. Client datasets and
 * late-bound calls ask for the server and thereby connect on demand. A definition that asks for a
 * connection is only noted while properties are read and acted on in loaded, when the identity is
 * known. The DCOM class supplies the identity and drops the connection before that identity
 * changes.
 */
#include "data/RemoteServer.h"

#include "rtl/Exceptions.h"
#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {
const ui::ClassRegistrar<TDCOMConnection> kDCOMConnection("TDCOMConnection");
}

// Destroying a connected component releases its share of the server without raising the disconnect
// events.
TCustomRemoteServer::~TCustomRemoteServer() = default;

void TCustomRemoteServer::setConnected(bool connected) {
    // Setting the current state again does nothing, so the events are raised only on a real
    // change.
    if (connected == this->connected()) return;
    if (connected) {
        if (beforeConnect) beforeConnect(this);
        std::shared_ptr<data::AppServer> server = createAppServer();
        if (!server) throw rtl::EOleError("El servidor de " + name() + " no arrancó");
        // Stored only after creation has succeeded. If creation fails, BeforeConnect has already
        // run, but AfterConnect does not and connected() stays false.
        server_ = std::move(server);
        if (afterConnect) afterConnect(this);
    } else {
        if (beforeDisconnect) beforeDisconnect(this);
        // Gives up only this object's share. BeforeDisconnect still sees the connection as open,
        // AfterDisconnect sees it as closed.
        server_.reset();
        if (afterDisconnect) afterDisconnect(this);
    }
}

std::shared_ptr<data::AppServer> TCustomRemoteServer::appServer() {
    if (!server_) setConnected(true);
    return server_;
}

// Connects when needed, like appServer(), and the variant holds a share that keeps the server
// alive.
rtl::Variant TCustomRemoteServer::AppServer() {
    return rtl::Variant(std::shared_ptr<rtl::Dispatch>(appServer()));
}

bool TCustomRemoteServer::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    // Only remembered: the server's ids may come later in the same definition.
    if (name == "Connected") streamedConnected_ = v.asBool();
    else if (name == "BeforeConnect") reader.bindEvent(beforeConnect, v);
    else if (name == "AfterConnect") reader.bindEvent(afterConnect, v);
    else if (name == "BeforeDisconnect") reader.bindEvent(beforeDisconnect, v);
    else if (name == "AfterDisconnect") reader.bindEvent(afterDisconnect, v);
    else if (name == "LoginPrompt") v.asBool();  // the server signs on through its own members
    else if (name == "Left" || name == "Top") v.asInteger();  // the designer's place for it
    else return ui::Component::readProperty(name, v, reader);
    return true;
}

void TCustomRemoteServer::loaded() {
    if (streamedConnected_) {
        // Cleared before connecting, so a failed attempt is not repeated by another call.
        streamedConnected_ = false;
        setConnected(true);
    }
}

// Setters call this before they store the new value, so disconnect handlers still see the old
// identity. It does not reconnect; the next appServer() call does.
void TDCOMConnection::identityChanged() {
    if (connected()) setConnected(false);
}

void TDCOMConnection::setComputerName(std::string name) {
    if (name == computerName_) return;
    identityChanged();
    computerName_ = std::move(name);
}

void TDCOMConnection::setServerGUID(std::string guid) {
    if (guid == serverGUID_) return;
    identityChanged();
    serverGUID_ = std::move(guid);
}

void TDCOMConnection::setServerName(std::string name) {
    if (name == serverName_) return;
    identityChanged();
    serverName_ = std::move(name);
}

ServerIdentity TDCOMConnection::identity() const {
    ServerIdentity id;
    id.computerName = computerName_;
    id.classId = serverGUID_;
    id.programId = serverName_;
    return id;
}

std::shared_ptr<data::AppServer> TDCOMConnection::createAppServer() {
    // The virtual call lets a derived class supply ids, so the check below covers those and not
    // just this class's own fields.
    ServerIdentity id = identity();
    if (id.classId.empty() && id.programId.empty())
        throw rtl::Exception("Cannot connect, " + name() + " must contain a valid ServerName or ServerGUID");
    return createServer(id);
}

bool TDCOMConnection::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "ComputerName") computerName_ = v.asString();
    else if (name == "ServerGUID") serverGUID_ = v.asString();
    else if (name == "ServerName") serverName_ = v.asString();
    else return TCustomRemoteServer::readProperty(name, v, reader);
    return true;
}

}  // namespace data
