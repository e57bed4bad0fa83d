/*
 * Hashes and checks passwords with PBKDF2-HMAC-SHA-256 and supplies the digest, random-byte and
 * hexadecimal helpers around it. hashPassword and verifyPassword both go through pbkdf2HmacSha256,
 * which chooses at run time between a loop on the processor's SHA instructions and Nettle's
 * general routine. The two paths must give identical bytes, since a hash made on one processor may
 * be checked on another. Salts and keys are raw bytes during the work and hexadecimal text in a
 * PasswordHash. What lasts between calls is a per-thread iteration count and the cached answer
 * about the processor.
 */
#include "appserver/PasswordHash.h"

#include <nettle/hmac.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <immintrin.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "rtl/Exceptions.h"

namespace appserver {
namespace {

// One counter per thread: it needs no lock, and a reader sees only its own thread's work.
thread_local std::uint64_t derived = 0;

// Accepts both cases, so 'b' and 'B' give 11; -1 marks any other character and is what fromHex
// tests for.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Sha256Digest sha256(std::string_view data) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, data.size(), reinterpret_cast<const std::uint8_t*>(data.data()));
    Sha256Digest digest;
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

Sha256Digest hmacSha256(std::string_view key, std::string_view message) {
    hmac_sha256_ctx context;
    hmac_sha256_set_key(&context, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
    hmac_sha256_update(&context, message.size(), reinterpret_cast<const std::uint8_t*>(message.data()));
    Sha256Digest digest;
    hmac_sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

namespace {

// The sign-on's key stretching runs 600,000 rounds of HMAC-SHA-256 on a 32-byte value. Where
// the processor has the SHA instructions, each round is two block compressions from the key's
// inner and outer states made once, with the padding laid out once; the general library's
// rounds spend as long again on buffering, resetting and copying.
constexpr std::uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
constexpr std::uint32_t kInitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// Folds one 64-byte block into `state` in place. The round instruction wants the eight words a to
// h as two registers, ABEF and CDGH, so they are shuffled on entry and put back in order before
// the store. Call it only after hasShaInstructions() has said yes: a processor without these
// instructions faults on them.
__attribute__((target("sha,sse4.1"))) void compressBlock(std::uint32_t state[8], const std::uint8_t block[64]) {
    // Reverses the bytes within each 32-bit word, because SHA-256 reads its message big-endian:
    // the bytes 00 01 02 03 become the word 0x00010203.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    __m128i tmp = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0])), 0xB1);
    __m128i state1 = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4])), 0x1B);
    __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);
    state1 = _mm_blend_epi16(state1, tmp, 0xF0);
    const __m128i saved0 = state0, saved1 = state1;
    __m128i w[16];
    // Each pass does four of the 64 rounds. Passes 0 to 3 take the message itself; later ones
    // derive four new schedule words from the sixteen before them.
    for (int i = 0; i < 16; ++i) {
        if (i < 4) {
            w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i)), byteOrder);
        } else {
            __m128i t = _mm_sha256msg1_epu32(w[i - 4], w[i - 3]);
            // The shifted pair supplies the words seven places back: for i = 4, which makes words
            // 16 to 19, it yields words 9 to 12.
            t = _mm_add_epi32(t, _mm_alignr_epi8(w[i - 1], w[i - 2], 4));
            w[i] = _mm_sha256msg2_epu32(t, w[i - 1]);
        }
        __m128i k = _mm_add_epi32(w[i], _mm_loadu_si128(reinterpret_cast<const __m128i*>(&kRoundConstants[4 * i])));
        // Two rounds use the low two words of `k` and return the new ABEF, while the old ABEF
        // becomes the new CDGH. The registers therefore swap roles, and the second call, with the
        // high two words moved down, swaps them back.
        state1 = _mm_sha256rnds2_epu32(state1, state0, k);
        state0 = _mm_sha256rnds2_epu32(state0, state1, _mm_shuffle_epi32(k, 0x0E));
    }
    state0 = _mm_add_epi32(state0, saved0);
    state1 = _mm_add_epi32(state1, saved1);
    tmp = _mm_shuffle_epi32(state0, 0x1B);
    state1 = _mm_shuffle_epi32(state1, 0xB1);
    state0 = _mm_blend_epi16(tmp, state1, 0xF0);
    state1 = _mm_alignr_epi8(state1, tmp, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), state0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), state1);
}

bool hasShaInstructions() {
    // Asked once and kept. Both flags are needed because compressBlock is compiled for both
    // instruction sets.
    static const bool has = __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1");
    return has;
}

void putBigEndian(const std::uint32_t state[8], std::uint8_t* out) {
    for (int i = 0; i < 8; ++i) {
        out[4 * i] = static_cast<std::uint8_t>(state[i] >> 24);
        out[4 * i + 1] = static_cast<std::uint8_t>(state[i] >> 16);
        out[4 * i + 2] = static_cast<std::uint8_t>(state[i] >> 8);
        out[4 * i + 3] = static_cast<std::uint8_t>(state[i]);
    }
}

// Builds the output in 32-byte blocks, each the XOR of a chain of `iterations` HMACs. Only the
// first HMAC of a block goes through Nettle, as the salt may have any length; the later ones hash
// exactly 32 bytes and so fit one fixed block. A count of 0 would behave as 1 here, so the caller
// refuses it beforehand.
void pbkdf2WithShaInstructions(std::string_view password, std::string_view salt, std::uint32_t iterations,
                               std::uint8_t* out, std::size_t length) {
    std::uint8_t key[64] = {};
    // HMAC's key rule: more than 64 bytes are hashed first, and shorter keys are filled with
    // zeros. A 64-byte password is used as it is.
    if (password.size() > sizeof key) {
        const Sha256Digest hashed = sha256(password);
        std::copy(hashed.begin(), hashed.end(), key);
    } else {
        std::copy(password.begin(), password.end(), key);
    }
    std::uint32_t inner[8], outer[8];
    std::uint8_t pad[64];
    std::copy(std::begin(kInitialState), std::end(kInitialState), inner);
    std::copy(std::begin(kInitialState), std::end(kInitialState), outer);
    for (int i = 0; i < 64; ++i) pad[i] = key[i] ^ 0x36;
    // After these two calls `inner` and `outer` have absorbed the key and are only copied from
    // then on, which saves two of the four compressions of each HMAC.
    compressBlock(inner, pad);
    for (int i = 0; i < 64; ++i) pad[i] = key[i] ^ 0x5c;
    compressBlock(outer, pad);

    hmac_sha256_ctx first;
    hmac_sha256_set_key(&first, password.size(), reinterpret_cast<const std::uint8_t*>(password.data()));
    // A 32-byte message after the key's block: 96 bytes, 768 bits.
    std::uint8_t message[64] = {};
    message[32] = 0x80;
    // 768 is 0x0300, so byte 62 holds 0x03 and byte 63 stays 0. Nothing rewrites bytes 32 to 63,
    // and they suit the outer hash as well, which also takes 64 bytes of key pad and 32 of digest.
    message[62] = 0x03;
    // Blocks count from 1. A length of 40 takes 32 bytes from block 1 and 8 from block 2; a length
    // of 0 writes nothing.
    for (std::uint32_t index = 1; length > 0; ++index) {
        const std::uint8_t counter[4] = {static_cast<std::uint8_t>(index >> 24), static_cast<std::uint8_t>(index >> 16),
                                         static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index)};
        hmac_sha256_update(&first, salt.size(), reinterpret_cast<const std::uint8_t*>(salt.data()));
        hmac_sha256_update(&first, sizeof counter, counter);
        std::uint8_t u[32], t[32];
        // Taking the digest also returns `first` to its keyed start, ready for the next block's
        // salt.
        hmac_sha256_digest(&first, sizeof u, u);
        std::copy(std::begin(u), std::end(u), t);
        for (std::uint32_t round = 1; round < iterations; ++round) {
            std::copy(std::begin(u), std::end(u), message);
            std::uint32_t state[8];
            std::copy(inner, inner + 8, state);
            compressBlock(state, message);
            // The inner digest replaces the first half of the message, which then feeds the outer
            // hash.
            putBigEndian(state, message);
            std::copy(outer, outer + 8, state);
            compressBlock(state, message);
            putBigEndian(state, u);
            for (int i = 0; i < 32; ++i) t[i] ^= u[i];
        }
        const std::size_t taken = std::min<std::size_t>(length, sizeof t);
        std::copy(t, t + taken, out);
        out += taken;
        length -= taken;
    }
}

}  // namespace

Bytes pbkdf2HmacSha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                       std::size_t length) {
    if (iterations == 0) throw rtl::EConvertError("PBKDF2 necesita al menos una iteración");
    Bytes out(length);
    // Counted before the path is chosen, so both kinds of processor report the same cost.
    derived += iterations;
    if (hasShaInstructions()) {
        pbkdf2WithShaInstructions(password, salt, iterations, out.data(), length);
        return out;
    }
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()), iterations,
                       salt.size(), reinterpret_cast<const std::uint8_t*>(salt.data()), length, out.data());
    return out;
}

std::uint64_t derivedIterations() { return derived; }

Bytes systemRandomBytes(std::size_t count) {
    Bytes bytes(count);
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal; the loop goes on
    // from `filled` until the buffer is full.
    while (filled < count) {
        ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw rtl::EInOutError(std::string("No se pudo leer la fuente aleatoria del sistema: ") +
                                std::strerror(errno));
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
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

Bytes fromHex(std::string_view hex) {
    // An even length also keeps hex[i + 1] within the text below. Empty text passes and gives no
    // bytes.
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

// The 32-byte key becomes 64 hexadecimal digits. The count is stored beside it so that
// verifyPassword can repeat the same derivation after the default changes.
PasswordHash hashPassword(std::string_view password, const Bytes& salt, std::uint32_t iterations) {
    std::string saltText(salt.begin(), salt.end());
    Bytes key = pbkdf2HmacSha256(password, saltText, iterations, 32);
    return {toHex(salt), iterations, toHex(key)};
}

bool verifyPassword(std::string_view password, const PasswordHash& stored) {
    if (stored.iterations == 0) return false;
    Bytes salt, expected;
    try {
        salt = fromHex(stored.saltHex);
        expected = fromHex(stored.keyHex);
    } catch (const rtl::EConvertError&) {
        return false;
    }
    // With no bytes to compare, the loop below would leave `difference` at 0 and accept every
    // password.
    if (expected.empty()) return false;
    Bytes actual = pbkdf2HmacSha256(password, std::string(salt.begin(), salt.end()),
                                    stored.iterations, expected.size());
    std::uint8_t difference = 0;
    // Gathers the differing bits of every byte with no early exit, which keeps the time
    // independent of the first mismatch.
    for (std::size_t i = 0; i < expected.size(); ++i) difference |= actual[i] ^ expected[i];
    return difference == 0;
}

}  // namespace appserver
