#include "ui/Native.h"

#include "os/Library.h"
#include "os/System.h"
#include "rtl/Exceptions.h"
#include "ui/Dialogs.h"

namespace ui {
namespace {

NativeBackend*& installed() {
    static NativeBackend* backend = nullptr;
    return backend;
}

// The backend library's entry: makes the one backend of the process (owned by the library).
using CreateBackend = NativeBackend*();

}  // namespace

NativeBackend* nativeBackend() {
    return installed();
}

NativeBackend* setNativeBackend(NativeBackend* backend) {
    NativeBackend* former = installed();
    installed() = backend;
    setDialogService(backend ? &backend->dialogs() : nullptr);
    return former;
}

NativeBackend& loadNativeBackend() {
    if (installed()) return *installed();
    // Never unloaded: peers and the toolkit's own objects live until the process ends.
    static os::Library* library = os::Library::load("nmqt").release();
    if (!library) throw rtl::Exception("Cannot load the window library nmqt.so");
    auto* create = library->function<CreateBackend>("nmCreateNativeBackend");
    NativeBackend* backend = create ? create() : nullptr;
    if (!backend) throw rtl::Exception("The window library nmqt.so has no backend");
    setNativeBackend(backend);
    return *backend;
}

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (auto value = os::environment(name); value && !value->empty()) return true;
    return false;
}

}  // namespace ui
