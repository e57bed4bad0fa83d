#pragma once
// The suite's base client form: a form of the class library that can run a named function on
// the application server.

#include <string>

#include "data/RemoteServer.h"
#include "rtl/Variant.h"
#include "ui/Forms.h"

namespace suite {

class TFrmCliAncestro : public ui::Form {
public:
    NM_COMPONENT_CLASS(TFrmCliAncestro)

    // Calls the server member "ExecRemoteFunction" late bound with the function's name, the
    // input data, the output data and the error text, all by reference; the server's output
    // data and error text come back in `dataOut` and `error`. Returns the integer result of
    // the call (0 when the server answers nothing). The connection's and the server's
    // exceptions go on to the caller, `dataOut` and `error` unchanged.
    int ExecRemoteFunction(data::TCustomRemoteServer& connection, const std::string& name,
                           const rtl::Variant& dataIn, rtl::Variant& dataOut, std::string& error);
};

}  // namespace suite
