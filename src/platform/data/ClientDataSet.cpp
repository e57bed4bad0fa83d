/*
 * Fetches a dataset's records from a provider on the application server and writes them out as XML
 * text. fetchPacket checks that a server and a provider name are set, then sends the snapshot that
 * request() takes of the command text and parameters. Saving goes the other way: saveToFile
 * renders the active dataset to text in memory and hands it to writeWhole, which swaps a finished
 * file into place. The settings behind both can come from a form definition through readProperty.
 */
#include "data/ClientDataSet.h"

#include <atomic>
#include <filesystem>
#include <fstream>

#include "data/DatabaseError.h"
#include "data/RemoteServer.h"
#include "data/XmlDataPacket.h"
#include "rtl/Exceptions.h"
#include "ui/Definition.h"
#include "ui/Forms.h"
#include "ui/Reader.h"

namespace data {
namespace {

const ui::ClassRegistrar<TClientDataSet> kClientDataSet("TClientDataSet");

// Shared by all datasets and atomic, so two saves in one process never pick the same temporary
// name, even on different threads.
std::atomic<unsigned> gSaveCount{0};

[[noreturn]] void cannotCreate(const std::string& path) {
    throw rtl::EFCreateError("Cannot create file \"" + path + "\"");
}

// Writes the whole text to a new file beside the target and then puts it in the target's
// place, so that a failed write leaves no half-written file and any earlier file unchanged.
void writeWhole(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    // Without this check an empty path would create a stray file such as ".saving-1" in the
    // current directory before the rename failed.
    if (path.empty()) cannotCreate(path);
    fs::path target(path);
    fs::path temporary = target;
    // The suffix is added to the full target path, so the first save to "out.xml" writes
    // "out.xml.saving-1" in the same directory and the rename need not cross file systems.
    temporary += ".saving-" + std::to_string(++gSaveCount);
    std::error_code ignored;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) cannotCreate(path);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffered bytes, so a full disk may show only now; the stream is
        // tested after it, not just after the write.
        out.close();
        if (!out) {
            fs::remove(temporary, ignored);
            cannotCreate(path);
        }
    }
    std::error_code error;
    // Replaces an existing target. The error_code overload keeps filesystem_error from escaping,
    // so callers see EFCreateError here too.
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, ignored);
        cannotCreate(path);
    }
}

}  // namespace

ProviderRequest TClientDataSet::request() const {
    ProviderRequest request;
    request.provider = providerName_;
    request.commandText = commandText();
    request.params.reserve(params_.count());
    for (int i = 0; i < params_.count(); ++i) {
        const TParam& param = params_.items(i);
        request.params.push_back(RequestParam{param.name(), param.dataType(), param.paramType(),
                                              param.isNull() ? rtl::Variant::null() : param.value()});
    }
    return request;
}

DataPacket TClientDataSet::fetchPacket() {
    if (!remoteServer_) databaseError("Missing remote server", this);
    if (providerName_.empty()) databaseError("Missing provider name", this);
    // The local shared_ptr keeps the server object alive until getRecords returns, even if the
    // component lets go of it meanwhile.
    std::shared_ptr<data::AppServer> server = remoteServer_->appServer();
    // The person sees that the server is being asked.
    ui::ScreenCursorWhile wait(ui::crSQLWait);
    return server->getRecords(request());
}

void TClientDataSet::saveToFile(const std::string& path, DataPacketFormat format) const {
    checkActive();
    if (format == DataPacketFormat::Binary)
        databaseError("Binary data packets are not supported; save as XML", this);
    // The packet text is complete before writeWhole touches the disk, so an error while rendering
    // leaves no temporary file.
    writeWhole(path, xmlDataPacket(*this, format == DataPacketFormat::XMLUTF8));
}

bool TClientDataSet::readProperty(std::string_view name, const ui::DefValue& v, ui::Reader& reader) {
    if (name == "RemoteServer") {
        reader.reference<TCustomRemoteServer>(v, [this](TCustomRemoteServer* server) { remoteServer_ = server; });
    } else if (name == "ProviderName") {
        providerName_ = v.asString();
    } else if (name == "CommandText") {
        setCommandText(v.asString());
    } else if (name == "Params") {
        if (v.kind != ui::DefValue::Kind::Collection) throw rtl::EReadError("Invalid property value");
        params_.read(v.items, reader);
    } else if (name == "Aggregates") {
        if (v.kind != ui::DefValue::Kind::Collection) throw rtl::EReadError("Invalid property value");
        // An empty collection passes, while a single item stops the load instead of being dropped
        // silently.
        if (!v.items.empty()) throw rtl::EReadError("Aggregates are not supported");
    } else if (name == "AggregatesActive") {
        v.asBool();
    } else if (name == "FetchOnDemand") {
        fetchOnDemand_ = v.asBool();
    } else if (name == "PacketRecords") {
        packetRecords_ = static_cast<int>(v.asInteger());
    } else {
        return TDataSet::readProperty(name, v, reader);
    }
    return true;
}

}  // namespace data
