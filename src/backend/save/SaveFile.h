#pragma once

#include "backend/save/CryptoUtility.h"

#include <optional>
#include <string>

// One user's encrypted file. A write goes through a TEMP and an ALT companion, so that wherever it is interrupted the
// next read finds the old text or the new.
class SaveFile {
public:
    SaveFile(std::string path, const std::string& userId);

    // A missing file is created, and reads as an empty object. Nothing when the file cannot be read or decrypted.
    std::optional<std::string> ReadAllText() const;
    // False when the text did not reach the disk.
    bool WriteAllText(const std::string& text);
    // The next write first sets a copy of the present file aside, since its content could not be used.
    void KeepCopyBeforeNextWrite() { m_keepsCopy = true; }

private:
    void DeleteCompanions() const;
    void RecoverInterruptedWrite() const;
    void EnsureFile() const;

    std::string m_path;
    CryptoUtility m_cryptoUtility;
    bool m_keepsCopy = false;
};
