#include "QtSupport.h"

#include <cstdlib>

#include "ui/Native.h"

namespace nmqt::testing {

void NativeTest::SetUpTestSuite() {
    // Real widgets without a display; each test program starts the toolkit once.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::loadNativeBackend();
}

void NativeTest::TearDown() {
    ui::application().reset();
    ui::nativeBackend()->processEvents();
}

}  // namespace nmqt::testing
