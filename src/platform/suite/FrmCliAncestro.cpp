/*
 * Runs a named server function by a late-bound call, working on a local argument array and handing
 * the changed values back to the caller.
 */
#include "suite/FrmCliAncestro.h"

#include <array>

namespace suite {
namespace {
const ui::ClassRegistrar<TFrmCliAncestro> kFrmCliAncestro("TFrmCliAncestro");
}

int TFrmCliAncestro::ExecRemoteFunction(data::TCustomRemoteServer& connection, const std::string& name,
                                        const rtl::Variant& dataIn, rtl::Variant& dataOut,
                                        std::string& error) {
    rtl::Variant server = connection.AppServer();
    std::array<rtl::Variant, 4> args{rtl::Variant::oleStr(name), dataIn, dataOut, rtl::Variant::oleStr(error)};
    rtl::Variant result = server.dispatch()->invoke("ExecRemoteFunction", args);
    int status = result.isEmpty() ? 0 : result.toInt();
    // Handed back only once invoke and toInt have both succeeded, so an exception from either
    // leaves the caller's two variables untouched.
    dataOut = std::move(args[2]);
    error = args[3].toText();
    return status;
}

}  // namespace suite
