#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Hashes, ciphers and byte encodings. Digests, keys and cipher texts are raw bytes unless the name says Hex.
// Every function may be called from any thread.
namespace Crypto {

constexpr std::size_t AesBlockSize = 16;

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view message);
std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length);

// AES-128 in CBC mode with PKCS#7 padding. A key or IV that is not 16 bytes throws std::invalid_argument.
std::string EncryptAes(std::string_view key, std::string_view iv, std::string_view plain);
// None when the length or the padding is wrong, as it is for most damaged texts and wrong keys.
std::optional<std::string> DecryptAes(std::string_view key, std::string_view iv, std::string_view cipher);

// Unpredictable bytes for secrets. They do not follow the run's seed.
std::string RandomBytes(std::size_t count);
// Bytes for ids that must differ from device to device but keep nothing secret. Unpredictable too, unless a program
// that plays from a script against a server of its own has fixed them by `SeedIdBytes`, so that its run repeats.
std::string IdBytes(std::size_t count);
void SeedIdBytes(std::uint64_t seed);
// Takes the same time wherever the two differ, for comparing signatures and tokens.
bool SecretsEqual(std::string_view first, std::string_view second);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
// The alphabet with "-" and "_", without padding.
std::string ToBase64Url(std::string_view bytes);
// Reads either alphabet, padded or not. None for any other text.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Crypto
