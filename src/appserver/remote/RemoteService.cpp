/*
 * Turns gRPC calls into work on the sessions of a SessionTable. Open makes a session and returns
 * its handle, which the other requests carry. GetRecords and Invoke keep the Call they get from
 * the table until they return, so requests of one session run one after another. Hold stays open
 * beside them and closes the session when its call is cancelled. A failure while a request runs
 * goes into the reply with an OK status, so the status alone does not tell whether it succeeded.
 */
#include "appserver/remote/RemoteService.h"

#include <chrono>
#include <mutex>
#include <vector>

#include "data/remote/WireFormat.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver::remote {
namespace {

namespace wire = nubero::wire;

// One answer for a handle never given out, closed, or ended for idleness: the table forgets ended
// sessions and cannot tell these apart.
const grpc::Status kNoSession(grpc::StatusCode::NOT_FOUND, "La sesión no existe o ha terminado");

std::string sessionName(std::uint64_t number) { return "sesión " + std::to_string(number); }

long long millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// Who signs on, for the log: the user and the program of the request, never its sign-on
// values.
std::string signOnText(std::span<const rtl::Variant> args) {
    if (args.empty() || !args[0].isArray()) return "";
    const rtl::VarArray& request = args[0].array();
    // Positions count from the array's lower bound, and the upper bound is inclusive: with bounds
    // 1 to 6, item(5) reads index 6; with 1 to 5 it gives an empty string. A value that is not
    // text gives an empty string too.
    auto item = [&](int i) {
        const int at = request.lowBound() + i;
        return at <= request.highBound() && request.at(at).isText() ? request.at(at).toString() : std::string();
    };
    return " del usuario " + item(1) + " para " + item(5);
}

// The session lives as long as this call: when the client goes, its transport goes, the
// call is cancelled and the session ends. The first event tells the client that its session
// is held.
class HoldReactor final : public grpc::ServerWriteReactor<wire::HoldEvent> {
public:
    HoldReactor(SessionTable& sessions, std::string handle) : sessions_(sessions), handle_(std::move(handle)) {
        if (!sessions_.contains(handle_)) {
            // Set before Finish, so that a later OnCancel does not finish the call a second time,
            // which gRPC does not allow.
            finished_ = true;
            Finish(kNoSession);
            return;
        }
        writing_ = true;
        // gRPC uses the event until OnWriteDone, so it is a member and not a local.
        StartWrite(&event_);
    }
    // A completed write does not end the call: unless a cancellation came in meanwhile, it stays
    // open with nothing more to send until OnCancel.
    void OnWriteDone(bool) override {
        bool finish = false;
        {
            std::lock_guard lock(mutex_);
            writing_ = false;
            finish = cancelled_ && !finished_;
            finished_ = finished_ || finish;
        }
        // Outside the lock: once finished, gRPC may delete this object at any time.
        if (finish) Finish(grpc::Status::CANCELLED);
    }
    void OnCancel() override {
        // If the client already sent Close, the handle is gone from the table and this neither
        // ends nor logs anything.
        sessions_.close(handle_, "el cliente se desconectó");
        bool finish = false;
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            // A write still under way ends first; its completion finishes the call.
            finish = !writing_ && !finished_;
            finished_ = finished_ || finish;
        }
        if (finish) Finish(grpc::Status::CANCELLED);
    }
    void OnDone() override { delete this; }

private:

    SessionTable& sessions_;
    std::string handle_;
    wire::HoldEvent event_;
    // Guards the three flags, since OnWriteDone and OnCancel can run on different threads.
    // Whichever finds the call cancelled with no write under way sets finished_ and calls Finish,
    // so a cancellation during the write is finished by OnWriteDone.
    std::mutex mutex_;
    bool writing_ = false;
    bool cancelled_ = false;
    bool finished_ = false;
};

}  // namespace

RemoteService::RemoteService(SessionTable& sessions, ServerLog& log, bool trace)
    : sessions_(sessions), log_(log), trace_(trace) {}

grpc::Status RemoteService::Open(grpc::ServerContext* context, const wire::OpenRequest* request,
                                 wire::OpenReply* reply) {
    try {
        SessionTable::Opened opened = sessions_.open(context->peer());
        reply->set_session(opened.handle);
        reply->set_number(opened.number);
        return grpc::Status::OK;
    } catch (const std::exception& e) {
        log_.write("no se pudo abrir una sesión para " + context->peer() + ": " + e.what());
        return grpc::Status(grpc::StatusCode::FAILED_PRECONDITION, e.what());
    }
}

grpc::ServerWriteReactor<wire::HoldEvent>* RemoteService::Hold(grpc::CallbackServerContext* context,
                                                               const wire::HoldRequest* request) {
    // The reactor belongs to no one here; it deletes itself in OnDone, the last callback gRPC
    // makes on it.
    return new HoldReactor(sessions_, request->session());
}

grpc::Status RemoteService::GetRecords(grpc::ServerContext* context, const wire::RecordsRequest* request,
                                       wire::RecordsReply* reply) {
    SessionTable::Call session = sessions_.call(request->session());
    if (!session) return kNoSession;
    // Taken once the session's call lock is held, so the logged time leaves out any wait behind an
    // earlier request of the same session.
    const auto start = std::chrono::steady_clock::now();
    try {
        data::wire::encode(session->server->getRecords(data::wire::decode(*request)), *reply->mutable_packet());
        if (trace_)
            log_.write(sessionName(session->number) + ": " + request->provider() + ", " +
                       std::to_string(reply->packet().rows_size()) + " filas, " +
                       std::to_string(millisecondsSince(start)) + " ms");
    } catch (const std::exception& e) {
        data::wire::encode(e, *reply->mutable_failure());
        if (trace_) log_.write(sessionName(session->number) + ": " + request->provider() + " falló: " + e.what());
    }
    return grpc::Status::OK;
}

grpc::Status RemoteService::Invoke(grpc::ServerContext* context, const wire::InvokeRequest* request,
                                   wire::InvokeReply* reply) {
    SessionTable::Call session = sessions_.call(request->session());
    if (!session) return kNoSession;
    const std::string& member = request->member();
    const std::string name = sessionName(session->number);
    try {
        std::vector<rtl::Variant> args;
        args.reserve(request->args_size());
        for (const auto& a : request->args()) args.push_back(data::wire::decode(a));
        const bool setAppserver = rtl::sameText(member, "Set_Appserver");
        if (setAppserver && args.size() == 2) {
            log_.write(name + ": protocolo " + args[0].toText() + " hacia " + args[1].toText());
            // The client names this computer as it reached it; the database's server is
            // this computer as it knows itself, and that is what the sign-on reports.
            args[1] = rtl::Variant(std::string());
        }
        const rtl::Variant result = session->server->invoke(member, args);
        data::wire::encode(result, *reply->mutable_result());
        // The client gets back the arguments it sent, not the list whose second item was emptied
        // above.
        if (setAppserver) {
            *reply->mutable_args() = request->args();
        } else {
            // The arguments go back as they stand after the call, so values that the member
            // changed in them reach the client.
            for (const rtl::Variant& a : args) data::wire::encode(a, *reply->add_args());
        }
        if (rtl::sameText(member, "ProgramLogin"))
            log_.write(name + ": inicio de sesión" + signOnText(args) + ", estado " +
                       (result.isInteger() ? std::to_string(result.toInt()) : std::string("?")));
        else if (rtl::sameText(member, "ActualizarSalidas"))
            log_.write(name + ": salida de " + (args.empty() ? std::string() : args[0].toText()));
        else if (trace_)
            log_.write(name + ": " + member);
    } catch (const std::exception& e) {
        // An exception can come after the result or some arguments were filled in, for instance
        // while encoding; clearing keeps a half-made answer from travelling with the failure.
        reply->Clear();
        data::wire::encode(e, *reply->mutable_failure());
        log_.write(name + ": " + member + " falló: " + e.what());
    }
    return grpc::Status::OK;
}

grpc::Status RemoteService::Close(grpc::ServerContext* context, const wire::CloseRequest* request,
                                  wire::CloseReply* reply) {
    // Does not wait for a call in progress. An unknown handle gets OK as well, so a repeated close
    // succeeds.
    sessions_.close(request->session(), "el cliente la cerró");
    return grpc::Status::OK;
}

}  // namespace appserver::remote
