#pragma once

#include "backend/save/CryptoUtility.h"
#include "engine/base/Json.h"

#include <optional>
#include <string>

// One user's encrypted file. A write goes through a TEMP and an ALT companion, so that wherever it is interrupted the
// next read finds the old text or the new.
class SaveFile {
public:
    SaveFile(std::string path, const std::string& userId);

    // The table that the file holds. A missing file is created, and reads as an empty object. When the file is missing
    // or cannot be read, the newest companion that can stands in for it. Nothing when neither the file nor a companion
    // can be read.
    std::optional<Json> Read();
    // False when the text did not reach the disk. The companion that a refused write leaves then holds the text, in
    // place of the one that an earlier refused write left.
    bool WriteAllText(const std::string& text);
    // Where a file that could not be read is set aside.
    std::string AsidePath() const;
    // Why the last read could not read the file, in a few words that say nothing of what it holds.
    const std::string& Fault() const { return m_fault; }

private:
    // The table of a save or a companion that decrypts to a JSON object; else nothing, and the fault says why.
    std::optional<Json> ReadReadable(const std::string& path, std::string& fault) const;
    void DeleteCompanions() const;
    std::optional<Json> RecoverFromCompanion();
    void SetAside() const;
    void EnsureFile() const;

    std::string m_path;
    CryptoUtility m_cryptoUtility;
    // The companion that holds the newest text, when it could not take the file's place.
    std::string m_strandedCompanion;
    // The next write first sets the unreadable file aside, which the read could not.
    bool m_keepsCopy = false;
    std::string m_fault;
};
