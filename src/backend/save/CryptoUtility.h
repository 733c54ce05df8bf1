#pragma once

#include <optional>
#include <string>
#include <string_view>

// The save file's cipher: AES-128 with a key and an IV that are both derived from a password.
class CryptoUtility {
public:
    explicit CryptoUtility(std::string_view password);

    std::string Encrypt(std::string_view bytes) const;
    // From the offset to the end. Nothing for damaged bytes or another password's.
    std::optional<std::string> Decrypt(std::string_view bytes, std::size_t offset = 0) const;

private:
    std::string m_keyBytes;
    std::string m_ivBytes;
};
