/*
 * Answers record requests and late-bound calls from handlers that a test stores beforehand under a
 * name. Both paths log first and look up second, so a request or call that ends in an exception is
 * recorded too. Provider names are upper-cased when stored and when looked up, while member names
 * must match exactly.
 */
#include "FakeServer_support.h"

#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace datatest {

void FakeServer::setProvider(std::string name, data::DataPacket packet) {
    setProvider(std::move(name), [packet = std::move(packet)](const data::ProviderRequest&) { return packet; });
}

// Setting a name again, in whatever case, replaces the earlier handler.
void FakeServer::setProvider(std::string name, Provider provider) {
    providers_[rtl::upperCase(name)] = std::move(provider);
}

void FakeServer::failProvider(std::string name, std::string message) {
    // The text is built first because the next statement moves name away.
    std::string text = name + ": " + message;
    setProvider(std::move(name), [text](const data::ProviderRequest&) -> data::DataPacket {
        throw rtl::EDatabaseError(text);
    });
}

void FakeServer::setMember(std::string name, Member member) { members_[std::move(name)] = std::move(member); }

int FakeServer::requestCount(std::string_view provider) const {
    int count = 0;
    for (const auto& request : requests_)
        if (provider.empty() || rtl::sameText(request.provider, provider)) ++count;
    return count;
}

// The reference points into requests_, so a later getRecords call may invalidate it; copy what
// must last.
const data::ProviderRequest& FakeServer::lastRequest() const {
    if (requests_.empty()) throw rtl::EListError("No request was made");
    return requests_.back();
}

data::DataPacket FakeServer::getRecords(const data::ProviderRequest& request) {
    requests_.push_back(request);
    auto it = providers_.find(rtl::upperCase(request.provider));
    if (it == providers_.end()) throw rtl::EDatabaseError("Provider not exported: " + request.provider);
    return it->second(request);
}

rtl::Variant FakeServer::invoke(std::string_view member, std::span<rtl::Variant> args) {
    calls_.emplace_back(member);
    auto it = members_.find(std::string(member));
    if (it == members_.end()) throw rtl::EOleError("Unknown member " + std::string(member));
    return it->second(args);
}

// classId_ takes its own copy before the body moves the parameter on; the destructor needs that
// id.
ScopedServerClass::ScopedServerClass(std::string classId, data::ServerFactory factory) : classId_(classId) {
    data::registerServerClass(std::move(classId), std::move(factory));
}

ScopedServerClass::ScopedServerClass(std::string classId, std::shared_ptr<FakeServer> server)
    : ScopedServerClass(std::move(classId),
                        [server](const data::ServerIdentity&) -> std::shared_ptr<data::AppServer> { return server; }) {}

// Passes an empty factory for the id. A factory registered earlier under the same id is not
// remembered, so it is not put back.
ScopedServerClass::~ScopedServerClass() { data::registerServerClass(classId_, {}); }

}  // namespace datatest

namespace datatest {
namespace {
const ui::ClassRegistrar<FakeConnection> kFakeConnection("TFakeConnection");
}
}  // namespace datatest
