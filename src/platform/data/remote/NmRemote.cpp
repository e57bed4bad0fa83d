// The entry point of the network client library (see data/ServerClasses.h).

#include <grpc/grpc.h>

#include "data/remote/RemoteAppServer.h"

namespace {

// gRPC is started with the first connection and stays started while the library stays loaded:
// otherwise the last connection's end could shut it down on a thread of its own, still at
// work when the process exits. At exit it is shut down here, on the exiting thread, which
// waits for gRPC's threads to end: threads still running or ending while the process exits
// make the leak checker's stop of every thread fail now and then. This runs before the leak
// check, which was registered at start-up.
struct GrpcRuntime {
    GrpcRuntime() { grpc_init(); }
    ~GrpcRuntime() { grpc_shutdown_blocking(); }
};

}  // namespace

// A session on the server program of `computer` ("host" or "host:port"); the caller owns it.
// A server that cannot be reached, refuses the certificate or does not answer in time raises
// rtl::EOleError, which reaches the caller of the connection as the reason.
extern "C" __attribute__((visibility("default"))) data::AppServer* NmConnectAppServer(
    const char* classId, const char* programId, const char* computer) {
    static GrpcRuntime runtime;
    data::ServerIdentity identity;
    identity.classId = classId ? classId : "";
    identity.programId = programId ? programId : "";
    identity.computerName = computer ? computer : "";
    return new data::remote::RemoteAppServer(identity, data::remote::ClientSettings::configured());
}
