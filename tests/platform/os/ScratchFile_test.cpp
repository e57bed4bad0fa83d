/*
 * Appends two strings to one scratch file, then reads ranges back by byte offset and length, up to
 * its end and past it.
 */
#include "os/ScratchFile.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"

namespace {

TEST(ScratchFile, readsBackWhatWasAppendedAndRefusesToReadPastItsEnd) {
    os::ScratchFile file;
    std::string big(100000, 'x');
    big[99999] = 'z';
    file.append("página uno;");
    file.append(big);
    // The á takes two bytes in UTF-8, so the eleven characters count as 12.
    EXPECT_EQ(file.size(), 12u + big.size());
    std::string out = "left over";
    file.read(0, 12, out);
    EXPECT_EQ(out, "página uno;");
    file.read(12 + 99990, 10, out);
    EXPECT_EQ(out, "xxxxxxxxxz");
    file.read(file.size(), 0, out);
    EXPECT_EQ(out, "");
    EXPECT_THROW(file.read(file.size() - 5, 6, out), rtl::EInOutError);
    EXPECT_THROW(file.read(file.size() + 1, 0, out), rtl::EInOutError);
}

}  // namespace
