// The server program's service and the network client in one process, over TLS on a
// loopback port: sessions, faults and deadlines as the module meets them.

#include "appserver/remote/RemoteService.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <future>
#include <sstream>
#include <thread>

#include "TestServer.h"
#include "appserver/LocalServer.h"
#include "appserver/remote/ServerSettings.h"
#include "data/remote/RemoteAppServer.h"
#include "rtl/Exceptions.h"
#include "support/ExpectThrowMsg.h"

namespace appserver::testing {
namespace {

namespace fs = std::filesystem;
namespace wire = nubero::wire;
using namespace std::chrono_literals;
using remote::SessionTable;
using rtl::Variant;

// The service on a free loopback port, with the test's certificate.
class InProcessServer {
public:
    // Port 0 lets the system pick a free port, so several test programs can run side by side. gRPC
    // writes the chosen number to port_ during BuildAndStart, and it stays 0 if the address could
    // not be bound.
    InProcessServer(SessionTable::Factory factory, const TestCertificate& certificate,
                    std::chrono::seconds idle = 1800s)
        : sessions_(std::move(factory), log_, idle, 20ms), service_(sessions_, log_, false) {
        grpc::SslServerCredentialsOptions tls;
        // gRPC's pair takes the private key first and the certificate chain second.
        tls.pem_key_cert_pairs.push_back(
            {remote::readWholeFile(certificate.key, "key"), remote::readWholeFile(certificate.certificate, "cert")});
        grpc::ServerBuilder builder;
        builder.AddListeningPort("127.0.0.1:0", grpc::SslServerCredentials(tls), &port_);
        builder.RegisterService(&service_);
        server_ = builder.BuildAndStart();
        EXPECT_NE(port_, 0);
    }
    ~InProcessServer() { stop(); }
    // Calls still running get two seconds before gRPC cancels them. Clearing server_ makes a
    // second stop do nothing, which matters because the destructor calls it again after a test has
    // stopped the server itself.
    void stop() {
        if (server_) server_->Shutdown(std::chrono::system_clock::now() + 2s);
        server_.reset();
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    SessionTable& sessions() { return sessions_; }
    // True once the number of open sessions is `count`, within 30 seconds of the clock
    // however busy the machine is.
    bool waitForSessions(std::size_t count) {
        const auto end = std::chrono::steady_clock::now() + 30s;
        while (sessions_.size() != count && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(10ms);
        // Read again after the loop, so a count reached just as the time ran out still passes.
        return sessions_.size() == count;
    }

private:
    // The order of these members matters: the log writes to logText_, the session table takes the
    // log, and the service takes both. Destruction runs the other way, so the gRPC server goes
    // before the service registered with it.
    std::ostringstream logText_;
    remote::ServerLog log_{logText_};
    SessionTable sessions_;
    remote::RemoteService service_;
    std::unique_ptr<grpc::Server> server_;
    int port_ = 0;
};

// Holds what is costly to make and can be shared: a folder, two unrelated certificates and a copy
// of the demo database. Each test starts its own server on them, so sessions never carry over from
// one test to the next.
class RemoteService : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        certificate_ = new TestCertificate(folder_->path(), "servidor");
        stranger_ = new TestCertificate(folder_->path(), "otro");
        // A copy, because sign-ons should not touch the demo database that the whole test program
        // shares.
        database_ = new fs::path(copyDemoDatabase(*folder_));
    }
    static void TearDownTestSuite() {
        // The folder goes last, since the certificates and the database live inside it.
        delete database_;
        delete stranger_;
        delete certificate_;
        delete folder_;
    }
    static SessionTable::Factory onDemoDatabase() {
        // Each call makes a separate LocalServer, so a sign-on in one session is unknown to
        // another even though both use the same file.
        return [] { return std::shared_ptr<data::AppServer>(std::make_unique<LocalServer>(*database_)); };
    }
    // The constructor already opens the session, so a bad certificate or a failing factory throws
    // from here and not from the first request. The default for `trusted` is evaluated at each
    // call, after the suite's set-up has filled certificate_. Passing stranger_ instead makes the
    // client reject the server.
    static std::unique_ptr<data::remote::RemoteAppServer> connect(const std::string& address,
                                                                   std::chrono::milliseconds timeout = 30s,
                                                                   const TestCertificate* trusted = certificate_) {
        data::ServerIdentity identity;
        identity.computerName = address;
        identity.classId = "{F5805B5A-B9D2-4F37-AB93-EBE93A089974}";
        data::remote::ClientSettings settings;
        settings.authorityFile = trusted->certificate;
        settings.timeout = timeout;
        return std::make_unique<data::remote::RemoteAppServer>(identity, settings);
    }
    static Variant signOnRequest(const char* user) {
        // Same positions as loginRequest: user at 1, password at 2, company at 4, program at 5.
        return Variant(rtl::VarArray(std::vector<Variant>{Variant(""), Variant(user), Variant(std::string(kPassword)),
                                                          Variant("C"), Variant(1), Variant("KNmTavix"),
                                                          Variant("10.0.0.7"), Variant("TCP")}));
    }

    static TempFolder* folder_;
    static TestCertificate* certificate_;
    static TestCertificate* stranger_;
    static fs::path* database_;
};
TempFolder* RemoteService::folder_ = nullptr;
TestCertificate* RemoteService::certificate_ = nullptr;
TestCertificate* RemoteService::stranger_ = nullptr;
fs::path* RemoteService::database_ = nullptr;

TEST_F(RemoteService, eachConnectionIsASessionOfItsOwnAndCarriesTheServersAnswersExactly) {
    InProcessServer server(onDemoDatabase(), *certificate_);
    auto clerk = connect(server.address());
    auto stranger = connect(server.address());
    // Connecting alone opens a session; no request has been sent yet.
    EXPECT_EQ(server.sessions().size(), 2u);
    EXPECT_NE(clerk->sessionNumber(), stranger->sessionNumber());

    // The sign-on's answer comes back through the arguments, as by reference.
    std::vector<Variant> login = {signOnRequest("DEMO"), Variant(rtl::VarArray()), Variant("")};
    // The second argument goes out as an empty array and comes back with 16 elements, which shows
    // that the reply replaces the caller's arguments.
    EXPECT_EQ(clerk->invoke("ProgramLogin", login).toInt(), 0);
    ASSERT_TRUE(login[1].isArray());
    EXPECT_EQ(login[1].array().count(), 16);
    // Company 2 is selected on both servers, so the packets below are read from the same session
    // state.
    std::vector<Variant> company = {Variant(rtl::VarArray(std::vector<Variant>{Variant(2)}))};
    clerk->invoke("AsignaEmpresa", company);

    // The packet is the embedded server's, value by value and type by type.
    LocalServer embedded(*database_);
    // Built anew because the first call has overwritten the values in `login`.
    std::vector<Variant> embeddedLogin = {signOnRequest("DEMO"), Variant(rtl::VarArray()), Variant("")};
    embedded.invoke("ProgramLogin", embeddedLogin);
    embedded.invoke("AsignaEmpresa", company);
    for (const auto& req : {request("DtsGnEmpre", {Variant::smallint(2)}),
                            request("DtsPNmContr", {date(2024, 1, 1), date(2024, 12, 31)})}) {
        SCOPED_TRACE(req.provider);
        const data::DataPacket expected = embedded.getRecords(req);
        const data::DataPacket got = clerk->getRecords(req);
        ASSERT_EQ(got.fields.size(), expected.fields.size());
        for (std::size_t f = 0; f < got.fields.size(); ++f) {
            EXPECT_EQ(got.fields[f].name, expected.fields[f].name);
            EXPECT_EQ(got.fields[f].type, expected.fields[f].type);
            EXPECT_EQ(got.fields[f].size, expected.fields[f].size);
            EXPECT_EQ(got.fields[f].required, expected.fields[f].required);
            EXPECT_EQ(got.fields[f].fixedChar, expected.fields[f].fixedChar);
        }
        // Fatal, because the loops below index the expected rows by the received ones.
        ASSERT_EQ(got.rows.size(), expected.rows.size());
        // Two empty packets would match without comparing a single value.
        ASSERT_FALSE(got.rows.empty());
        for (std::size_t r = 0; r < got.rows.size(); ++r)
            for (std::size_t c = 0; c < got.rows[r].size(); ++c) {
                // The type is checked apart from the value, so a number that arrives equal but in
                // another type is still caught.
                EXPECT_EQ(got.rows[r][c].type(), expected.rows[r][c].type()) << r << "," << c;
                EXPECT_TRUE(got.rows[r][c] == expected.rows[r][c]) << r << "," << c;
            }
    }

    // The other connection never signed on: it gets no data, with the server's own error.
    EXPECT_THROW_MSG(stranger->getRecords(request("DtsGnEmpre", {Variant::smallint(1)})), rtl::EDatabaseError,
                     "DtsGnEmpre: no hay una sesión iniciada en el servidor de aplicaciones");
    std::vector<Variant> none = {Variant(rtl::VarArray(std::vector<Variant>{Variant(1)}))};
    EXPECT_THROW_MSG(stranger->invoke("AsignaEmpresa", none), rtl::EOleError,
                     "AsignaEmpresa: no hay una sesión iniciada en el servidor de aplicaciones");
    // An object cannot travel.
    std::vector<Variant> object = {Variant(std::shared_ptr<rtl::Dispatch>())};
    // The pointer is null, so it is the value's type that is refused, whatever it holds.
    EXPECT_THROW_MSG(clerk->invoke("ExecRemoteFunction", object), rtl::EOleError,
                     "Un valor de tipo Dispatch no puede viajar al servidor de aplicaciones");

    clerk.reset();
    stranger.reset();
    // The server may notice the closed clients a moment later, hence the wait instead of a direct
    // comparison.
    EXPECT_TRUE(server.waitForSessions(0));
}

TEST_F(RemoteService, aServerWhoseCertificateIsNotTrustedIsRefused) {
    InProcessServer server(onDemoDatabase(), *certificate_);
    try {
        connect(server.address(), 30s, stranger_);
        ADD_FAILURE() << "connected";
    } catch (const rtl::EOleError& e) {
        // rfind with position 0 finds the text only at the start, so 0 means "begins with". What
        // follows the parenthesis is the transport's own wording and is not compared.
        EXPECT_EQ(e.message().rfind("No se pudo abrir la sesión: No hay comunicación con el servidor de aplicaciones " +
                                        server.address() + " (",
                                    0),
                  0u)
            << e.message();
    }
    // The TLS handshake fails before any request to open a session can reach the service.
    EXPECT_EQ(server.sessions().size(), 0u);
}

TEST_F(RemoteService, aSessionThatTheServerCannotOpenSaysWhy) {
    // The factory throws EDatabaseError, but the client reports EOleError because it was opening a
    // session. The original text survives at the end of the message.
    InProcessServer server([]() -> std::shared_ptr<data::AppServer> {
        throw rtl::EDatabaseError("No se pudo conectar con la base de datos de la oficina");
    }, *certificate_);
    EXPECT_THROW_MSG(connect(server.address()), rtl::EOleError,
                     "No se pudo abrir la sesión: El servidor de aplicaciones " + server.address() +
                         " respondió: No se pudo conectar con la base de datos de la oficina");
    EXPECT_EQ(server.sessions().size(), 0u);
}

// A server that answers only when the test lets it, however long after the client's deadline;
// the deadline itself leaves the session's opening time enough on a busy machine.
class SlowServer : public data::AppServer {
public:
    // A shared future can be copied, so every session's server can wait on the one promise that
    // the test holds.
    explicit SlowServer(std::shared_future<void> released) : released_(std::move(released)) {}
    data::DataPacket getRecords(const data::ProviderRequest&) override {
        // The limit of 60 seconds lets the handler end even if the promise is never kept; the
        // empty packet is returned either way.
        released_.wait_for(60s);
        return {};
    }
    Variant invoke(std::string_view, std::span<Variant>) override {
        released_.wait_for(60s);
        return {};
    }

private:
    std::shared_future<void> released_;
};

TEST_F(RemoteService, aRequestPastItsDeadlineFailsAtItsCallSite) {
    std::promise<void> answer;
    const std::shared_future<void> answered = answer.get_future().share();
    InProcessServer server([answered] { return std::make_shared<SlowServer>(answered); }, *certificate_);
    // Declared after the server, so it is destroyed before it: the promise is kept first, the
    // blocked handlers return, and the server can then shut down. In the reverse order the
    // shutdown would meet handlers still waiting. It also runs when the test leaves early.
    struct Release {
        std::promise<void>& answer;
        ~Release() { answer.set_value(); }
    } release{answer};
    // The 1500 ms appear in the error text as 1.5 seconds.
    auto client = connect(server.address(), 1500ms);
    const std::string late = "El servidor de aplicaciones " + server.address() + " no respondió en 1.5 segundos";
    EXPECT_THROW_MSG(client->getRecords(request("DtsGnEmpre", {Variant::smallint(1)})), rtl::EDatabaseError,
                     "DtsGnEmpre: " + late);
    std::vector<Variant> args = {Variant("KNmTavix")};
    // The promise is still not kept, so this call runs into a deadline of its own and shows that
    // an earlier timeout does not change the error.
    EXPECT_THROW_MSG(client->invoke("ActualizarSalidas", args), rtl::EOleError, "ActualizarSalidas: " + late);
}

TEST_F(RemoteService, aSessionEndsWhenItsClientGoesAwayOrSitsIdle) {
    {
        // A client that goes without closing: only its hold call ends, as when its process dies.
        InProcessServer server(onDemoDatabase(), *certificate_);
        grpc::SslCredentialsOptions tls;
        tls.pem_root_certs = readFile(certificate_->certificate);
        // The plain stub is used because a RemoteAppServer would close its session when destroyed,
        // and this part needs a client that never does.
        auto stub = wire::AppServer::NewStub(grpc::CreateChannel(server.address(), grpc::SslCredentials(tls)));
        grpc::ClientContext openContext;
        wire::OpenReply opened;
        ASSERT_TRUE(stub->Open(&openContext, wire::OpenRequest(), &opened).ok());
        grpc::ClientContext holdContext;
        wire::HoldRequest hold;
        // Hold must name the session that Open returned; that ties the session's life to this
        // call.
        hold.set_session(opened.session());
        auto reader = stub->Hold(&holdContext, hold);
        wire::HoldEvent held;
        ASSERT_TRUE(reader->Read(&held));  // the server holds the session from here on
        EXPECT_EQ(server.sessions().size(), 1u);
        holdContext.TryCancel();
        EXPECT_TRUE(server.waitForSessions(0));
        // Ends the cancelled call on the client's side. Its status is ignored, as a cancelled call
        // is not expected to succeed.
        reader->Finish();
    }
    {
        // One idle second in place of the default 1800. The client stays alive and sends nothing,
        // so the session ends through idleness and the client learns of it only with its next
        // request.
        InProcessServer server(onDemoDatabase(), *certificate_, 1s);
        auto client = connect(server.address());
        EXPECT_TRUE(server.waitForSessions(0));
        EXPECT_THROW_MSG(client->getRecords(request("DtsGnEmpre", {Variant::smallint(1)})), rtl::EDatabaseError,
                         "DtsGnEmpre: La sesión con el servidor de aplicaciones " + server.address() + " ha terminado");
    }
}

TEST_F(RemoteService, aServerThatStoppedGivesAnErrorAtTheCallSite) {
    InProcessServer server(onDemoDatabase(), *certificate_);
    auto client = connect(server.address());
    // The client still believes its session is open, so the loss shows up in the requests below.
    server.stop();
    // Stops at the opening parenthesis because the detail after it comes from the transport and
    // can vary.
    const std::string lost = "No hay comunicación con el servidor de aplicaciones " + server.address() + " (";
    try {
        client->getRecords(request("DtsGnEmpre", {Variant::smallint(1)}));
        ADD_FAILURE();
    } catch (const rtl::EDatabaseError& e) {
        EXPECT_EQ(e.message().rfind("DtsGnEmpre: " + lost, 0), 0u) << e.message();
    }
    // The lost connection is reported again for invoke, with the same text after the method's name
    // but as EOleError.
    std::vector<Variant> args = {Variant("KNmTavix")};
    try {
        client->invoke("ActualizarSalidas", args);
        ADD_FAILURE();
    } catch (const rtl::EOleError& e) {
        EXPECT_EQ(e.message().rfind("ActualizarSalidas: " + lost, 0), 0u) << e.message();
    }
}

}  // namespace
}  // namespace appserver::testing
