/*
 * Computes HMAC-SHA256 signatures keyed with the client secret; the two differ in how they prepare
 * key and message.
 */
#include "backend/kit/Signatures.h"

#include "backend/settings/BuildSettings.h"
#include "engine/base/Crypto.h"

namespace Skerry::Signatures {

std::string OfEnvironment(std::string_view secret, std::string_view environment) {
    return Crypto::ToBase64Url(Crypto::HmacSha256(secret, environment));
}

std::string OfConfiguration(std::string_view secret, std::string_view document) {
    constexpr std::size_t MinKeyLength = 32;
    std::string key(secret);
    // A secret of 20 characters gets 12 fillers; one of 32 or more stays as it is.
    if (key.size() < MinKeyLength) key.resize(MinKeyLength, BuildSettings::SignatureFiller());

    std::string message = Crypto::ToBase64(document);
    // The signed text is Base64 without padding.
    std::erase(message, '=');
    return Crypto::ToBase64Url(Crypto::HmacSha256(key, message));
}

} // namespace Skerry::Signatures
