#pragma once
// An in-memory application server for tests: providers answer canned packets (or run a
// handler), late-bound members run handlers, and every request and call is recorded.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataPacket.h"
#include "data/RemoteServer.h"
#include "data/ServerClasses.h"
#include "rtl/Variant.h"

namespace datatest {

class FakeServer : public data::AppServer {
public:
    using Provider = std::function<data::DataPacket(const data::ProviderRequest&)>;
    using Member = std::function<rtl::Variant(std::span<rtl::Variant> args)>;

    // The provider answers every request with the packet.
    void setProvider(std::string name, data::DataPacket packet);
    void setProvider(std::string name, Provider provider);
    // The provider raises rtl::EDatabaseError "<name>: <message>".
    void failProvider(std::string name, std::string message);
    void setMember(std::string name, Member member);

    const std::vector<data::ProviderRequest>& requests() const { return requests_; }
    // Requests to one provider (found without regard to case), or to all with an empty name.
    int requestCount(std::string_view provider = {}) const;
    const data::ProviderRequest& lastRequest() const;
    // The names of the members called, in order.
    const std::vector<std::string>& calls() const { return calls_; }

    // An unknown provider raises rtl::EDatabaseError "Provider not exported: <name>".
    data::DataPacket getRecords(const data::ProviderRequest& request) override;
    // An unknown member raises rtl::EOleError "Unknown member <name>".
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override;

private:
    std::map<std::string, Provider> providers_;  // by upper-cased name
    std::map<std::string, Member> members_;
    std::vector<data::ProviderRequest> requests_;
    std::vector<std::string> calls_;
};

// A connection that hands out one fake server, counting its connects.
class FakeConnection : public data::TCustomRemoteServer {
public:
    NM_COMPONENT_CLASS(TFakeConnection)
    FakeConnection() : server(std::make_shared<FakeServer>()) {}
    std::shared_ptr<FakeServer> server;
    int connects = 0;

protected:
    std::shared_ptr<data::AppServer> createAppServer() override {
        ++connects;
        return server;
    }
};

// Registers a server class for as long as it lives.
class ScopedServerClass {
public:
    ScopedServerClass(std::string classId, data::ServerFactory factory);
    // A class whose every connection gets `server`.
    ScopedServerClass(std::string classId, std::shared_ptr<FakeServer> server);
    ~ScopedServerClass();
    ScopedServerClass(const ScopedServerClass&) = delete;
    ScopedServerClass& operator=(const ScopedServerClass&) = delete;

private:
    std::string classId_;
};

}  // namespace datatest
