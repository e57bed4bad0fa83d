/*
 * Adds a second set of server ids and a key token to the DCOM connection. The setters drop an open
 * connection before storing a changed value, and identity() merges both sets when the base class
 * connects.
 */
#include "data/SDCOMConnection.h"

#include "ui/Definition.h"
#include "ui/Reader.h"

namespace data {
namespace {
const ui::ClassRegistrar<SDCOMConnection> kSDCOMConnection("SDCOMConnection");
}

void SDCOMConnection::SetServerGUID(std::string guid) {
    // An unchanged value returns early and so keeps an open connection.
    if (guid == suiteGUID_) return;
    identityChanged();
    suiteGUID_ = std::move(guid);
}

void SDCOMConnection::SetServerName(std::string name) {
    if (name == suiteName_) return;
    identityChanged();
    suiteName_ = std::move(name);
}

void SDCOMConnection::setPublicKeyToken(std::string token) {
    if (token == publicKeyToken_) return;
    identityChanged();
    publicKeyToken_ = std::move(token);
}

// Each id is chosen separately: with a suite class id set and an empty suite name, the class id
// comes from here and the program id from the base. The token has no base value and is passed on
// even when empty.
ServerIdentity SDCOMConnection::identity() const {
    ServerIdentity id = TDCOMConnection::identity();
    if (!suiteGUID_.empty()) id.classId = suiteGUID_;
    if (!suiteName_.empty()) id.programId = suiteName_;
    id.publicKeyToken = publicKeyToken_;
    return id;
}

// ServerGUID and ServerName in a definition go to the base class's fields, leaving the suite's own
// ids untouched.
bool SDCOMConnection::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "PublicKeyToken") publicKeyToken_ = v.asString();
    else return TDCOMConnection::readProperty(name, v, reader);
    return true;
}

}  // namespace data
