/*
 * Wraps OpenSSL's hashes, HMAC, key derivation, AES and random bytes in functions on byte strings,
 * and adds hex and Base64. A failing OpenSSL call throws through Require, but DecryptAes and
 * FromBase64 answer nullopt for input they can't read. IdBytes draws random bytes until
 * SeedIdBytes is called, and from then on a repeatable sequence; the two share their state under
 * one mutex.
 */
#include "engine/base/Crypto.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace {

enum class Direction { Decrypt, Encrypt };

// OpenSSL takes a null pointer to mean "no key", so an empty view must still point somewhere.
const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as int, so the bytes must number no more than an int can hold.
int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* operation) {
    if (!succeeded) throw std::runtime_error(std::string(operation) + " failed");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    // The kind decides the size: 16 bytes for MD5 and 32 for SHA-256.
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1, "Hashing");
    return digest;
}

std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view iv,
                                  std::string_view input) {
    // OpenSSL reads 16 bytes from each pointer without knowing the length, so it is checked here.
    if (key.size() != Crypto::AesBlockSize || iv.size() != Crypto::AesBlockSize)
        throw std::invalid_argument("An AES key and IV must be 16 bytes each");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block more is enough: 20 bytes encrypt to 32, and so do
    // 16.
    std::string output(input.size() + Crypto::AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    const int encrypts = direction == Direction::Encrypt ? 1 : 0;
    // The steps must run in this order, and the first failure skips the rest. The last one writes
    // the padding after the body, or on decryption checks and removes it. It fails if the padding
    // is wrong or the input is not whole blocks.
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), encrypts) != 1 ||
        EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1)
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

// The parameter is unsigned because isalnum is undefined for negative values.
bool IsBase64Digit(unsigned char character) {
    return std::isalnum(character) || character == '+' || character == '/';
}

} // namespace

std::string Crypto::Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Crypto::Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Crypto::Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

std::string Crypto::Sha256Hex(std::string_view bytes) {
    return ToHex(Sha256(bytes));
}

std::string Crypto::HmacSha256(std::string_view key, std::string_view message) {
    std::string mac(EVP_MD_get_size(EVP_sha256()), '\0');
    // HMAC answers a null pointer on failure, which Require takes as false.
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(message), message.size(), Out(mac), nullptr), "HMAC");
    return mac;
}

std::string Crypto::Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    // The string's size tells OpenSSL how many bytes to derive.
    std::string derived(length, '\0');
    const int result = PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                                              Length(derived), Out(derived));
    Require(result == 1, "Key derivation");
    return derived;
}

std::string Crypto::EncryptAes(std::string_view key, std::string_view iv, std::string_view plain) {
    std::optional<std::string> cipher = RunAes(Direction::Encrypt, key, iv, plain);
    // Unlike decryption, a failure here is not put down to the input, so it throws.
    Require(cipher.has_value(), "Encryption");
    return std::move(*cipher);
}

std::optional<std::string> Crypto::DecryptAes(std::string_view key, std::string_view iv, std::string_view cipher) {
    return RunAes(Direction::Decrypt, key, iv, cipher);
}

std::string Crypto::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "Drawing random bytes");
    return bytes;
}

namespace {

// Guards the seed and the counter together.
std::mutex s_idMutex;
std::optional<std::uint64_t> s_idSeed;
std::uint64_t s_idsDrawn = 0;

} // namespace

std::string Crypto::IdBytes(std::size_t count) {
    const std::scoped_lock lock(s_idMutex);
    if (!s_idSeed) return RandomBytes(count);
    std::string bytes;
    for (int block = 0; bytes.size() < count; ++block) {
        // Each block hashes a text such as "5/0/1", for seed 5, first call, second block. The
        // slashes keep seed 1 with call 23 apart from seed 12 with call 3. A block gives 32 bytes,
        // so 40 bytes take two.
        bytes += Sha256(std::to_string(*s_idSeed) + "/" + std::to_string(s_idsDrawn) + "/" + std::to_string(block));
    }
    // Counts calls, not bytes, so the next call starts on fresh blocks whatever its length.
    ++s_idsDrawn;
    bytes.resize(count);
    return bytes;
}

void Crypto::SeedIdBytes(std::uint64_t seed) {
    const std::scoped_lock lock(s_idMutex);
    s_idSeed = seed;
    // Starting over makes the same seed give the same sequence again.
    s_idsDrawn = 0;
}

bool Crypto::SecretsEqual(std::string_view first, std::string_view second) {
    // CRYPTO_memcmp takes as long wherever the first difference lies, so its time doesn't tell how
    // much matched. It needs equal sizes, hence the check before it.
    return first.size() == second.size() && CRYPTO_memcmp(In(first), In(second), first.size()) == 0;
}

std::string Crypto::ToHex(std::string_view bytes) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        // The high half comes first: 0xAF gives "af".
        text += Digits[byte / 16];
        text += Digits[byte % 16];
    }
    return text;
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the null that OpenSSL appends. 4
    // bytes need 8 + 1; the returned length leaves out the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string Crypto::ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> Crypto::FromBase64(std::string_view text) {
    // Text without any digit gives an empty string here, because npos + 1 is 0.
    std::string digits(text.substr(0, text.find_last_not_of('=') + 1));
    std::ranges::replace(digits, '-', '+');
    std::ranges::replace(digits, '_', '/');
    // Two digits left over need 2 signs and three need 1. One left over gives 3, which is refused,
    // as 6 bits can't make a byte.
    const std::size_t padding = (4 - digits.size() % 4) % 4;
    // Padding may be missing, as from ToBase64Url, but there may not be more than fits.
    if (padding == 3 || text.size() - digits.size() > padding || !std::ranges::all_of(digits, IsBase64Digit))
        return std::nullopt;

    digits.append(padding, '=');
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), Length(digits)) < 0) return std::nullopt;
    // OpenSSL decodes padding as zero bytes and counts them, so they are cut off here: "QQ=="
    // gives 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
