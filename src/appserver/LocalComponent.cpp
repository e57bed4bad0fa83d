/*
 * Forwards provider requests and late-bound calls to one current server, held in target_ and
 * replaced only by Set_Appserver. An empty target_ with an empty unreachable_ means the embedded
 * server is still to be made; with a text there, calls are refused until the next Set_Appserver.
 */
#include "appserver/LocalComponent.h"

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {

LocalComponent::LocalComponent(data::ServerIdentity identity, EmbeddedFactory embedded)
    : identity_(std::move(identity)), embedded_(std::move(embedded)) {}

LocalComponent::~LocalComponent() = default;

data::AppServer& LocalComponent::target(std::string_view call) {
    if (!target_) {
        if (!unreachable_.empty()) throw rtl::EOleError(std::string(call) + ": " + unreachable_);
        target_ = embedded_();
    }
    return *target_;
}

data::DataPacket LocalComponent::getRecords(const data::ProviderRequest& request) {
    // Tested ahead of target(), which would raise the same reason as EOleError.
    if (!target_ && !unreachable_.empty()) throw rtl::EDatabaseError(request.provider + ": " + unreachable_);
    return target(request.provider).getRecords(request);
}

rtl::Variant LocalComponent::invoke(std::string_view member, std::span<rtl::Variant> args) {
    if (!rtl::sameText(member, "Set_Appserver")) return target(member).invoke(member, args);
    // Counted before anything is dropped, so a wrong call leaves the current server in place.
    if (args.size() != 2)
        throw rtl::EOleError("Número de argumentos incorrecto para Set_Appserver: se esperaban 2 y llegaron " +
                             std::to_string(args.size()));
    // The former server goes first: a new destination never runs beside the old one.
    target_.reset();
    unreachable_.clear();
    if (rtl::sameText(rtl::trim(args[0].toText()), kEmbeddedProtocol)) {
        target_ = embedded_();
    } else {
        data::ServerIdentity remote = identity_;
        remote.computerName = args[1].toText();
        try {
            target_ = data::connectRemoteServer(remote);
        } catch (const rtl::Exception& e) {
            // Never left empty: an empty reason would let target() fall back to the embedded
            // server.
            unreachable_ = e.message().empty() ? "No se llegó al servidor de aplicaciones " + remote.computerName : e.message();
            throw;
        }
    }
    return target_->invoke(member, args);
}

}  // namespace appserver
