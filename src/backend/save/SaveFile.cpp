#include "backend/save/SaveFile.h"

#include "backend/settings/BuildSettings.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"

namespace {

constexpr std::string_view EncryptedMark = "EN";
constexpr const char* TempMark = ".TEMP.";
constexpr const char* AltMark = ".ALT.";
constexpr const char* UnreadableSuffix = ".unreadable";
constexpr const char* EmptyObject = "{}";

// The path of the companion with the earliest time stamp; empty when there is none.
std::string FindCompanion(const std::string& folder, const char* mark) {
    std::string candidate;
    std::optional<std::int64_t> lowest;
    for (const std::string& name : Files::List(folder)) {
        if (!Strings::Contains(name, mark)) continue;
        const std::vector<std::string> parts = Strings::Split(name, ".");
        const std::optional<std::int64_t> stamp = Strings::ParseInt64(parts[parts.size() - 2]);
        if (stamp && lowest && *stamp >= *lowest) continue;
        candidate = Files::Join(folder, name);
        if (stamp) lowest = stamp;
    }
    return candidate;
}

} // namespace

SaveFile::SaveFile(std::string path, const std::string& userId)
    : m_path(std::move(path)), m_cryptoUtility(userId + std::string(BuildSettings::SaveFileSuffix())) {}

std::optional<std::string> SaveFile::ReadAllText() const {
    try {
        if (Files::Exists(m_path)) {
            DeleteCompanions();
        } else {
            RecoverInterruptedWrite();
        }
    } catch (const FileError& error) {
        DEBUG_WARNING("[UserPrefs] Could not tidy the user folder: {0}", error.what());
    }
    if (!Files::Exists(m_path)) {
        EnsureFile();
        return EmptyObject;
    }

    const std::optional<std::string> bytes = Files::TryRead(m_path);
    if (!bytes) return std::nullopt;
    if (bytes->empty()) {
        Debug::LogError("Save file is empty");
        return EmptyObject;
    }
    return bytes->starts_with(EncryptedMark) ? m_cryptoUtility.Decrypt(*bytes, EncryptedMark.size()) : bytes;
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
        if (replaces && m_keepsCopy) Files::Replace(m_path + UnreadableSuffix, Files::Read(m_path));
        m_keepsCopy = false;

        Files::Replace(temp, std::string(EncryptedMark) + m_cryptoUtility.Encrypt(text));
        if (replaces) Files::Move(m_path, alt);
        Files::Move(temp, m_path);
        Files::Delete(alt);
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

void SaveFile::RecoverInterruptedWrite() const {
    const std::string temp = FindCompanion(Files::FolderOf(m_path), TempMark);
    const std::string alt = FindCompanion(Files::FolderOf(m_path), AltMark);
    if (temp.empty() || alt.empty()) return;
    Files::Move(temp, m_path);
    Files::Delete(alt);
}

void SaveFile::EnsureFile() const {
    try {
        Files::Write(m_path, EmptyObject);
    } catch (const FileError& error) {
        Debug::LogError(error.what());
    }
}
