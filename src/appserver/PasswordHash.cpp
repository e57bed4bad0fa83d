/*
 * Hashes and checks passwords with PBKDF2 over HMAC-SHA-256, built in layers: a block-wise
 * SHA-256, an HMAC that copies prepared SHA-256 states, and the PBKDF2 loop on top. hashPassword
 * turns salt and derived key into hexadecimal text and keeps the iteration count beside them.
 * verifyPassword decodes that record, derives a key of the same length with the stored salt and
 * count, and compares. Any change to the result of a lower layer would make the stored records
 * fail to verify.
 */
#include "appserver/PasswordHash.h"

#include <cstring>

#include "rtl/Exceptions.h"

namespace appserver {
namespace {

// One constant of the SHA-256 standard for each of the 64 rounds in compress; order and values are
// part of the algorithm.
constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `n` must be from 1 to 31, since a shift by 32 is undefined; the calls here use 2 to 25.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Takes its message in pieces of any length through update, then gives the digest once through
// finish, which pads the internal state and so leaves the object unfit for more data. A copy made
// between updates continues on its own, which Hmac relies on.
class Sha256 {
public:
    // Collects bytes in block_ and compresses each time it is full, so used_ is below 64 between
    // calls. From an empty block, 100 bytes cause one compression and leave 36 waiting.
    void update(const std::uint8_t* data, std::size_t size) {
        totalBytes_ += size;
        while (size > 0) {
            std::size_t take = std::min(size, block_.size() - used_);
            std::memcpy(block_.data() + used_, data, take);
            used_ += take;
            data += take;
            size -= take;
            if (used_ == block_.size()) {
                compress(block_.data());
                used_ = 0;
            }
        }
    }
    void update(std::string_view text) {
        update(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

    Sha256Digest finish() {
        // The length must be taken before the padding, because the update calls below add to
        // totalBytes_ as well.
        std::uint64_t bits = totalBytes_ * 8;
        // A marker byte and then zeros fill the block up to byte 56, leaving 8 for the length. A
        // message of 3 bytes takes 52 zeros and stays in one block; with 60 bytes the marker makes
        // 61, so the zeros finish that block and run on to byte 56 of another.
        const std::uint8_t pad = 0x80;
        update(&pad, 1);
        const std::uint8_t zero = 0;
        while (used_ != 56) update(&zero, 1);
        std::uint8_t length[8];
        // The bit count is written with its highest byte first: for 3 bytes it is 24, so seven
        // zero bytes and then 0x18. These 8 bytes fill the block and trigger the last compression.
        for (int i = 0; i < 8; ++i) length[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
        update(length, 8);
        Sha256Digest digest;
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                digest[4 * i + j] = static_cast<std::uint8_t>(state_[i] >> (24 - 8 * j));
        return digest;
    }

private:
    void compress(const std::uint8_t* chunk) {
        // The message words are put together by shifts, highest byte first, so the result does not
        // depend on the byte order of the machine. The other 48 words are mixed from earlier ones.
        // All sums wrap at 32 bits, as the algorithm requires.
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = (std::uint32_t(chunk[4 * i]) << 24) | (std::uint32_t(chunk[4 * i + 1]) << 16) |
                   (std::uint32_t(chunk[4 * i + 2]) << 8) | std::uint32_t(chunk[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
        std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
        for (int i = 0; i < 64; ++i) {
            std::uint32_t s1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            std::uint32_t ch = (e & f) ^ (~e & g);
            std::uint32_t t1 = h + s1 + ch + kRound[i] + w[i];
            std::uint32_t s0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            std::uint32_t t2 = s0 + maj;
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // The result is added to the earlier state and does not replace it; this chains each block
        // to those before it.
        state_[0] += a;
        state_[1] += b;
        state_[2] += c;
        state_[3] += d;
        state_[4] += e;
        state_[5] += f;
        state_[6] += g;
        state_[7] += h;
    }

    std::array<std::uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t used_ = 0;
    std::uint64_t totalBytes_ = 0;
};

// HMAC with the key's inner and outer pads hashed once, so that PBKDF2's many rounds each
// cost two compressions of the message only.
class Hmac {
public:
    // A key over 64 bytes is replaced by its 32-byte digest, and a shorter one is filled up with
    // the zeros `block` starts with. Each pad is exactly one block, so both states end up
    // compressed with nothing waiting.
    explicit Hmac(std::string_view key) {
        std::array<std::uint8_t, 64> block{};
        if (key.size() > block.size()) {
            Sha256Digest hashed = sha256(key);
            std::memcpy(block.data(), hashed.data(), hashed.size());
        } else {
            std::memcpy(block.data(), key.data(), key.size());
        }
        std::array<std::uint8_t, 64> pad;
        for (std::size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ 0x36;
        inner_.update(pad.data(), pad.size());
        for (std::size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ 0x5c;
        outer_.update(pad.data(), pad.size());
    }
    // Works on copies of the two prepared states, so one object can serve many messages under the
    // same key.
    Sha256Digest compute(const std::uint8_t* data, std::size_t size) const {
        Sha256 inner = inner_;
        inner.update(data, size);
        Sha256Digest innerDigest = inner.finish();
        Sha256 outer = outer_;
        outer.update(innerDigest.data(), innerDigest.size());
        return outer.finish();
    }

private:
    Sha256 inner_;
    Sha256 outer_;
};

// Gives -1 for a character that is no hexadecimal digit; fromHex tests for it before combining the
// two halves.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Sha256Digest sha256(std::string_view data) {
    Sha256 hash;
    hash.update(data);
    return hash.finish();
}

Sha256Digest hmacSha256(std::string_view key, std::string_view message) {
    return Hmac(key).compute(reinterpret_cast<const std::uint8_t*>(message.data()), message.size());
}

Bytes pbkdf2HmacSha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                       std::size_t length) {
    if (iterations == 0) throw rtl::EConvertError("PBKDF2 necesita al menos una iteración");
    Hmac prf(password);
    Bytes out;
    out.reserve(length);
    // Each pass yields 32 bytes, and the last one is cut to what is still wanted: a length of 40
    // takes two passes and 8 bytes of the second. Numbering starts at 1, as the standard sets it.
    // A length of 0 gives an empty result.
    for (std::uint32_t blockIndex = 1; out.size() < length; ++blockIndex) {
        // The first message is the salt followed by the block number in four bytes, highest first,
        // which makes each block of output different.
        Bytes first(salt.begin(), salt.end());
        for (int shift = 24; shift >= 0; shift -= 8)
            first.push_back(static_cast<std::uint8_t>(blockIndex >> shift));
        Sha256Digest u = prf.compute(first.data(), first.size());
        Sha256Digest t = u;
        // Starts at 1 because the computation above was the first iteration; with one iteration
        // the loop does not run. Each step hashes the previous result, and all results are
        // combined by XOR.
        for (std::uint32_t i = 1; i < iterations; ++i) {
            u = prf.compute(u.data(), u.size());
            for (std::size_t j = 0; j < t.size(); ++j) t[j] ^= u[j];
        }
        std::size_t take = std::min(t.size(), length - out.size());
        out.insert(out.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(take));
    }
    return out;
}

std::string toHex(const std::uint8_t* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(kDigits[data[i] >> 4]);
        text.push_back(kDigits[data[i] & 0x0f]);
    }
    return text;
}

// Accepts digits of either case, two for each byte: "0F" gives 15. An empty text gives no bytes
// and no error.
Bytes fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw rtl::EConvertError("Texto hexadecimal de longitud impar");
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = hexValue(hex[i]);
        int low = hexValue(hex[i + 1]);
        if (high < 0 || low < 0) throw rtl::EConvertError("Texto hexadecimal no válido");
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return bytes;
}

// The iteration count is stored with the hash, so records made with different counts can all be
// verified. A count of 0 raises EConvertError from the derivation.
PasswordHash hashPassword(std::string_view password, const Bytes& salt, std::uint32_t iterations) {
    std::string saltText(salt.begin(), salt.end());
    Bytes key = pbkdf2HmacSha256(password, saltText, iterations, 32);
    return {toHex(salt), iterations, toHex(key)};
}

// A record that cannot be used, with no iterations, bad hexadecimal text or an empty key, gives
// false and not an exception.
bool verifyPassword(std::string_view password, const PasswordHash& stored) {
    if (stored.iterations == 0) return false;
    Bytes salt, expected;
    try {
        salt = fromHex(stored.saltHex);
        expected = fromHex(stored.keyHex);
    } catch (const rtl::EConvertError&) {
        return false;
    }
    // Without this test an empty key would match every password, since the loop below would find
    // no difference in zero bytes.
    if (expected.empty()) return false;
    Bytes actual = pbkdf2HmacSha256(password, std::string(salt.begin(), salt.end()),
                                    stored.iterations, expected.size());
    // Differences are gathered over all the bytes with no early exit, so the time taken does not
    // depend on where the first one is.
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) difference |= actual[i] ^ expected[i];
    return difference == 0;
}

}  // namespace appserver
