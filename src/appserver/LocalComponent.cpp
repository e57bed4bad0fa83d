#include "appserver/LocalComponent.h"

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace appserver {

LocalComponent::LocalComponent(data::ServerIdentity identity, EmbeddedFactory embedded)
    : identity_(std::move(identity)), embedded_(std::move(embedded)) {}

LocalComponent::~LocalComponent() = default;

data::AppServer& LocalComponent::target() {
    if (!target_) target_ = embedded_();
    return *target_;
}

data::DataPacket LocalComponent::getRecords(const data::ProviderRequest& request) {
    return target().getRecords(request);
}

rtl::Variant LocalComponent::invoke(std::string_view member, std::span<rtl::Variant> args) {
    if (!rtl::sameText(member, "Set_Appserver")) return target().invoke(member, args);
    if (args.size() != 2)
        throw rtl::EOleError("Número de argumentos incorrecto para Set_Appserver: se esperaban 2 y llegaron " +
                             std::to_string(args.size()));
    // The former server goes first: a new destination never runs beside the old one.
    target_.reset();
    if (rtl::sameText(rtl::trim(args[0].toText()), kEmbeddedProtocol)) {
        target_ = embedded_();
    } else {
        data::ServerIdentity remote = identity_;
        remote.computerName = args[1].toText();
        target_ = data::connectRemoteServer(remote);
    }
    return target_->invoke(member, args);
}

}  // namespace appserver
