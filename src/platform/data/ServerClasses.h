#pragma once
// How a connection finds its application server: by class id, as COM finds a server class.
// A class is served either by a factory registered in the process, or by a library named in
// the per-user registry under "Software\\Classes\\CLSID\\<class id>", value "InprocServer32"
// (a full path), that exports
//     extern "C" data::AppServer* NmCreateAppServer(const char* classId, const char* programId,
//                                                   const char* computer);
// returning a server that the caller owns (deleted through its virtual destructor).
//
// A class on another computer (a computer name given) is reached through the network client
// library "NmRemote", found as the suite's libraries are found (os::Library::load), that
// exports
//     extern "C" data::AppServer* NmConnectAppServer(const char* classId, const char* programId,
//                                                    const char* computer);
// with the same ownership. Only a process that reaches another computer loads it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/DataPacket.h"

namespace data {

struct ServerIdentity {
    std::string computerName;  // empty: this computer
    std::string classId;       // "{F5805B5A-...}"
    std::string programId;     // "KNmTavixBD.KNmTavix"
    std::string publicKeyToken;
};

using ServerFactory = std::function<std::shared_ptr<AppServer>(const ServerIdentity&)>;

// Registers a factory for a class id in this process, replacing an earlier one; an empty
// factory removes it.
void registerServerClass(std::string classId, ServerFactory factory);

// Creates the server of the identity: the in-process factory of its class id; else, for a
// computer name, the server program on that computer (connectRemoteServer); else the library
// registered for it. Raises rtl::EOleSysError-like rtl::EOleError "Clase no registrada: <id>"
// when neither exists, or when the library cannot be loaded or lacks the export.
std::shared_ptr<AppServer> createServer(const ServerIdentity& identity);

// A session on the server program of identity.computerName ("host" or "host:port"). Raises
// rtl::EOleError when the network client library is missing, and what it raises when the
// server cannot be reached.
std::shared_ptr<AppServer> connectRemoteServer(const ServerIdentity& identity);

}  // namespace data
