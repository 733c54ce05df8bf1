#pragma once

#include <optional>
#include <vector>

#include "backend/operations/IPlayerStateRequester.h"
#include "backend/operations/ISunflowerManager.h"
#include "backend/responses/PlayerStateRecords.h"
#include "config/parameters/SunflowerConfig.h"
#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Subscription.h"
#include "engine/base/TimeSpan.h"
#include "engine/inject/Inject.h"

class ClientOperationManager;
class CoreProgressBase;
class InternalMailbox;
class IUserPrefs;
class MetaGameParameters;
class RewardManager;
struct Event_OnTransitionStarted;
struct PlayerStateResponse;

// The daily reward: the server counts the days that the player comes back, runs a period in which every won level
// earns bonus experience, and leaves a bundle for the day. This is the game's view of it. It decides what the map
// says about a new status, and remembers in the save file what it has said, so that each change is told once.
class SunflowerManager : public DisposableDataAsset,
                         public IInitializable,
                         public IPlayerStateRequester,
                         public ISunflowerManager {
    DESCRIBED(SunflowerManager, DisposableDataAsset)

public:
    static constexpr const char* POPUP_SHOWN_KEY = "sunflower_popup_shown";
    static constexpr const char* LAST_DAY_SHOWN_KEY = "sunflower_last_day";
    static constexpr const char* MAX_SUNFLOWER_DAY = "sunflower_max_day";

    void Dispose() override;
    bool IsInit() const override { return m_initialized; }
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;
    void SetPlayerStateResponse(const PlayerStateResponse& response) override;

    const std::vector<SunflowerConfig::SunflowerRewardConfig>& DailyRewards() const override;
    int LastDay() const override;
    int CurrentDay() const override { return m_sunflowerStatus ? m_sunflowerStatus->Day : 0; }
    bool LastActiveStatus() const override { return m_activeStateOnLevelStart; }
    bool IsActive() const override;
    int GetXpGain() const override;

    bool IsUnlocked() const;
    // Zero when it is not active.
    TimeSpan GetTimeDurationTillEnd() const override;
    // A day's bundle is waiting in the inventory.
    bool HasRewardToClaim() const;
    // Empty without such a bundle.
    std::optional<PaddockMeta::Reward> GetReward() const;

    bool PopupShown() const;
    void SetPopupShown(bool shown);
    int LastDayShown() const override;
    void SetLastDayShown(int day);
    int MaxSunflowerDay() const override;
    void SetMaxSunflowerDay(int day);

private:
    void Initialize(Delegate<void(const TypeInfo&)> onInitDone);
    void OnTransitionStarted(const Event_OnTransitionStarted& transition);
    // What the map should show of the day.
    void PostMessages(int day);

    Inject<MetaGameParameters> m_gameParameters;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<IUserPrefs> m_userPrefs;
    Inject<InternalMailbox> m_mailbox;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<RewardManager> m_rewardManager;

    SubscriptionBag m_disposables;
    bool m_initialized = false;
    std::optional<SunflowerConfig> m_config;
    std::optional<SunflowerResponse> m_sunflowerStatus;
    bool m_disposed = false;
    bool m_activeStateOnLevelStart = false;
};
