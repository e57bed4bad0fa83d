#pragma once
// Password hashing for the sign-on: SHA-256, HMAC-SHA-256 and PBKDF2-HMAC-SHA-256 through
// Nettle. Passwords are never stored or logged in clear: the users' table keeps
// a random salt, the iteration count of its hash and the derived key.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace appserver {

using Bytes = std::vector<std::uint8_t>;
using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view data);
Sha256Digest hmacSha256(std::string_view key, std::string_view message);
// Derives `length` bytes from the password and salt; `iterations` must be at least 1.
Bytes pbkdf2HmacSha256(std::string_view password, std::string_view salt, std::uint32_t iterations,
                       std::size_t length);

// The PBKDF2 iterations that the calling thread has computed so far: what a sign-on costs
// shows here.
std::uint64_t derivedIterations();

std::string toHex(const std::uint8_t* data, std::size_t size);
template <class Container>
std::string toHex(const Container& bytes) {
    return toHex(bytes.data(), bytes.size());
}
// Raises rtl::EConvertError for text that is not an even number of hexadecimal digits.
Bytes fromHex(std::string_view hex);

// A stored password: salt and derived key as lower-case hexadecimal text.
struct PasswordHash {
    std::string saltHex;
    std::uint32_t iterations = 0;
    std::string keyHex;
};

// The iteration count that new hashes get and that older ones are raised to at the next
// successful sign-on (the server setting ITERACIONES_CLAVE may choose another).
inline constexpr std::uint32_t kDefaultHashIterations = 600000;
inline constexpr std::size_t kSaltSize = 16;

// Bytes from the system's random source (getrandom); raises rtl::EInOutError when it fails.
Bytes systemRandomBytes(std::size_t count);

// The salt is given by the caller, who decides where randomness comes from.
PasswordHash hashPassword(std::string_view password, const Bytes& salt,
                          std::uint32_t iterations = kDefaultHashIterations);
// Compares in time independent of where the keys differ; a malformed record never matches.
bool verifyPassword(std::string_view password, const PasswordHash& stored);

}  // namespace appserver
