#include "backend/save/CryptoUtility.h"

#include "backend/settings/BuildSettings.h"
#include "engine/base/Crypto.h"

namespace {
constexpr int Iterations = 1000;
}

CryptoUtility::CryptoUtility(std::string_view password) {
    const std::string derived =
        Crypto::Pbkdf2Sha1(password, BuildSettings::SaveFileSalt(), Iterations, 2 * Crypto::AesBlockSize);
    m_keyBytes = derived.substr(0, Crypto::AesBlockSize);
    m_ivBytes = derived.substr(Crypto::AesBlockSize);
}

std::string CryptoUtility::Encrypt(std::string_view bytes) const {
    return Crypto::EncryptAes(m_keyBytes, m_ivBytes, bytes);
}

std::optional<std::string> CryptoUtility::Decrypt(std::string_view bytes, std::size_t offset) const {
    return Crypto::DecryptAes(m_keyBytes, m_ivBytes, bytes.substr(offset));
}
