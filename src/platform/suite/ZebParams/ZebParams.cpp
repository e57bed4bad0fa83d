// The suite's session hand-off library. The menu program leaves a one-shot mark here before it
// loads a module; the module reads it with GetParams and clears it with SetParams(""). Both run
// in the same process, which loads this library once, so the mark lives in its memory.

#include <mutex>
#include <string>

#include "rtl/OleString.h"

namespace {

std::mutex gMutex;
std::u16string gMark;

}  // namespace

extern "C" {

// Assigns a new OLE string with the mark to the caller's variable, freeing what it held.
__attribute__((visibility("default"))) void GetParams(OleStr* result) {
    if (!result) return;
    std::lock_guard lock(gMutex);
    NmSysReAllocString(result, gMark.c_str());
}

// Stores a copy of the text as the mark; the empty text (or null) clears it.
__attribute__((visibility("default"))) void SetParams(OleStr text) {
    std::lock_guard lock(gMutex);
    gMark.assign(text ? text : u"", NmSysStringLen(text));
}
}
