// The entry point of the loadable server library (see data/ServerClasses.h).
//
// The library is linked as never unloaded (-z nodelete): the exceptions it raises carry its
// own copies of the platform's exception classes, and a caller may still be handling one
// after it released the last server and with it the library.

#include "appserver/LocalComponent.h"
#include "appserver/LocalServer.h"

// The local server component (LocalComponent.h), whose embedded server is a server on the
// configured database (LocalServer::configuredDatabase); the caller owns it. A missing setting
// or database raises rtl::EDatabaseError at the first call that needs the embedded server.
extern "C" __attribute__((visibility("default"))) data::AppServer* NmCreateAppServer(
    const char* classId, const char* programId, const char* computer) {
    data::ServerIdentity identity;
    identity.classId = classId ? classId : "";
    identity.programId = programId ? programId : "";
    return new appserver::LocalComponent(std::move(identity), [] {
        return std::shared_ptr<data::AppServer>(appserver::LocalServer::fromSettings());
    });
}
