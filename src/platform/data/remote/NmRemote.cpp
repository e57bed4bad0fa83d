// The entry point of the network client library (see data/ServerClasses.h).

#include <grpc/grpc.h>

#include "data/remote/RemoteAppServer.h"

// A session on the server program of `computer` ("host" or "host:port"); the caller owns it.
// A server that cannot be reached, refuses the certificate or does not answer in time raises
// rtl::EOleError, which reaches the caller of the connection as the reason.
extern "C" __attribute__((visibility("default"))) data::AppServer* NmConnectAppServer(
    const char* classId, const char* programId, const char* computer) {
    // gRPC stays started for the rest of the process, as the library stays loaded: otherwise
    // the last connection's end would shut it down on a thread of its own, which may still
    // run when the process exits.
    static const bool started = (grpc_init(), true);
    (void)started;
    data::ServerIdentity identity;
    identity.classId = classId ? classId : "";
    identity.programId = programId ? programId : "";
    identity.computerName = computer ? computer : "";
    return new data::remote::RemoteAppServer(identity, data::remote::ClientSettings::configured());
}
