#pragma once

#include "backend/save/SaveFile.h"
#include "core/events/assets/GameEvent.h"
#include "core/services/IInitializable.h"
#include "core/services/IUserPrefs.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Serialize.h"

#include <map>
#include <set>

class SkerryServices;

// The store of everything that is kept for a player: a table for each user id, in an encrypted file in that user's
// folder. It runs under a local id until the first login, which carries the table over to the account. Neither reading
// nor writing ever fails to the caller; a write that failed is tried again.
class UserPrefs : public DisposableDataAsset, public IUserPrefs, public IInitializable {
    DESCRIBED(UserPrefs, DisposableDataAsset)

public:
    static constexpr const char* PrefsFileName = "prefs.json";

    // 1, 0 or -1, over the parts that both have: "1.2" equals "1.2.0".
    static int CompareVersionString(const std::string& first, const std::string& second);
    static bool IsLocalUserId(const std::string& userId);

    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    // Enough to read the last user's values before the game has started. Creates no user, and changes nothing on the
    // disk: a spoilt save is mended, and the player told, by the store that the game starts with.
    void LeanInit();
    void BeforeReset() override {}
    void Reset() override;

    std::string CurrentUserId() const override { return m_currentUserId; }
    // Empty on a device's first start.
    std::string LastUserId() const override { return m_lastUserId; }
    const std::string& LastRefreshToken() const { return m_lastRefreshToken; }
    std::string UserDataPath() const override { return GetUserDataPath(m_currentUserId); }
    std::string GetUserDataPath(const std::string& userId) const;
    std::string PrefsFilePath() const;
    int CountNonLocalUsers() const;

    const std::string& ClientPreviousVersion() const { return m_clientPreviousVersion; }
    const std::string& ClientCurrentVersion() const { return m_clientCurrentVersion; }
    bool HasVersionBeenUpdated() const;
    // Every save file is written encrypted.
    static constexpr bool IsEncryptionEnabled() { return true; }

    // A value of another kind reads as the fallback.
    std::string GetString(const std::string& key, const std::string& fallback = {}) override;
    bool HasString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int fallback = 0) override;
    void SetInt(const std::string& key, int value) override;
    std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    void SetFloat(const std::string& key, float value) override;
    float GetFloat(const std::string& key, float fallback = 0) override;
    void SetBool(const std::string& key, bool value) override;
    bool GetBool(const std::string& key, bool fallback = false) override;
    void DeleteKey(const std::string& key) override;

    // The key's text, read as JSON. Nothing when it is absent or unreadable.
    template <class T>
    std::optional<T> Deserialize(const std::string& context, const std::string& key) {
        if (!HasString(key)) return std::nullopt;
        try {
            return FromJsonText<T>(GetString(key));
        } catch (const JsonError& error) {
            LogDeserializationError(context, error, GetString(key));
            return std::nullopt;
        }
    }
    std::string GetUserDataAsJson(const std::string& userId);

    void Save() override;
    void OnSkerryLogin() override;
    // The part of a login that concerns the files. False, and nothing happens, for an id that cannot name a folder.
    bool SwitchToAccount(const std::string& accountId);
    void DeleteAll() override;
    void DeleteCurrentUser() override;
    void ClearCache() { m_usersData.clear(); }

    // Owners of values that change often write their last ones here.
    Signal<> OnBeforeSave;
    // Replaces the name of the users folder.
    std::string TestUsersFolder;
    // Raised at the first save in a run that the disk refuses.
    Ref<GameEvent> DiskErrorGameEvent;
    // A save of the current user's that could not be read, and was set aside.
    struct UnreadableSave {
        // Whether the last good copy took its place, and when that copy was saved by the game's clock (0 when it does
        // not say).
        bool tookKeptCopy = false;
        std::int64_t keptCopySavedAt = 0;
    };
    // The current user's save that could not be read since the game started, until it is taken: once the player has
    // been told. A reset keeps it, since the next read finds the file that replaced the unreadable one.
    const std::optional<UnreadableSave>& UnreadableSaveToTell() const { return m_unreadableSave; }
    std::optional<UnreadableSave> TakeUnreadableSave() { return std::exchange(m_unreadableSave, std::nullopt); }

private:
    struct User {
        SaveFile file;
        Json table;
    };

    static void LogDeserializationError(const std::string& context, const JsonError& error, const std::string& text);

    void OnDisable() override { Reset(); }
    void LocateUsersFolder();
    void BeginLocalUser();
    void TryUpdatePrefs();
    Routine SaveEveryFrame();

    SaveFile FileOf(const std::string& userId) const;
    // Null for the empty id.
    User* LoadUserData(const std::string& userId);
    bool SaveUserData(const std::string& userId);
    bool CarryLocalUserOver(const std::string& accountId);
    const Json& Get(const std::string& key);
    void Set(const std::string& key, Json value);

    Inject<SkerryServices> m_skerryServices;
    std::string m_persistentDataPath;
    std::string m_currentUserId;
    std::string m_lastUserId;
    std::string m_lastRefreshToken;
    std::string m_clientPreviousVersion;
    std::string m_clientCurrentVersion;
    std::map<std::string, User> m_usersData;
    std::set<std::string> m_changedUserIds;
    // The account that the local progress is still to be carried over to.
    std::string m_pendingAccountId;
    SubscriptionSlot m_saving;
    bool m_isInit = false;
    bool m_isLean = false;
    std::optional<UnreadableSave> m_unreadableSave;
    bool m_toldOfRefusedSave = false;
};
