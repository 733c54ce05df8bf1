#pragma once

#include "backend/profile/IAccountProfile.h"
#include "backend/profile/IPlayerProfile.h"
#include "backend/profile/PlayerMedalContainer.h"
#include "core/events/assets/GameEventListener.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/inject/Inject.h"

class IBadgeSpriteMapping;
class ICoreProgressBase;
class IInternalMailbox;
class IUserPrefs;
class TextAsset;

namespace Managers {

// The storage of the player's profile in the save file. The meta game's profile derives from it, loads the unlocks
// and medals, and talks to the server.
class PlayerProfile : public DisposableDataAsset, public IInitializable, public IPlayerProfile, public IAccountProfile {
    DESCRIBED(PlayerProfile, DisposableDataAsset)

public:
    static constexpr const char* PlayerInitialSeed = "PlayerInitialSeed";
    static constexpr const char* HasServerSetPlayerName = "HasServerSetPlayerName";
    static constexpr const char* PlayerNameKey = "PlayerName";
    static constexpr const char* PlayerTagKey = "PlayerTag";
    static constexpr const char* PlayerBadgeKey = "PlayerBadge";
    static constexpr const char* PlayerProfileUnlocksKey = "PlayerProfileUnlocks";
    static constexpr const char* SocialBanKey = "PlayerSocialBan";
    static constexpr const char* PlayerEventMedals = "PlayerEventMedals";
    static constexpr int DefaultAvatarId = 1;

    using MedalTypes = ::MedalTypes;
    using PlayerMedalContainer = ::PlayerMedalContainer;
    using IPlayerMedals = ::IPlayerMedals;

    enum class UnlockType { PlayerBadge, Teams, Medals };
    friend ENUM_NAMES(UnlockType, PlayerBadge, Teams, Medals);

    struct UnlockState {
        DESCRIBED(UnlockState)

        bool IsUnlockedNow() const { return unlockedNow; }
        void Unlock() { unlocked = true; }
        void Lock() { unlocked = false; }
        void UnlockNow() { unlockedNow = true; }
        void ResetUnlockNow() { unlockedNow = false; }

        UnlockType type{};
        int id = 0;
        bool unlocked = false;
        // Unlocked in this run and not yet shown. Never saved.
        bool unlockedNow = false;
    };

    struct UnlockData {
        DESCRIBED(UnlockData)

        std::vector<UnlockState> UnlockStates;
    };

    // The words that a made-up name joins, in its order: one of the first list, a space, one of the second.
    struct NameList {
        DESCRIBED(NameList)

        std::vector<std::string> prefix;
        std::vector<std::string> suffix;
    };

    bool IsInit() const override { return m_isInit; }
    void BeforeReset() override { m_unlockData = {}; }
    void Reset() override;

    bool IsAccountChanged() const override { return m_isAccountChanged; }
    void RecoverAccount() override { m_isAccountChanged = false; }
    // -1 when there is none.
    int FindUnlockStateIndex(UnlockType type, int id) const;

    // A new player is given a random one.
    std::string GetPlayerName() override;
    std::string GetPlayerNameForRequest() override;
    std::string GetRandomName() const override;
    void SetPlayerName(const std::string& name);
    std::string GetPlayerTag() const;
    void SetPlayerTag(const std::string& tag);
    int GetPlayerAvatar() override;
    void SetPlayerAvatarIndex(int avatar);
    // Milliseconds since 1970; 0 for none.
    std::int64_t GetSocialBanExpiryTime() const;
    void SetSocialBanExpiryTime(std::int64_t time);

    const PlayerMedalContainer& GetEventMedals() const override { return m_playerMedalContainer; }
    void AddEventMedal(MedalTypes type, int amount);

protected:
    void SaveMedalsData();

    // The texts for a name that the server refuses.
    std::string m_invalidTitle;
    std::string m_invalidText;
    GameEventListener m_checkForNewBadges;
    GameEventListener m_checkForTeamsUnlock;
    // The name lists: JSON with a NameList for each language.
    Ref<TextAsset> m_nameTxt;
    Inject<IUserPrefs> m_userPrefs;
    Inject<IBadgeSpriteMapping> m_badgeSpriteMapping;
    Inject<ICoreProgressBase> m_coreProgress;
    Inject<IInternalMailbox> m_mailbox;
    UnlockData m_unlockData;
    PlayerMedalContainer m_playerMedalContainer;
    bool m_isAccountChanged = false;
    bool m_isInit = false;
};

} // namespace Managers
