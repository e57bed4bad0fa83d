#pragma once
// The local server component: what the module's connection starts on its own computer for
// every protocol but DCOM. Set_Appserver (protocol, server computer) decides where it leads:
// the embedded protocol keeps the application server in this process, on the embedded
// database; any other protocol reaches the server program on the computer given (host or
// host:port), and every later call goes there. Calls that come before any Set_Appserver go
// to the embedded server, which is opened on first use.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/DataPacket.h"
#include "data/ServerClasses.h"

namespace appserver {

// The protocol of the embedded server. Compared without regard to case.
inline constexpr std::string_view kEmbeddedProtocol = "LOCAL";

class LocalComponent final : public data::AppServer {
public:
    // `embedded` makes the in-process server and raises when it cannot; `identity` is the
    // component's own identity, given to the server program with the connection.
    using EmbeddedFactory = std::function<std::shared_ptr<data::AppServer>()>;
    LocalComponent(data::ServerIdentity identity, EmbeddedFactory embedded);
    ~LocalComponent() override;

    data::DataPacket getRecords(const data::ProviderRequest& request) override;
    // Set_Appserver needs two arguments (else rtl::EOleError); a server program that cannot
    // be reached raises there. Until the next Set_Appserver, provider requests then raise
    // rtl::EDatabaseError "<provider>: <reason>" and calls rtl::EOleError "<member>: <reason>".
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override;

private:
    data::AppServer& target(std::string_view call);

    data::ServerIdentity identity_;
    EmbeddedFactory embedded_;
    std::shared_ptr<data::AppServer> target_;
    std::string unreachable_;  // why the server program of the last Set_Appserver was not reached
};

}  // namespace appserver
