#pragma once
// The client of nmtavix-appserver: one session on the server program of a computer, over
// TLS. Creating it opens the session; destroying it closes the session. Every call carries
// the deadline of the settings, so a server that died or hangs raises an error instead of
// holding the caller.
//
// Failures: a provider request that does not get through raises rtl::EDatabaseError
// "<provider>: <reason>", a late-bound call rtl::EOleError "<member>: <reason>"; an exception
// of the server arrives with its own class and text.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/DataPacket.h"
#include "data/ServerClasses.h"

namespace data::remote {

// The port of a server computer named without one.
inline constexpr int kDefaultPort = 7411;

struct ClientSettings {
    // The certificates (PEM) of the authorities that the client trusts; empty: the system's.
    std::filesystem::path authorityFile;
    std::chrono::milliseconds timeout{std::chrono::seconds(30)};

    // NUBERO_SERVER_CA and NUBERO_SERVER_TIMEOUT (seconds), else the keys
    // AutoridadCertificadora and TiempoEspera of section [Conexion] in
    // <user config folder>/appserver.ini (a relative path counts from that folder).
    // A timeout that is not a positive number raises rtl::EOleError.
    static ClientSettings configured();
    static ClientSettings configured(const std::optional<std::string>& authority,
                                     const std::optional<std::string>& timeout,
                                     const std::filesystem::path& configFolder);
};

// "host", "host:port", "[v6 address]:port" or a bare IPv6 address as "host:port" with the
// default port when none is given. An empty name or a port that is not 1 to 65535 raises
// rtl::EOleError.
std::string serverTarget(std::string_view computer);

class RemoteAppServer final : public AppServer {
public:
    // Opens a session on identity.computerName; raises rtl::EOleError when the server cannot
    // be reached, its certificate is not trusted or it does not answer in time.
    RemoteAppServer(const ServerIdentity& identity, const ClientSettings& settings);
    ~RemoteAppServer() override;

    DataPacket getRecords(const ProviderRequest& request) override;
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override;

    const std::string& target() const;
    // The session's number in the server's log.
    std::uint64_t sessionNumber() const;

private:
    struct Channel;
    std::unique_ptr<Channel> channel_;
};

}  // namespace data::remote
