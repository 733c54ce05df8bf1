#pragma once

#include "backend/profile/PlayerProfileBase.h"
#include "backend/requests/RequestType.h"
#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"

class MetaGameParameters;
class RewardConfig;
class CallbackData;
struct PlayerProfileResponse;
class ServerRequestHandler;

namespace PaddockMeta {

// The profile as the meta game sees it: which avatars are unlocked, what the server says of name and avatar, and the
// seed of the player's chests.
class PlayerProfile : public Managers::PlayerProfile {
    DESCRIBED(PlayerProfile, Managers::PlayerProfile)

public:
    static void SendAnalytics(const std::string& action, const std::string& value);

    void Init(InitCallback onInitDone) override;
    void SetPlayerResponse(const PlayerProfileResponse& profile) override;

    bool IsUnlocked(UnlockType type, int id) const;
    // Unlocked in this run, and not shown to the player yet.
    bool IsUnlockedNow(UnlockType type, int id) const;
    void Unlock(UnlockType type, int id, bool isNew);
    void ResetUnlockedNow(UnlockType type, int id);
    void SetUnlockedAvatars(const std::vector<int>& avatars);
    void SaveUnlockData();
    // 0 when no later level grants one.
    int GetNextLevelToUnlockAvatar() const;
    void CheckForTeamsUnlocked(Ref<CallbackData> data);

    std::int64_t GetInitialSeed() override;
    bool IsSocialBanActive() const;

    void UpdatePlayerProfile(const std::string& name, int avatar, Delegate<void(bool success)> onDone) override;
    void UpdatePlayerAvatar(int avatar, Delegate<void(bool success)> onDone);
    Observable<bool> UpdatePlayerAvatarAsObservable(int avatar);

private:
    Routine SendProfile(std::string name, int avatar, Delegate<void(bool)> onDone);
    void AdoptProfile(const std::string& name, int avatar);
    void ShowRefusal(GameRequestError error) const;

    Inject<ServerRequestHandler> m_serverRequestHandler;
    Inject<RewardConfig> m_rewardConfig;
    Inject<MetaGameParameters> m_metaGameParameters;
};

} // namespace PaddockMeta

namespace GameEventExtensions {

// Finishes the callback that a game event carried, if any.
void Complete(const Ref<CallbackData>& data);

} // namespace GameEventExtensions
