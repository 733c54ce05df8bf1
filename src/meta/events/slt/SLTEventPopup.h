#pragma once

#include <vector>

#include "economy/chests/ChestPopup.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class ChestProgressView;
class ClientOperationManager;
class Label;
class LocalizedRichText;
class RewardManager;
class RewardObjectFloaterSLT;
class SceneObjectFactory;
class SLTEventManager;
class SLTLifeManager;
class SLTLivesView;
class SLTMapProgressView;

// The SLT event's screen: the time left, the map of the set with the levels done, which set it is, the way to the big
// chest, the lives and the button to the next level. When a chest is due it plays the claim: the set's badge flies into
// the row, and the chest opens over it.
class SLTEventPopup : public UI::Popup {
    DESCRIBED(SLTEventPopup, UI::Popup)

public:
    // A map for each length of set.
    struct MapProgressViewData {
        DESCRIBED(MapProgressViewData)

        int Levels = 0;
        Ref<SLTMapProgressView> ProgressView;
    };

    void Init(const ContentTable& content) override;
    void UpdateTexts();
    void UpdatePlayButtonState();
    void CheckReward();
    void OnClickPlayLevel();
    Routine DoMiniRewardClaimAnimation();
    Routine DoBigChestRewardClaimAnimation();
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

protected:
    void OnAppeared() override;
    void OnDestroy() override;

private:
    // While a finished set's chest waits, the row still shows it undone, so that the claim can fill it in.
    int ShownSetCount() const;
    // A set's mini chest is due, or already granted.
    bool MiniChestWaits() const;
    // The number of the set whose badge flies.
    int ClaimedSetNumber() const;
    void StartTimer();
    void OnTimerEnded();
    // Runs `claim` once a chest of that source is granted, asking the server first if need be.
    void ClaimWhenGranted(BundleSourceType source, const std::function<void()>& claim);

    std::vector<MapProgressViewData> m_mapProgressViews;
    Ref<ChestProgressView> m_bigChest;
    Ref<Label> m_timerText;
    Ref<LocalizedRichText> m_levelSetText;
    std::vector<Ref<LocalizedRichText>> m_playButtonTexts;
    Ref<LocalizedRichText> m_bigChestInfoText;
    Ref<LocalizedRichText> m_bigChestProgressText;
    Ref<LocalizedRichText> m_tooltipText;
    Ref<SLTLivesView> m_livesView;
    Ref<SceneObject> m_tooltip;
    Ref<Transform> m_levelSetBadge;
    Ref<LocalizedRichText> m_levelSetBadgeNumber;
    Ref<SceneObject> m_floater;
    Ref<Button> m_infoButton;
    Ref<Button> m_playButton;
    Ref<SceneObject> m_playButtonDisabled;
    Ref<Button> m_closeButton;
    Ref<SceneObject> m_debugCompleteLevelButton;
    Inject<SLTEventManager> m_sltManager;
    Inject<SLTLifeManager> m_lifeManager;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<RewardManager> m_rewardManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    SubscriptionBag m_eventDisposables;
    SubscriptionBag m_disposables;
};

// The chest of a finished set.
class SLTMiniChestPopup : public ChestPopup {
    DESCRIBED(SLTMiniChestPopup, ChestPopup)

protected:
    Animation IdleAnimation() const override { return {.name = "Idle", .loop = true, .loopProbability = 1}; }
    Animation OpenAnimation() const override { return {.name = "Open", .loopProbability = 1}; }
};

// The chest of a number of finished sets.
class SLTBigChestPopup : public ChestPopup {
    DESCRIBED(SLTBigChestPopup, ChestPopup)

protected:
    Animation IdleAnimation() const override { return {.name = "Idle", .loop = true, .loopProbability = 1}; }
    Animation OpenAnimation() const override { return {.name = "Open", .loopProbability = 1}; }
};
