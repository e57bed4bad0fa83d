// The entry point of the loadable server library (see data/ServerClasses.h).
//
// The library is linked as never unloaded (-z nodelete): the exceptions it raises carry its
// own copies of the platform's exception classes, and a caller may still be handling one
// after it released the last server and with it the library.

#include "appserver/LocalServer.h"

// A server on the configured database (LocalServer::configuredDatabase); the caller owns it.
// A missing setting or database raises rtl::EDatabaseError, which reaches the caller of the
// connection as the reason why the server did not start.
extern "C" __attribute__((visibility("default"))) data::AppServer* NmCreateAppServer(
    const char* classId, const char* programId, const char* computer) {
    return appserver::LocalServer::fromSettings().release();
}
