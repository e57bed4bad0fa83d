/*
 * The client side of a session with an application server, over gRPC. The settings and the
 * computer name give the timeout, the certificate authority and the target; the constructor opens
 * the session and starts a hold call that keeps it alive until the destructor closes it.
 * getRecords and invoke each send the session id and wait for one reply. They tell apart a call
 * that did not get through, worded by Channel::reason, and a failure the server put in its reply,
 * raised by data::wire::raise.
 */
#include "data/remote/RemoteAppServer.h"

#include <grpcpp/grpcpp.h>

#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

#include "appserver.grpc.pb.h"
#include "data/remote/WireFormat.h"
#include "os/System.h"
#include "rtl/Exceptions.h"
#include "rtl/IniFile.h"
#include "rtl/Text.h"

namespace data::remote {
namespace {

namespace fs = std::filesystem;
namespace wire = nubero::wire;

std::string secondsText(std::chrono::milliseconds timeout) {
    char text[32];
    // Whole seconds print without decimals, others with one: 30000 ms gives "30", 1500 ms gives
    // "1.5".
    if (timeout.count() % 1000 == 0)
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(timeout.count() / 1000));
    else
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(timeout.count()) / 1000.0);
    return text;
}

std::string readAuthority(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file has to be an error too: with empty root certificates gRPC would quietly use
    // its default ones instead of the authority that was configured.
    if (!in || text.str().empty())
        throw rtl::EOleError("No se puede leer el certificado de la autoridad " + file.string());
    return text.str();
}

// The session stays on the server as long as this call lasts: the server sends nothing on
// it, and ends the session when the call ends, whichever side ends it.
class HoldCall final : public grpc::ClientReadReactor<wire::HoldEvent> {
public:
    // gRPC keeps pointers to the context, the request, the event and this object until OnDone, so
    // they are members and the object must not move or go away meanwhile. The first read is queued
    // before StartCall sends the call off.
    void start(wire::AppServer::Stub& stub, const std::string& session) {
        request_.set_session(session);
        stub.async()->Hold(&context_, &request_, this);
        StartRead(&event_);
        StartCall();
    }
    void OnReadDone(bool ok) override {
        // Keeps one read pending for as long as the stream lasts. A failed read means the stream
        // is over, and no other is started.
        if (ok) StartRead(&event_);
    }
    void OnDone(const grpc::Status&) override {
        // Notifies with the lock held: once it is released with done_ set, stop() may return and
        // this object be destroyed.
        std::lock_guard lock(mutex_);
        done_ = true;
        ended_.notify_all();
    }
    // Cancels the call and waits until gRPC lets go of this object.
    void stop() {
        context_.TryCancel();
        std::unique_lock lock(mutex_);
        // Returns at once when the server ended the call first. Without an earlier start() there
        // would be no OnDone and the wait would not end.
        ended_.wait(lock, [&] { return done_; });
    }

private:
    grpc::ClientContext context_;
    wire::HoldRequest request_;
    wire::HoldEvent event_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
};

}  // namespace

ClientSettings ClientSettings::configured(const std::optional<std::string>& authority,
                                          const std::optional<std::string>& timeout,
                                          const fs::path& configFolder) {
    ClientSettings settings;
    const rtl::IniFile ini(configFolder / "appserver.ini");
    // A text that is blank after trimming counts as not given, and the ini file decides. The
    // timeout below follows the same rule.
    std::string file = authority ? rtl::trim(*authority) : "";
    if (file.empty()) file = rtl::trim(ini.readString("Conexion", "AutoridadCertificadora"));
    if (!file.empty()) {
        fs::path path(file);
        settings.authorityFile = path.is_absolute() ? path : configFolder / path;
    }
    std::string seconds = timeout ? rtl::trim(*timeout) : "";
    if (seconds.empty()) seconds = rtl::trim(ini.readString("Conexion", "TiempoEspera"));
    if (!seconds.empty()) {
        double value = 0;
        auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
        // from_chars takes '.' whatever the locale, so "2,5" stops at the comma and is refused.
        // Writing !(value > 0) also refuses NaN, which value <= 0 would let through.
        if (error != std::errc() || end != seconds.data() + seconds.size() || !(value > 0) || value > 86400)
            throw rtl::EOleError("El tiempo de espera del servidor de aplicaciones no es válido: " + seconds);
        // Adding 0.5 rounds to the nearest millisecond: 0.0126 seconds gives 13.
        settings.timeout = std::chrono::milliseconds(static_cast<long long>(value * 1000 + 0.5));
    }
    return settings;
}

ClientSettings ClientSettings::configured() {
    return configured(os::environment("NUBERO_SERVER_CA"), os::environment("NUBERO_SERVER_TIMEOUT"),
                      os::userConfigFolder());
}

// Turns what the user typed into "host:port". "host" gets the default port, "host:8080" stays as
// it is, "[::1]:8080" keeps its brackets, and "::1", having more than one colon, is taken whole as
// an address and becomes "[::1]" with the default port.
std::string serverTarget(std::string_view computer) {
    const std::string name = rtl::trim(computer);
    if (name.empty()) throw rtl::EOleError("No se ha indicado el servidor de aplicaciones");
    std::string host = name;
    std::string port;
    bool portGiven = false;
    if (name.front() == '[') {
        const auto close = name.find(']');
        if (close == std::string::npos) throw rtl::EOleError("Nombre de servidor no válido: " + name);
        host = name.substr(0, close + 1);
        if (close + 1 < name.size()) {
            if (name[close + 1] != ':') throw rtl::EOleError("Nombre de servidor no válido: " + name);
            port = name.substr(close + 2);
            portGiven = true;
        }
    } else if (const auto colon = name.find(':'); colon != std::string::npos) {
        if (name.find(':', colon + 1) != std::string::npos) {
            host = "[" + name + "]";  // a bare IPv6 address
        } else {
            host = name.substr(0, colon);
            port = name.substr(colon + 1);
            // Tells "host:" from "host": the first has an empty port, which fails the number check
            // below instead of getting the default.
            portGiven = true;
        }
    }
    if (host.empty() || host == "[]") throw rtl::EOleError("Nombre de servidor no válido: " + name);
    if (!portGiven) return host + ":" + std::to_string(kDefaultPort);
    int number = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The check on `end` refuses trailing text such as "80a". The port is then written back from
    // the number, so "0080" becomes "80".
    if (error != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535)
        throw rtl::EOleError("Puerto no válido del servidor de aplicaciones: " + name);
    return host + ":" + std::to_string(number);
}

// Members are destroyed from the last to the first, so hold goes before the stub and the channel
// its call runs on.
struct RemoteAppServer::Channel {
    std::string target;
    std::chrono::milliseconds timeout;
    std::shared_ptr<grpc::Channel> channel;
    std::unique_ptr<wire::AppServer::Stub> stub;
    std::string session;
    std::uint64_t number = 0;
    HoldCall hold;

    void setDeadline(grpc::ClientContext& context, std::chrono::milliseconds limit) const {
        // A deadline is a point in time and a context serves a single call, so it is worked out
        // anew for each one.
        context.set_deadline(std::chrono::system_clock::now() + limit);
    }
    // Why a call did not get through, in the user's words.
    std::string reason(const grpc::Status& status) const {
        switch (status.error_code()) {
        case grpc::StatusCode::DEADLINE_EXCEEDED:
            return "El servidor de aplicaciones " + target + " no respondió en " + secondsText(timeout) +
                   (timeout == std::chrono::seconds(1) ? " segundo" : " segundos");
        case grpc::StatusCode::NOT_FOUND:
            return "La sesión con el servidor de aplicaciones " + target + " ha terminado";
        case grpc::StatusCode::UNAVAILABLE:
            return "No hay comunicación con el servidor de aplicaciones " + target + " (" + status.error_message() +
                   ")";
        case grpc::StatusCode::FAILED_PRECONDITION:
            return "El servidor de aplicaciones " + target + " respondió: " + status.error_message();
        default:
            return "Error en la comunicación con el servidor de aplicaciones " + target + " (" +
                   status.error_message() + ")";
        }
    }
};

RemoteAppServer::RemoteAppServer(const ServerIdentity& identity, const ClientSettings& settings)
    : channel_(std::make_unique<Channel>()) {
    Channel& c = *channel_;
    c.target = serverTarget(identity.computerName);
    c.timeout = settings.timeout;

    grpc::SslCredentialsOptions tls;
    if (!settings.authorityFile.empty()) tls.pem_root_certs = readAuthority(settings.authorityFile);
    grpc::ChannelArguments arguments;
    // Each connection is a session of its own and gets a transport of its own.
    arguments.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
    // Pings find a server that went away while the session sat idle.
    arguments.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, 30000);
    // By default gRPC pings only while a call is open, and the hold call provides one. A lost
    // server is noticed after about 30 + 10 seconds.
    arguments.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 10000);
    // A month's employees come back in one packet.
    arguments.SetMaxReceiveMessageSize(256 * 1024 * 1024);
    // This does not connect yet; the first contact, and any failure to reach the server, comes
    // with Open.
    c.channel = grpc::CreateCustomChannel(c.target, grpc::SslCredentials(tls), arguments);
    c.stub = wire::AppServer::NewStub(c.channel);

    wire::OpenRequest request;
    request.set_class_id(identity.classId);
    request.set_program_id(identity.programId);
    wire::OpenReply reply;
    grpc::ClientContext context;
    c.setDeadline(context, c.timeout);
    const grpc::Status status = c.stub->Open(&context, request, &reply);
    // Throwing from the constructor skips the destructor, so there is no close and no wait for a
    // hold that was not started.
    if (!status.ok())
        throw rtl::EOleError("No se pudo abrir la sesión: " + c.reason(status));
    c.session = reply.session();
    c.number = reply.number();
    // Stays the last step: once the hold runs, the destructor has to run to stop it, and an
    // exception here would skip that.
    c.hold.start(*c.stub, c.session);
}

RemoteAppServer::~RemoteAppServer() {
    Channel& c = *channel_;
    wire::CloseRequest request;
    request.set_session(c.session);
    wire::CloseReply reply;
    grpc::ClientContext context;
    // Limits how long a server that does not answer can delay the destructor: a timeout of 30
    // seconds is cut to 3, one of 2 seconds stays.
    c.setDeadline(context, std::min(c.timeout, std::chrono::milliseconds(3000)));
    // The server ends the session by itself when the hold ends; the close only says why.
    (void)c.stub->Close(&context, request, &reply);
    // Must finish before channel_ is freed, as gRPC still uses the hold object inside it.
    c.hold.stop();
}

DataPacket RemoteAppServer::getRecords(const ProviderRequest& request) {
    const Channel& c = *channel_;
    wire::RecordsRequest message;
    message.set_session(c.session);
    data::wire::encode(request, message);
    wire::RecordsReply reply;
    grpc::ClientContext context;
    c.setDeadline(context, c.timeout);
    const grpc::Status status = c.stub->GetRecords(&context, message, &reply);
    if (!status.ok()) throw rtl::EDatabaseError(request.provider + ": " + c.reason(status));
    // Relies on raise() not returning, since the packet is read only from a reply without a
    // failure.
    if (reply.has_failure()) data::wire::raise(reply.failure());
    return data::wire::decode(reply.packet());
}

rtl::Variant RemoteAppServer::invoke(std::string_view member, std::span<rtl::Variant> args) {
    const Channel& c = *channel_;
    wire::InvokeRequest message;
    message.set_session(c.session);
    message.set_member(std::string(member));
    // Arguments travel by position, and their changed values are matched to them by position
    // below.
    for (const rtl::Variant& arg : args) data::wire::encode(arg, *message.add_args());
    wire::InvokeReply reply;
    grpc::ClientContext context;
    c.setDeadline(context, c.timeout);
    const grpc::Status status = c.stub->Invoke(&context, message, &reply);
    if (!status.ok()) throw rtl::EOleError(std::string(member) + ": " + c.reason(status));
    if (reply.has_failure()) data::wire::raise(reply.failure());
    // Arguments pass by reference: the member's changes come back.
    const std::size_t returned = std::min<std::size_t>(args.size(), reply.args_size());
    for (std::size_t i = 0; i < returned; ++i) args[i] = data::wire::decode(reply.args(static_cast<int>(i)));
    return data::wire::decode(reply.result());
}

const std::string& RemoteAppServer::target() const { return channel_->target; }

std::uint64_t RemoteAppServer::sessionNumber() const { return channel_->number; }

}  // namespace data::remote
