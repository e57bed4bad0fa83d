/*
 * Checks the length-prefixed UTF-16 string and the functions that allocate, replace, measure and
 * free one, with null standing for the empty string throughout.
 */
#include "rtl/OleString.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(OleString, carriesItsByteLengthBeforeTheText) {
    rtl::OleString s("Señor");
    std::uint32_t bytes;
    // The count sits in the four bytes before the text and leaves out the terminator: five UTF-16
    // units give 10.
    std::memcpy(&bytes, reinterpret_cast<const char*>(s.get()) - 4, 4);
    EXPECT_EQ(bytes, 10u);
    EXPECT_EQ(NmSysStringLen(s.get()), 5u);
    EXPECT_EQ(s.get()[5], u'\0');
    EXPECT_EQ(s.utf8(), "Señor");
}

TEST(OleString, nullIsTheEmptyString) {
    EXPECT_EQ(NmSysStringLen(nullptr), 0u);
    EXPECT_EQ(rtl::oleStringToUtf8(nullptr), "");
    EXPECT_EQ(rtl::oleToUtf8(nullptr), "");
    NmSysFreeString(nullptr);
}

TEST(OleString, reallocationReplacesAndFreesTheOldString) {
    OleStr var = NmSysAllocString(u"primero");
    ASSERT_TRUE(NmSysReAllocString(&var, u"segundo"));
    EXPECT_EQ(rtl::oleStringToUtf8(var), "segundo");
    NmSysFreeString(var);  // the sanitizer run catches a leak of the first string
}

}  // namespace
