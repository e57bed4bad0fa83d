#pragma once
// The suite's connection: a DCOM connection that also takes the server's class id and program
// id through its own setters, and a public key token. Its own values win over the platform's
// when they are not empty: the module gives DCOM sessions the ids through the platform's
// setters and empty texts through these, and every other session the same ids through both.

#include <string>

#include "data/RemoteServer.h"

namespace data {

class SDCOMConnection : public TDCOMConnection {
public:
    NM_COMPONENT_CLASS(SDCOMConnection)

    void SetServerGUID(std::string guid);
    void SetServerName(std::string name);
    // The values given to SetServerGUID and SetServerName.
    const std::string& suiteServerGUID() const { return suiteGUID_; }
    const std::string& suiteServerName() const { return suiteName_; }
    const std::string& publicKeyToken() const { return publicKeyToken_; }
    void setPublicKeyToken(std::string token);

    ServerIdentity identity() const override;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

private:
    std::string suiteGUID_;
    std::string suiteName_;
    std::string publicKeyToken_;
};

}  // namespace data
