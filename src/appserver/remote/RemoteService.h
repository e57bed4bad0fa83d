#pragma once
// The wire service of the server program: opens sessions, holds them while their clients
// stay, and runs each client's provider requests and late-bound calls on its own session's
// application server. Exceptions of the application server go back to the client with their
// class and text; only a missing session is a transport error (NOT_FOUND).

#include "appserver.grpc.pb.h"
#include "appserver/remote/ServerLog.h"
#include "appserver/remote/SessionTable.h"

namespace appserver::remote {

class RemoteService final
    : public nubero::wire::AppServer::WithCallbackMethod_Hold<nubero::wire::AppServer::Service> {
public:
    // `trace`: log every request with its provider or member, rows and time.
    RemoteService(SessionTable& sessions, ServerLog& log, bool trace);

    grpc::Status Open(grpc::ServerContext* context, const nubero::wire::OpenRequest* request,
                      nubero::wire::OpenReply* reply) override;
    grpc::ServerWriteReactor<nubero::wire::HoldEvent>* Hold(grpc::CallbackServerContext* context,
                                                            const nubero::wire::HoldRequest* request) override;
    grpc::Status GetRecords(grpc::ServerContext* context, const nubero::wire::RecordsRequest* request,
                            nubero::wire::RecordsReply* reply) override;
    grpc::Status Invoke(grpc::ServerContext* context, const nubero::wire::InvokeRequest* request,
                        nubero::wire::InvokeReply* reply) override;
    grpc::Status Close(grpc::ServerContext* context, const nubero::wire::CloseRequest* request,
                       nubero::wire::CloseReply* reply) override;

private:
    SessionTable& sessions_;
    ServerLog& log_;
    bool trace_;
};

}  // namespace appserver::remote
