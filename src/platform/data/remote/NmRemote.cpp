// The entry point of the network client library (see data/ServerClasses.h).

#include "data/remote/RemoteAppServer.h"

// A session on the server program of `computer` ("host" or "host:port"); the caller owns it.
// A server that cannot be reached, refuses the certificate or does not answer in time raises
// rtl::EOleError, which reaches the caller of the connection as the reason.
extern "C" __attribute__((visibility("default"))) data::AppServer* NmConnectAppServer(
    const char* classId, const char* programId, const char* computer) {
    data::ServerIdentity identity;
    identity.classId = classId ? classId : "";
    identity.programId = programId ? programId : "";
    identity.computerName = computer ? computer : "";
    return new data::remote::RemoteAppServer(identity, data::remote::ClientSettings::configured());
}
