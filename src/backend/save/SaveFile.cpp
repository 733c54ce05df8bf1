#include "backend/save/SaveFile.h"

#include "backend/settings/BuildSettings.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"

namespace {

constexpr std::string_view EncryptedMark = "EN";
constexpr const char* TempMark = ".TEMP.";
constexpr const char* AltMark = ".ALT.";
constexpr const char* UnreadableSuffix = ".unreadable";
constexpr const char* KeptSuffix = ".kept";

// The companions of a write, the newest first. A write's TEMP is newer than its ALT; a name without a readable time
// stamp counts as the oldest.
std::vector<std::string> CompanionsNewestFirst(const std::string& folder) {
    std::vector<std::tuple<std::int64_t, bool, std::string>> companions;
    for (const std::string& name : Files::List(folder)) {
        const bool isTemp = Strings::Contains(name, TempMark);
        if (!isTemp && !Strings::Contains(name, AltMark)) continue;
        const std::vector<std::string> parts = Strings::Split(name, ".");
        const std::int64_t stamp = Strings::ParseInt64(parts[parts.size() - 2]).value_or(-1);
        companions.emplace_back(stamp, isTemp, Files::Join(folder, name));
    }
    std::ranges::sort(companions, std::greater());
    std::vector<std::string> paths;
    for (auto& companion : companions) {
        paths.push_back(std::move(std::get<2>(companion)));
    }
    return paths;
}

void DeleteQuietly(const std::string& path) {
    try {
        Files::Delete(path);
    } catch (const FileError& error) {
        DEBUG_WARNING("[UserPrefs] Could not delete {0}: {1}", Files::NameOf(path), error.what());
    }
}

} // namespace

SaveFile::SaveFile(std::string path, const std::string& userId)
    : m_path(std::move(path)), m_cryptoUtility(userId + std::string(BuildSettings::SaveFileSuffix())) {}

std::optional<Json> SaveFile::ReadAllText(bool onlyLooks) {
    const bool exists = Files::Exists(m_path);
    m_fault = exists ? "" : "The save file is missing, and no companion of its last write could be read";
    m_tookKeptCopy = false;
    m_fileIsGood = false;
    if (std::optional<Json> table = exists ? ReadReadable(m_path, m_fault) : std::nullopt) {
        m_fileIsGood = true;
        if (onlyLooks) return table;
        try {
            DeleteCompanions();
            KeepCopyOfFile();
        } catch (const FileError& error) {
            DEBUG_WARNING("[UserPrefs] Could not tidy the user folder: {0}", error.what());
        }
        return table;
    }
    if (exists && !onlyLooks) {
        try {
            SetAside();
        } catch (const FileError& error) {
            DEBUG_WARNING("[UserPrefs] Could not set the unreadable save aside: {0}", error.what());
            m_keepsCopy = true;
        }
    }
    if (std::optional<Json> table = RecoverFromCompanion(onlyLooks)) return table;
    if (std::optional<Json> table = RecoverFromKeptCopy(onlyLooks)) return table;
    // Companions that could not be read stay, in case they can be put right by hand.
    if (exists || !CompanionsNewestFirst(Files::FolderOf(m_path)).empty()) return std::nullopt;
    if (onlyLooks) return Json::Object();
    EnsureFile();
    return Json::Object();
}

std::string SaveFile::AsidePath(int number) const {
    return m_path + UnreadableSuffix + (number > 0 ? "." + std::to_string(number) : std::string());
}

std::string SaveFile::KeptPath() const {
    return m_path + KeptSuffix;
}

std::optional<Json> SaveFile::ReadReadable(const std::string& path, std::string& fault) const {
    const std::optional<std::string> bytes = Files::TryRead(path);
    if (!bytes) {
        fault = "The save file could not be opened";
        return std::nullopt;
    }
    if (bytes->empty()) {
        fault = "Save file is empty";
        return std::nullopt;
    }
    const std::optional<std::string> text =
        bytes->starts_with(EncryptedMark) ? m_cryptoUtility.Decrypt(*bytes, EncryptedMark.size()) : bytes;
    if (!text) {
        fault = "The save file could not be decrypted";
        return std::nullopt;
    }
    std::optional<Json> table = Json::TryParse(*text);
    if (!table || !table->IsObject()) {
        // The file's name stands where its text would: what a save holds never goes to the log.
        fault = "Corrupt json file: " + Files::NameOf(path);
        return std::nullopt;
    }
    return table;
}

// The newest companion that can be read takes the file's place. When it cannot, it is read where it lies, and stays
// until a write has put its text in place.
std::optional<Json> SaveFile::RecoverFromCompanion(bool onlyLooks) {
    std::vector<std::string> companions;
    try {
        companions = CompanionsNewestFirst(Files::FolderOf(m_path));
    } catch (const FileError& error) {
        DEBUG_WARNING("[UserPrefs] Could not look for an interrupted write: {0}", error.what());
    }
    for (const std::string& companion : companions) {
        std::string fault;
        std::optional<Json> table = ReadReadable(companion, fault);
        if (!table) continue;
        if (onlyLooks) return table;
        try {
            Files::Move(companion, m_path);
            m_fileIsGood = true;
            DeleteCompanions();
        } catch (const FileError& error) {
            DEBUG_WARNING("[UserPrefs] Could not put an interrupted write in place: {0}", error.what());
            if (!Files::Exists(m_path)) m_strandedCompanion = companion;
        }
        return table;
    }
    return std::nullopt;
}

// The kept copy takes the file's place, where it can; where it cannot, it is read where it lies, and the next write
// puts its text in place.
std::optional<Json> SaveFile::RecoverFromKeptCopy(bool onlyLooks) {
    std::string fault;
    std::optional<Json> table = Files::Exists(KeptPath()) ? ReadReadable(KeptPath(), fault) : std::nullopt;
    if (!table) return std::nullopt;
    m_tookKeptCopy = true;
    if (onlyLooks) return table;
    try {
        Files::Replace(m_path, Files::Read(KeptPath()));
        m_fileIsGood = true;
    } catch (const FileError& error) {
        DEBUG_WARNING("[UserPrefs] Could not put the kept copy in place: {0}", error.what());
    }
    return table;
}

// Once a read has found the file good, so that the copy is no older than what the player last saw.
void SaveFile::KeepCopyOfFile() const {
    const std::string bytes = Files::Read(m_path);
    if (Files::TryRead(KeptPath()) != bytes) Files::Replace(KeptPath(), bytes);
}

// The same file set aside twice over is kept once.
void SaveFile::SetAside() const {
    const std::string bytes = Files::Read(m_path);
    if (Files::TryRead(AsidePath()) == bytes) return;
    for (int number = UnreadableCopiesKept - 1; number > 0; --number) {
        if (Files::Exists(AsidePath(number - 1))) Files::Move(AsidePath(number - 1), AsidePath(number));
    }
    Files::Replace(AsidePath(), bytes);
}

bool SaveFile::WriteAllText(const std::string& text) {
    if (text.empty()) {
        Debug::LogError("[UserPrefs] WriteAllText - EMPTY CONTENT! THIS SHOULD NOT HAPPEN! REPORT TO DEVS!");
        return false;
    }
    const std::string ending = std::to_string(Time::UtcMilliseconds() / 1000) + ".txt";
    const std::string temp = m_path + TempMark + ending;
    const std::string alt = m_path + AltMark + ending;
    try {
        const bool replaces = Files::Exists(m_path);
        if (replaces && m_keepsCopy) SetAside();
        m_keepsCopy = false;

        Files::Replace(temp, std::string(EncryptedMark) + m_cryptoUtility.Encrypt(text));
        // The new companion holds everything that the one that an earlier refused write left did.
        if (const std::string earlier = std::exchange(m_strandedCompanion, temp); !earlier.empty() && earlier != temp) {
            DeleteQuietly(earlier);
        }
        if (replaces) Files::Move(m_path, alt);
        Files::Move(temp, m_path);
        m_strandedCompanion.clear();
        // What the write replaced is kept when it was good; else it goes, and the kept copy stays as it was.
        if (replaces && std::exchange(m_fileIsGood, true)) {
            Files::Move(alt, KeptPath());
        } else {
            m_fileIsGood = true;
            Files::Delete(alt);
        }
        return true;
    } catch (const FileError& error) {
        Debug::LogError(std::string("[UserPrefs] Tried to save user data but it wasn't found.\n") + error.what());
        return false;
    }
}

void SaveFile::DeleteCompanions() const {
    const std::string folder = Files::FolderOf(m_path);
    for (const std::string& name : Files::List(folder)) {
        if (Strings::Contains(name, TempMark) || Strings::Contains(name, AltMark)) {
            Files::Delete(Files::Join(folder, name));
        }
    }
}

void SaveFile::EnsureFile() const {
    try {
        Files::Write(m_path, Json::Object().Dump());
    } catch (const FileError& error) {
        Debug::LogError(error.what());
    }
}
