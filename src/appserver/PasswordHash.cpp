#include "appserver/PasswordHash.h"

#include <nettle/hmac.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>
#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "rtl/Exceptions.h"

namespace appserver {
namespace {

thread_local std::uint64_t derived = 0;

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

Bytes pbkdf2HmacSha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                       std::size_t length) {
    if (iterations == 0) throw rtl::EConvertError("PBKDF2 necesita al menos una iteración");
    Bytes out(length);
    derived += iterations;
    pbkdf2_hmac_sha256(password.size(), reinterpret_cast<const std::uint8_t*>(password.data()), iterations,
                       salt.size(), reinterpret_cast<const std::uint8_t*>(salt.data()), length, out.data());
    return out;
}

std::uint64_t derivedIterations() { return derived; }

Bytes systemRandomBytes(std::size_t count) {
    Bytes bytes(count);
    std::size_t filled = 0;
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
    if (expected.empty()) return false;
    Bytes actual = pbkdf2HmacSha256(password, std::string(salt.begin(), salt.end()),
                                    stored.iterations, expected.size());
    std::uint8_t difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) difference |= actual[i] ^ expected[i];
    return difference == 0;
}

}  // namespace appserver
