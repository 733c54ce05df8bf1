#include "backend/save/CryptoUtility.h"

#include "backend/settings/BuildSettings.h"
#include "engine/base/Crypto.h"

#include <mutex>

namespace {

constexpr int Iterations = 1000;

// The derivation is slow on purpose, and a user's file is opened again at every login and account switch, so the
// last password's key is kept.
struct LastDerived {
    std::mutex mutex;
    std::string password;
    std::string derived;
};

std::string Derive(std::string_view password) {
    static LastDerived& last = *new LastDerived();
    const std::lock_guard lock(last.mutex);
    if (last.derived.empty() || last.password != password) {
        last.derived =
            Crypto::Pbkdf2Sha1(password, BuildSettings::SaveFileSalt(), Iterations, 2 * Crypto::AesBlockSize);
        last.password = password;
    }
    return last.derived;
}

} // namespace

CryptoUtility::CryptoUtility(std::string_view password) {
    const std::string derived = Derive(password);
    m_keyBytes = derived.substr(0, Crypto::AesBlockSize);
    m_ivBytes = derived.substr(Crypto::AesBlockSize);
}

std::string CryptoUtility::Encrypt(std::string_view bytes) const {
    return Crypto::EncryptAes(m_keyBytes, m_ivBytes, bytes);
}

std::optional<std::string> CryptoUtility::Decrypt(std::string_view bytes, std::size_t offset) const {
    return Crypto::DecryptAes(m_keyBytes, m_ivBytes, bytes.substr(offset));
}
