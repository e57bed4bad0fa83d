#pragma once
// The platform's client dataset: its records come from a named provider of the application
// server, reached through a remote server component. Each open sends exactly one request: the
// provider name, the command text (as it stands after BeforeOpen) and the parameters in list
// order, each with its name, data type, kind and value (Null when it has none).

#include <string>

#include "data/DataSet.h"
#include "data/Param.h"
#include "data/RemoteServer.h"
#include "ui/Component.h"

namespace data {

enum class DataPacketFormat { Binary, XML, XMLUTF8 };

class TClientDataSet : public TDataSet {
public:
    NM_COMPONENT_CLASS(TClientDataSet)
    TClientDataSet() = default;

    // The connection; a definition may name one of another root ("FrmNmTavix.DCOMCnction"),
    // set once that root is read. Null when the connection goes away.
    TCustomRemoteServer* remoteServer() const { return remoteServer_.get(); }
    void setRemoteServer(TCustomRemoteServer* server) { remoteServer_ = server; }
    const std::string& providerName() const { return providerName_; }
    void setProviderName(std::string name) { providerName_ = std::move(name); }
    virtual std::string commandText() const { return commandText_; }
    virtual void setCommandText(std::string text) { commandText_ = std::move(text); }
    TParams& params() { return params_; }
    const TParams& params() const { return params_; }
    // Accepted for the definitions; every open fetches all records at once.
    bool fetchOnDemand() const { return fetchOnDemand_; }
    void setFetchOnDemand(bool fetchOnDemand) { fetchOnDemand_ = fetchOnDemand; }
    int packetRecords() const { return packetRecords_; }
    void setPacketRecords(int packetRecords) { packetRecords_ = packetRecords; }

    // The request that an open sends now.
    ProviderRequest request() const;
    // Closes the dataset and opens it on `packet`, with no request (BeforeOpen, AfterOpen and
    // AfterScroll run as for any open).
    void setData(DataPacket packet) { openOn(std::move(packet)); }

    // Writes every record as the platform's XML data packet (calculated fields left out).
    // A file that cannot be written raises rtl::EFCreateError "Cannot create file "<path>""
    // and leaves any earlier file as it was; the binary format raises EDatabaseError.
    void saveToFile(const std::string& path, DataPacketFormat format = DataPacketFormat::XML) const;

    bool readProperty(std::string_view name, const ui::DefValue& value, ui::Reader& reader) override;

protected:
    // Raises "<dataset>: Missing remote server" and "<dataset>: Missing provider name"; the
    // server's exceptions pass unchanged.
    DataPacket fetchPacket() override;

private:
    ui::Ref<TCustomRemoteServer> remoteServer_;
    std::string providerName_;
    std::string commandText_;
    TParams params_;
    bool fetchOnDemand_ = true;
    int packetRecords_ = -1;
};

}  // namespace data
