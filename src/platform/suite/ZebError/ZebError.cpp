// The suite's error library. The modules' application-wide error handler hands it every
// exception that nobody caught, with the kind letter of its class; the library shows it.

#include <cstdint>

#include "rtl/Exceptions.h"
#include "rtl/OleString.h"
#include "suite/MostrarError.h"

extern "C" {

// The window handle and the fourth argument are part of the suite's call and are not needed
// here. Nothing may leave the library: the caller is another module, possibly of another
// compiler's exception model.
__attribute__((visibility("default"))) void PGnMostrarError(std::uintptr_t handle, OleStr title, OleStr kind,
                                                            std::int32_t zero, rtl::Exception* e) {
    try {
        suite::MostrarError(rtl::oleStringToUtf8(title), rtl::oleStringToUtf8(kind), e);
    } catch (...) {
    }
}
}
