/*
 * Turns a server identity into a live application server. createServer tries the factories
 * registered in this process first, then the network library if a computer is named, then the
 * library that the registry gives for the class id. The last two routes end in a LibraryServer,
 * which ties the library's lifetime to the server's.
 */
#include "data/ServerClasses.h"

#include <map>
#include <mutex>

#include "os/Library.h"
#include "os/Registry.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace data {
namespace {

struct Registered {
    std::map<std::string, ServerFactory> factories;  // by upper-cased class id
    std::mutex mutex;
};

// The instance is built on first use, so static initialisers elsewhere can register factories
// whatever order they run in.
Registered& registered() {
    static Registered instance;
    return instance;
}

// A server created from a library keeps the library loaded for as long as it lives.
class LibraryServer final : public AppServer {
public:
    LibraryServer(std::shared_ptr<os::Library> library, std::unique_ptr<AppServer> server)
        : library_(std::move(library)), server_(std::move(server)) {}
    // The server's code, its destructor included, lives in the library, so the server has to go
    // before library_ is released.
    ~LibraryServer() override { server_.reset(); }

    DataPacket getRecords(const ProviderRequest& request) override {
        return server_->getRecords(request);
    }
    rtl::Variant invoke(std::string_view member, std::span<rtl::Variant> args) override {
        return server_->invoke(member, args);
    }

private:
    std::shared_ptr<os::Library> library_;
    std::unique_ptr<AppServer> server_;
};

using CreateFn = AppServer*(const char* classId, const char* programId, const char* computer);

// The network client library, loaded once and kept: it is never unloaded.
std::shared_ptr<os::Library> remoteLibrary() {
    static std::mutex mutex;
    static std::shared_ptr<os::Library> library;
    std::lock_guard lock(mutex);
    // A load that gave nothing leaves the pointer empty, so the next call tries again.
    if (!library) library = os::Library::load("NmRemote");
    return library;
}

}  // namespace

void registerServerClass(std::string classId, ServerFactory factory) {
    auto& r = registered();
    std::lock_guard lock(r.mutex);
    // createServer upper-cases its key too, so class ids match whatever their case.
    auto key = rtl::upperCase(classId);
    if (factory)
        r.factories[key] = std::move(factory);
    else
        r.factories.erase(key);
}

std::shared_ptr<AppServer> createServer(const ServerIdentity& identity) {
    {
        auto& r = registered();
        // The lock is still held while the factory runs, and the mutex is not recursive: a factory
        // must not call registerServerClass or createServer itself.
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(rtl::upperCase(identity.classId));
        if (it != r.factories.end()) return it->second(identity);
    }
    if (!identity.computerName.empty()) return connectRemoteServer(identity);

    os::Registry registry;
    std::string path;
    if (registry.openKey("Software\\Classes\\CLSID\\" + identity.classId, false))
        path = registry.readString("InprocServer32");
    // A missing key leaves path empty, so it ends in the same error as an empty value.
    if (path.empty()) throw rtl::EOleError("Clase no registrada: " + identity.classId);

    std::shared_ptr<os::Library> library = os::Library::loadFile(path);
    if (!library)
        throw rtl::EOleError("No se pudo cargar el servidor " + path + " de la clase " +
                             identity.classId);
    auto* create = library->function<CreateFn>("NmCreateAppServer");
    if (!create)
        throw rtl::EOleError("El servidor " + path + " no exporta NmCreateAppServer");
    // Declared after library, so that if an exception unwinds this function the server is deleted
    // while its code is still loaded.
    std::unique_ptr<AppServer> server(create(identity.classId.c_str(), identity.programId.c_str(),
                                             identity.computerName.c_str()));
    if (!server) throw rtl::EOleError("El servidor de la clase " + identity.classId + " no arrancó");
    return std::make_shared<LibraryServer>(std::move(library), std::move(server));
}

std::shared_ptr<AppServer> connectRemoteServer(const ServerIdentity& identity) {
    std::shared_ptr<os::Library> library = remoteLibrary();
    if (!library)
        throw rtl::EOleError("No se encuentra la biblioteca de red NmRemote.so para llegar al servidor " +
                             identity.computerName);
    auto* connect = library->function<CreateFn>("NmConnectAppServer");
    if (!connect) throw rtl::EOleError("La biblioteca " + library->path().string() + " no exporta NmConnectAppServer");
    std::unique_ptr<AppServer> server(connect(identity.classId.c_str(), identity.programId.c_str(),
                                              identity.computerName.c_str()));
    if (!server) throw rtl::EOleError("No se pudo abrir la sesión en el servidor " + identity.computerName);
    // This moves only the local reference; remoteLibrary() keeps its own for the next connection.
    return std::make_shared<LibraryServer>(std::move(library), std::move(server));
}

}  // namespace data
