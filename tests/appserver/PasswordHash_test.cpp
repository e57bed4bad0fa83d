/*
 * Compares SHA-256, HMAC and PBKDF2 results with fixed lowercase hex digests, then does the same
 * for a stored password record. A record from hashPassword must verify with its own password, and
 * a damaged record must give false. Bad hex or a zero round count passed directly to the lower
 * functions throws instead.
 */
#include "appserver/PasswordHash.h"

#include <gtest/gtest.h>

#include "rtl/Exceptions.h"

namespace appserver {
namespace {

TEST(PasswordHash, sha256MatchesPublishedVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    // Lengths around the 64-byte block matter: 56 bytes plus the marker byte and the 8-byte length
    // make 65, one too many for a single block. A million bytes fill exactly 15625 blocks, so
    // there the padding takes a block of its own.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the padding needs a second block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(toHex(sha256(c.input)), c.digest) << c.input.substr(0, 20);
}

TEST(PasswordHash, hmacHandlesShortAndLongKeys) {
    // A key shorter than the 64-byte block, here four bytes, is filled up with zeros.
    EXPECT_EQ(toHex(hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than the block is hashed first.
    EXPECT_EQ(toHex(hmacSha256(std::string(100, 'k'), "msg")),
              "bd56a1782c2830e8abc6ed866a57a1230661e650b84c62f7ee3accc5fa5af491");
}

TEST(PasswordHash, pbkdf2MatchesPublishedVectors) {
    // A digest has 32 bytes, so asking for 64 joins two blocks, each derived with its own counter.
    EXPECT_EQ(toHex(pbkdf2HmacSha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    // Many rounds over two output blocks.
    EXPECT_EQ(toHex(pbkdf2HmacSha256("Password", "NaCl", 4096, 64)),
              "438b6f1df76520b1c9989ddf976545b40f1ab4d9da723a81aa5083108b0da61f"
              "e1a2be306bc4e96259eaefdeb066a3bf6ecfa07de966472029831582717d7e6a");
    // A password longer than a block is hashed first; a length short of a whole block.
    EXPECT_EQ(toHex(pbkdf2HmacSha256("una clave larga de más de sesenta y cuatro bytes, que se resume antes de usarse",
                                     "sal", 3, 40)),
              "3af3a973ca51fde761e2da98c786952b5e8f716f395bdddfd5596782fb510128fdb7e17c3f25e177");
    EXPECT_THROW(pbkdf2HmacSha256("x", "y", 0, 32), rtl::EConvertError);
}

TEST(PasswordHash, storedHashVerifiesOnlyItsPassword) {
    // The fixed salt, bytes 0 to 15, and the fixed round count make the key reproducible, so it
    // can be compared with a constant.
    Bytes salt;
    for (std::uint8_t i = 0; i < 16; ++i) salt.push_back(i);
    PasswordHash stored = hashPassword("clave", salt, 1000);
    EXPECT_EQ(stored.saltHex, "000102030405060708090a0b0c0d0e0f");
    EXPECT_EQ(stored.keyHex, "48307901e4f12b5f08e5333a6183ae519155e71071d2d5671986dfe1a12ea396");
    EXPECT_EQ(stored.keyHex.find("clave"), std::string::npos);

    EXPECT_TRUE(verifyPassword("clave", stored));
    EXPECT_FALSE(verifyPassword("Clave", stored));
    EXPECT_FALSE(verifyPassword("", stored));

    // Every malformed record starts as a fresh copy of the good one, so a single part is wrong at
    // a time and a refusal can't come from an earlier change.
    PasswordHash malformed = stored;
    malformed.keyHex = "zz";
    EXPECT_FALSE(verifyPassword("clave", malformed));
    malformed = stored;
    malformed.iterations = 0;
    EXPECT_FALSE(verifyPassword("clave", malformed));
    // An empty key needs its own refusal: a derived key of length zero would equal it whatever the
    // password.
    malformed = stored;
    malformed.keyHex.clear();
    EXPECT_FALSE(verifyPassword("clave", malformed));
}

TEST(PasswordHash, hexRoundTripsAndRefusesBadText) {
    // Digits of either case are read; an odd number of digits or a character outside the hex range
    // throws.
    EXPECT_EQ(fromHex("00ff7A"), (Bytes{0x00, 0xff, 0x7a}));
    EXPECT_THROW(fromHex("abc"), rtl::EConvertError);
    EXPECT_THROW(fromHex("0g"), rtl::EConvertError);
}

}  // namespace
}  // namespace appserver
