#pragma once

#include <any>
#include <memory>

#include "backend/responses/LeagueEventResponse.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "meta/events/LeaderboardEventManager.h"
#include "ui/popups/Popup.h"

class Button;
class Image;
class LeaderboardChestConfig;
class LocalizedRichText;
class MetaGameParameters;
class RewardManager;

// What every end popup of a leaderboard event is, for those who need not know which.
class IEventEndPopup {
public:
    virtual ~IEventEndPopup() = default;
};

// All of a leaderboard event's end popup that does not depend on its kind of record; derive from EventEndPopup<T>.
// It tells the player's final place, and either claims that place's chest or only confirms.
class EventEndPopupBase : public UI::Popup {
    DESCRIBED(EventEndPopupBase, UI::Popup)

public:
    // Once, when the player is done with it: after the chest has been had, or after the popup has closed.
    Observable<> FlowCompleted() const { return m_flowCompletedSubject; }

    void Init(const ContentTable& content) override;
    // The claim in the reward mode, the ok otherwise.
    void BackButtonPress() override;
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

protected:
    void OnDestroy() override;

    virtual LeaderboardEventManagerBase& Manager() const = 0;
    virtual ::ChestType ChestType() const = 0;
    // Handed to the reward's popup with the reward.
    virtual std::any ExtraData() const = 0;

    bool IsRewardMode() const;
    // 0 for the first place; -1 when the player is not on the board.
    int Position() const { return m_position; }

private:
    virtual std::shared_ptr<LeagueEventResponse> EndedRecord() const = 0;

    void ShowChest(bool rewarded);
    void OnClaimRewards();
    void OnNoRewardsClicked();
    void CloseAndEmitCompletion();

    Ref<SceneObject> m_rewardModeRoot;
    Ref<Button> m_claimRewardsButton;
    Ref<LocalizedRichText> m_positionTextRewardMode;
    Ref<Image> m_chestRewardImage;
    bool m_closeOnClaim = false;
    Ref<SceneObject> m_noRewardModeRoot;
    Ref<Button> m_okButton;
    Ref<LocalizedRichText> m_positionTextNoRewardMode;
    Inject<RewardManager> m_rewardManager;
    Inject<LeaderboardChestConfig> m_chestConfig;
    Inject<MetaGameParameters> m_gameParameters;

    SubscriptionBag m_disposables;
    ReplaySubject<> m_flowCompletedSubject;
    int m_position = -1;
    bool m_claiming = false;
};

// The end popup of a leaderboard event whose records are Ts.
template <std::derived_from<LeagueEventResponse> T>
class EventEndPopup : public EventEndPopupBase, public IEventEndPopup {
protected:
    virtual LeaderboardEventManager<T>& EventManager() const = 0;
    // The ended event that it shows, or null.
    std::shared_ptr<T> ActiveEvent() const { return EventManager().GetEndedEvent(); }

private:
    LeaderboardEventManagerBase& Manager() const final { return EventManager(); }
    std::shared_ptr<LeagueEventResponse> EndedRecord() const final { return ActiveEvent(); }
};
