#pragma once
// The platform's values on the wire to nmtavix-appserver: variants, data packets, provider
// requests and exceptions, both ways. Used by the client library and the server program only;
// nothing above the data layer sees these types.

#include <exception>

#include "appserver.pb.h"
#include "data/DataPacket.h"
#include "rtl/Variant.h"

namespace data::wire {

// An object (Dispatch) cannot travel: raises rtl::EOleError. Arrays travel with their bounds.
void encode(const rtl::Variant& value, nubero::wire::Variant& out);
// A type code that is not one of the platform's value types raises rtl::EOleError.
rtl::Variant decode(const nubero::wire::Variant& value);

void encode(const DataPacket& packet, nubero::wire::DataPacket& out);
DataPacket decode(const nubero::wire::DataPacket& packet);

// The request without its session.
void encode(const ProviderRequest& request, nubero::wire::RecordsRequest& out);
ProviderRequest decode(const nubero::wire::RecordsRequest& request);

// The class and text of an exception; anything that is not one of the platform's exceptions
// goes as rtl::Exception.
void encode(const std::exception& error, nubero::wire::Failure& out);
// Raises the platform's exception of that class with that text.
[[noreturn]] void raise(const nubero::wire::Failure& failure);

}  // namespace data::wire
