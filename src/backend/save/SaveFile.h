#pragma once

#include "backend/save/CryptoUtility.h"
#include "engine/base/Json.h"

#include <optional>
#include <string>

// One user's encrypted file. A write goes through a TEMP and an ALT companion, so that wherever it is interrupted the
// next read finds the old text or the new. Beside it lies a copy of the last text that read well, or that the latest
// write replaced, so that a file spoilt later costs no more than what was saved after that copy.
class SaveFile {
public:
    SaveFile(std::string path, const std::string& userId);

    // The table that the file holds. A missing file is created, and reads as an empty object. When the file is missing
    // or cannot be read, the newest companion that can stands in for it, and failing that the kept copy. Nothing when
    // neither the file, a companion nor the kept copy can be read. A read that only looks changes nothing on the disk,
    // and leaves the mending to the next read that may.
    std::optional<Json> ReadAllText(bool onlyLooks = false);
    // Whether the last read found the file spoilt or gone, and took the kept copy in its place.
    bool TookKeptCopy() const { return m_tookKeptCopy; }
    // False when the text did not reach the disk. The companion that a refused write leaves then holds the text, in
    // place of the one that an earlier refused write left.
    bool WriteAllText(const std::string& text);
    // Where a file that could not be read is set aside: the newest as it is numbered 0, the one before it 1, and on.
    // One that is set aside never takes the place of another; past the few that are kept, the oldest gives way.
    std::string AsidePath(int number = 0) const;
    static constexpr int UnreadableCopiesKept = 5;
    // The last text that read well, or that a write replaced: what a spoilt file falls back on.
    std::string KeptPath() const;
    // Why the last read could not read the file, in a few words that say nothing of what it holds.
    const std::string& Fault() const { return m_fault; }

private:
    // The table of a save or a companion that decrypts to a JSON object; else nothing, and the fault says why.
    std::optional<Json> ReadReadable(const std::string& path, std::string& fault) const;
    void DeleteCompanions() const;
    std::optional<Json> RecoverFromCompanion(bool onlyLooks);
    std::optional<Json> RecoverFromKeptCopy(bool onlyLooks);
    void KeepCopyOfFile() const;
    void SetAside() const;
    void EnsureFile() const;

    std::string m_path;
    CryptoUtility m_cryptoUtility;
    // The companion that holds the newest text, when it could not take the file's place.
    std::string m_strandedCompanion;
    // The next write first sets the unreadable file aside, which the read could not.
    bool m_keepsCopy = false;
    // Whether the file holds what read well or was written here, and so may be kept once a write replaces it.
    bool m_fileIsGood = false;
    bool m_tookKeptCopy = false;
    std::string m_fault;
};
