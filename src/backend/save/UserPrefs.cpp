/*
 * Keeps a table of values in memory for each user id and writes the changed ones to that user's
 * encrypted save file. Values are reached through LoadUserData, which reads the file on first use;
 * a change marks the user's id, and a routine saves the marked ids, waiting longer after each
 * refusal. Init or LeanInit must come first, as they set the users folder and the current id.
 * Without a stored id, Init begins a local user, whose progress a login carries to the account
 * unless that already has a save.
 */
#include "backend/save/UserPrefs.h"

#include "backend/kit/Player.h"
#include "backend/session/SkerryServices.h"
#include "config/build/BuildConfig.h"
#include "core/util/logging/Debug.h"
#include "core/util/routines/Routines.h"
#include "engine/async/Task.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Guarded.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/device/Folders.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace {

constexpr const char* LocalIdPrefix = "Local-";
constexpr const char* LastUserIdKey = "LastUserId";
constexpr const char* LastCustomerIdKey = "LastCustomerId";
constexpr const char* LastVersionKey = "LastVersion";
constexpr const char* RetryCountKey = "CoreManagerLevelRetryCount";
constexpr const char* PlayerNameKey = "PlayerName";
// When the save was written, by the game's clock: how far back a kept copy goes that takes a spoilt save's place.
constexpr const char* SavedAtKey = "SavedAt";
constexpr double FirstRetrySeconds = 2;
constexpr double LastRetrySeconds = 60;

bool IsFolderName(const std::string& id) {
    // The length is given because the third character is a zero byte, at which the view would
    // otherwise end.
    constexpr std::string_view separators("/\\\0", 3);
    return !id.empty() && id != "." && id != ".." && id.find_first_of(separators) == std::string::npos;
}

// Whether a value that is set again is the one that is there, written alike, so that the save need not be written for
// it. Numbers compare by value across kinds, and objects without regard to order, so those are always taken as new.
bool IsStoredAsItStands(const Json* stored, const Json& value) {
    if (!stored || stored->GetKind() != value.GetKind()) return false;
    switch (value.GetKind()) {
        case Json::Kind::Null:
        case Json::Kind::Bool:
        case Json::Kind::Integer:
        case Json::Kind::String: return *stored == value;
        default: return false;
    }
}

} // namespace

DESCRIBE(UserPrefs) {
    FIELDS(TestUsersFolder, DiskErrorGameEvent);
    type.State("CurrentUserId", &UserPrefs::m_currentUserId);
    INJECTS(m_skerryServices);
}

// Parts compare as numbers, so 1.10.0 is above 1.8.0, and a part that is no number counts as 0.
// Only the parts that both have are compared: 1.2 and 1.2.5 give 0.
int UserPrefs::CompareVersionString(const std::string& first, const std::string& second) {
    const std::vector<std::string> firstParts = Strings::Split(first, ".");
    const std::vector<std::string> secondParts = Strings::Split(second, ".");
    for (std::size_t index = 0; index < std::min(firstParts.size(), secondParts.size()); ++index) {
        const int firstNumber = Strings::ParseInt(firstParts[index]).value_or(0);
        const int secondNumber = Strings::ParseInt(secondParts[index]).value_or(0);
        if (firstNumber != secondNumber) return firstNumber > secondNumber ? 1 : -1;
    }
    return 0;
}

bool UserPrefs::IsLocalUserId(const std::string& userId) {
    return userId.starts_with(LocalIdPrefix);
}

void UserPrefs::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    if (m_isInit) return;
    LeanInit();
    // LeanInit has just set this. It is undone before the first load, because LoadUserData passes
    // it to ReadAllText, and a read that only looks mends nothing on the disk.
    m_isLean = false;
    // TryUpdatePrefs writes to the current user's table, so an id must exist by then; with an
    // empty one, Set drops the value.
    if (m_currentUserId.empty()) BeginLocalUser();
    TryUpdatePrefs();
    m_saving = Routines::Run(SaveEveryFrame());
    onInitDone(GetTypeInfo());
}

// Begins no local user, runs no version step and starts no saving routine. It sets m_isInit as
// well, so a later Init returns at once unless Reset comes between.
void UserPrefs::LeanInit() {
    if (m_isInit) return;
    m_isInit = true;
    m_isLean = true;
    LocateUsersFolder();
    const std::string storedId = KeyValueStore::GetString(LastUserIdKey);
    m_lastUserId = m_currentUserId = IsFolderName(storedId) ? storedId : "";
    m_lastRefreshToken = KeyValueStore::GetString("LastRefreshToken");
}

void UserPrefs::Reset() {
    // Must come before the clearing below, which drops the tables and the marks of what is
    // unsaved.
    Save();
    m_saving.Clear();
    m_currentUserId.clear();
    m_lastUserId.clear();
    m_lastRefreshToken.clear();
    m_persistentDataPath.clear();
    m_usersData.clear();
    m_changedUserIds.clear();
    m_pendingAccountId.clear();
    m_isInit = false;
}

void UserPrefs::LocateUsersFolder() {
    m_persistentDataPath = Files::Join(Folders::Persistent(), TestUsersFolder.empty() ? "users" : TestUsersFolder);
}

void UserPrefs::BeginLocalUser() {
    m_currentUserId = LocalIdPrefix + Random::Guid();
    KeyValueStore::SetString(LastUserIdKey, m_currentUserId);
    KeyValueStore::Save();
}

// Each step runs when the last version is below both the current one and the step's own: from
// 1.5.0 to 1.9.0 only the 1.8.0 step runs. A user without a stored version counts as 0.0.0 and
// gets both. The version is stored last, since the steps compare against the old one.
void UserPrefs::TryUpdatePrefs() {
    m_clientPreviousVersion = GetString(LastVersionKey, "0.0.0");
    m_clientCurrentVersion = BuildConfig::BuildVersion();
    const auto predates = [this](const char* version) {
        return HasVersionBeenUpdated() && CompareVersionString(m_clientPreviousVersion, version) < 0;
    };

    if (predates("1.2.0") && GetInt(RetryCountKey) > 0) SetInt(RetryCountKey, GetInt(RetryCountKey) - 1);
    if (predates("1.8.0") && KeyValueStore::HasKey(PlayerNameKey)) {
        if (const std::string name = KeyValueStore::GetString(PlayerNameKey); !name.empty()) {
            SetString(PlayerNameKey, name);
            SetString("HasServerSetPlayerName", name);
        }
        KeyValueStore::DeleteKey(PlayerNameKey);
    }
    SetString(LastVersionKey, m_clientCurrentVersion);
}

// A save that the disk refuses is tried again less and less often, and the values wait in memory meanwhile.
Routine UserPrefs::SaveEveryFrame() {
    // Refusals in a row wait 2, 4, 8, 16, 32 and then 60 seconds, as 64 is over the limit. A save
    // that leaves nothing marked sets the pause back to 2.
    double pause = FirstRetrySeconds;
    while (true) {
        if (!m_changedUserIds.empty()) {
            Guarded("saving the user's prefs", [this] { Save(); });
            if (!m_changedUserIds.empty()) {
                co_await RealSeconds(pause);
                pause = std::min(pause * 2, LastRetrySeconds);
                continue;
            }
            pause = FirstRetrySeconds;
        }
        co_await EndOfFrame();
    }
}

std::string UserPrefs::GetUserDataPath(const std::string& userId) const {
    return Files::Join(m_persistentDataPath, userId);
}

std::string UserPrefs::PrefsFilePath() const {
    return Files::Join(UserDataPath(), PrefsFileName);
}

int UserPrefs::CountNonLocalUsers() const {
    const std::vector<std::string> users = Files::ListFolders(m_persistentDataPath);
    return static_cast<int>(std::ranges::count_if(users, [](const auto& id) { return !id.starts_with("Local"); }));
}

bool UserPrefs::HasVersionBeenUpdated() const {
    return m_isInit && CompareVersionString(m_clientPreviousVersion, m_clientCurrentVersion) < 0;
}

// The fallback is static so that the reference outlives the call. Don't hold the result across a
// Set or an account switch, which may replace what it refers to.
const Json& UserPrefs::Get(const std::string& key) {
    static const Json absent;
    const User* user = LoadUserData(m_currentUserId);
    return user ? user->table.Get(key) : absent;
}

// The typed setters all end here. It only marks the current user; the disk is touched later, in
// Save. A value equal to the stored one may leave no mark, which spares a write.
void UserPrefs::Set(const std::string& key, Json value) {
    User* user = LoadUserData(m_currentUserId);
    if (!user || IsStoredAsItStands(user->table.Find(key), value)) return;
    user->table.Set(key, std::move(value));
    m_changedUserIds.insert(m_currentUserId);
}

std::string UserPrefs::GetString(const std::string& key, const std::string& fallback) {
    return Get(key).StringOr(fallback);
}

bool UserPrefs::HasString(const std::string& key) {
    const User* user = LoadUserData(m_currentUserId);
    return user && user->table.Has(key);
}

void UserPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

int UserPrefs::GetInt(const std::string& key, int fallback) {
    return Get(key).IntOr(fallback);
}

void UserPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}

// A number stored as text is accepted too: "123" reads as 123, and text that does not parse gives
// the fallback.
std::int64_t UserPrefs::GetLong(const std::string& key, std::int64_t fallback) {
    const Json& value = Get(key);
    return value.IsString() ? Strings::ParseInt64(value.AsString()).value_or(fallback) : value.Int64Or(fallback);
}

void UserPrefs::SetLong(const std::string& key, std::int64_t value) {
    Set(key, value);
}

void UserPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

float UserPrefs::GetFloat(const std::string& key, float fallback) {
    const Json& value = Get(key);
    return value.IsString() ? Strings::ParseFloat(value.AsString()).value_or(fallback) : value.FloatOr(fallback);
}

void UserPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// Only a stored 1 is true; a 2 would read as false.
bool UserPrefs::GetBool(const std::string& key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void UserPrefs::DeleteKey(const std::string& key) {
    User* user = LoadUserData(m_currentUserId);
    if (!user || !user->table.Remove(key)) return;
    m_changedUserIds.insert(m_currentUserId);
}

void UserPrefs::LogDeserializationError(const std::string& context, const JsonError& error, const std::string& text) {
    Debug::LogError("Deserialization error in " + context + ", error: " + error.what() + ", json: " + text);
}

// Empty text comes only from an empty id. A save that could not be read gives the dump of an empty
// object.
std::string UserPrefs::GetUserDataAsJson(const std::string& userId) {
    const User* user = LoadUserData(userId);
    return user ? user->table.Dump(2) : "";
}

// The id also goes into the file's key, so a save cannot be read under another id by moving it; it
// has to be written anew.
SaveFile UserPrefs::FileOf(const std::string& userId) const {
    return {Files::Join(GetUserDataPath(userId), PrefsFileName), userId};
}

// Null only for an empty id. An unreadable save gives an empty table, which is cached like any
// other, so the file is not read again and its fault is logged once. The pointer leads into
// m_usersData and ends with the entry.
UserPrefs::User* UserPrefs::LoadUserData(const std::string& userId) {
    if (userId.empty()) {
        Debug::LogError("User ID was empty!");
        return nullptr;
    }
    if (const auto cached = m_usersData.find(userId); cached != m_usersData.end()) return &cached->second;

    User user{FileOf(userId), Json::Object()};
    // What the file holds stays out of the log.
    std::optional<Json> table = user.file.ReadAllText(m_isLean);
    // A companion that stood in for the file passes without a log entry; only the kept copy or a
    // total failure is reported.
    if (!table || user.file.TookKeptCopy()) {
        const std::string aside = user.file.AsidePath();
        Debug::LogError("[UserPrefs] " + user.file.Fault() +
                        (Files::Exists(aside) ? "; it is kept as " + Files::NameOf(aside) : std::string()) +
                        (table ? "; the last good copy takes its place" : ""));
        if (userId == m_currentUserId) {
            m_unreadableSave = {.tookKeptCopy = table.has_value(),
                                .keptCopySavedAt = table ? table->Get(SavedAtKey).Int64Or(0) : 0};
        }
    }
    if (table) user.table = std::move(*table);
    return &m_usersData.emplace(userId, std::move(user)).first->second;
}

bool UserPrefs::SaveUserData(const std::string& userId) {
    const auto user = m_usersData.find(userId);
    // A user that was never loaded has nothing to write, and true lets Save drop its mark.
    if (user == m_usersData.end()) return true;
    // Set directly on the table: UserPrefs::Set would write to the current user, who may be
    // another, and would insert into m_changedUserIds while Save is walking it.
    user->second.table.Set(SavedAtKey, Time::UtcMilliseconds());
    return user->second.file.WriteAllText(user->second.table.Dump(2));
}

void UserPrefs::Save() {
    if (!m_currentUserId.empty()) OnBeforeSave();
    // Passed as a copy, because SwitchToAccount clears m_pendingAccountId while still using its
    // argument.
    if (!m_pendingAccountId.empty()) SwitchToAccount(std::string(m_pendingAccountId));
    // An id stays marked when its write fails. The local user stays marked even after a good write
    // while a carry-over is pending, so that SaveEveryFrame comes back to it.
    std::erase_if(m_changedUserIds, [this](const std::string& userId) {
        return SaveUserData(userId) && !(userId == m_currentUserId && !m_pendingAccountId.empty());
    });
    // Once in a run is enough: the player can do nothing about it that a second telling would help with.
    if (!m_changedUserIds.empty() && !std::exchange(m_toldOfRefusedSave, true) && DiskErrorGameEvent) {
        DiskErrorGameEvent->Raise(this);
    }
}

void UserPrefs::OnSkerryLogin() {
    if (!SwitchToAccount(m_skerryServices->GetAccountId())) return;

    const std::string customer = m_skerryServices->Session()->GetCurrentPlayer()->CustomerId();
    const std::string lastCustomer = KeyValueStore::GetString(LastCustomerIdKey);
    if (!lastCustomer.empty() && lastCustomer != customer) KeyValueStore::SetString("PreviousCustomerId", lastCustomer);
    KeyValueStore::SetString(LastCustomerIdKey, customer);
    KeyValueStore::Save();
    // Counted after the switch, so it lands in the account's table, or in the local one when the
    // carry-over is still pending and takes it along later.
    SetInt(SkerryServices::KeySkerrySessionCount, GetInt(SkerryServices::KeySkerrySessionCount) + 1);
}

// False only for an id that cannot name a folder; a carry-over that has to wait still gives true.
// An account with a save of its own wins: the local progress is not merged, and its folder stays.
bool UserPrefs::SwitchToAccount(const std::string& accountId) {
    if (!IsFolderName(accountId)) return false;
    m_pendingAccountId.clear();
    // A companion of an interrupted write counts as a save, unless the local progress is still on the disk: then it
    // is what a carry-over that did not finish left, and the local save is as new as it or newer.
    const bool localSaved = IsLocalUserId(m_currentUserId) && Files::Exists(PrefsFilePath());
    const bool hasSave = std::ranges::any_of(Files::List(GetUserDataPath(accountId)), [localSaved](const auto& name) {
        return name == PrefsFileName || (!localSaved && name.starts_with("prefs."));
    });
    if (IsLocalUserId(m_currentUserId) && !hasSave && !CarryLocalUserOver(accountId)) {
        // The local user stays current, so that the progress is read again at the next start, until its copy has
        // reached the account's folder. It counts as unsaved till then, so that it is tried again as a refused save.
        m_pendingAccountId = accountId;
        m_changedUserIds.insert(m_currentUserId);
        return true;
    }
    m_currentUserId = accountId;
    KeyValueStore::SetString(LastUserIdKey, accountId);
    return true;
}

// The local folder goes last, so that the progress is on the disk under one of the two ids at every moment. False
// when the account's copy could not be written.
bool UserPrefs::CarryLocalUserOver(const std::string& accountId) {
    const std::string localFolder = UserDataPath();
    User copy{FileOf(accountId), LoadUserData(m_currentUserId)->table};
    // Nothing in memory changes before this write succeeds, so a failure leaves the local user as
    // it was.
    if (!copy.file.WriteAllText(copy.table.Dump(2))) return false;

    m_usersData.insert_or_assign(accountId, std::move(copy));
    m_changedUserIds.erase(accountId);
    m_usersData.erase(m_currentUserId);
    m_changedUserIds.erase(m_currentUserId);
    try {
        for (const std::string& file : Files::ListRecursively(localFolder)) {
            // The account's folder already has this file, written above under its own key; moving
            // the local one would replace it with one that the account cannot decrypt.
            if (file == PrefsFileName) continue;
            Files::Move(Files::Join(localFolder, file), Files::Join(GetUserDataPath(accountId), file));
        }
        KeyValueStore::SetString(LastUserIdKey, accountId);
        // The folder goes only once the new id is stored; otherwise the next start could still
        // look for the local user there.
        if (KeyValueStore::Save()) Files::DeleteFolder(localFolder);
    } catch (const FileError& error) {
        Debug::LogError(error.what());
    }
    return true;
}

// Begins no new user, unlike DeleteAll: until another id is set, reads give fallbacks and writes
// are dropped.
void UserPrefs::DeleteCurrentUser() {
    if (!m_isInit || m_currentUserId.empty()) return;
    LocateUsersFolder();
    Files::DeleteFolder(UserDataPath());
    m_usersData.erase(m_currentUserId);
    m_changedUserIds.erase(m_currentUserId);
    m_currentUserId.clear();
    m_pendingAccountId.clear();
    m_lastRefreshToken.clear();
}

void UserPrefs::DeleteAll() {
    // There is no check for m_isInit here, so the path may still be empty and has to be worked out
    // before the delete. Ids still marked as changed drop out at the next Save, which finds no
    // table for them.
    LocateUsersFolder();
    Files::DeleteFolder(m_persistentDataPath);
    m_usersData.clear();
    m_pendingAccountId.clear();
    BeginLocalUser();
}
