// The map's actions for the chests. The bars and the popup do the work.

#include "economy/chests/UISunChestProgressBar.h"
#include "economy/chests/VideoAdChestPopup.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "meta/map/chapters/UIStarChestProgressBar.h"
#include "services/mailbox/MessageAction.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"

// Flies the stars won since the last visit, and opens the chest that they fill.
class StarChestUpdateAction : public MessageAction {
    DESCRIBED(StarChestUpdateAction, MessageAction)

    bool ShouldLockButtons() const override { return m_rewardManager->IsSagaProgressRewardAvailable(); }
    Observable<> Run() override { return RunTask(m_starChestProgressBar->UpdateStarChestProgress()); }

    Inject<UIStarChestProgressBar> m_starChestProgressBar;
    Inject<RewardManager> m_rewardManager;
};

DESCRIBE(StarChestUpdateAction) {
    INJECTS(m_starChestProgressBar, m_rewardManager);
}

// Opens a star chest that has come with the server's inventory.
class CheckStarChestRewardAction : public MessageAction {
    DESCRIBED(CheckStarChestRewardAction, MessageAction)

    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override { return RunTask(m_starChestProgressBar->CheckStarChestReward()); }

    Inject<UIStarChestProgressBar> m_starChestProgressBar;
};

DESCRIBE(CheckStarChestRewardAction) {
    INJECTS(m_starChestProgressBar);
}

// The tooltip belongs to the bar: leaving the map ends it with the bar, not with the action.
class ShowStarChestTooltipAction : public MessageAction {
    DESCRIBED(ShowStarChestTooltipAction, MessageAction)

    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override { return RunTask(m_starProgressBar->ShowWelcomeTooltip(), m_starProgressBar); }

    Inject<UIStarChestProgressBar> m_starProgressBar;
};

DESCRIBE(ShowStarChestTooltipAction) {
    INJECTS(m_starProgressBar);
}

// Hands out the coins and the sun chest that a level's experience has reached.
class SunChestUpdateAction : public MessageAction {
    DESCRIBED(SunChestUpdateAction, MessageAction)

    bool ShouldLockButtons() const override {
        return m_rewardManager->IsUnclaimedSunChestBundleAvailable() ||
               m_rewardManager->IsUnclaimedFirstCoinBundleAvailable() ||
               m_rewardManager->IsUnclaimedSecondCoinBundleAvailable();
    }
    Observable<> Run() override { return RunTask(m_sunChestProgressBar->UpdateXpAfterReturnLobby()); }

    Inject<UISunChestProgressBar> m_sunChestProgressBar;
    Inject<RewardManager> m_rewardManager;
};

DESCRIBE(SunChestUpdateAction) {
    INJECTS(m_sunChestProgressBar, m_rewardManager);
}

// The same for experience that was gained on the map.
class SunChestUpdateAfterRewardsAction : public MessageAction {
    DESCRIBED(SunChestUpdateAfterRewardsAction, MessageAction)

    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override { return RunTask(m_sunChestProgressBar->UpdateProgressBarAfterRewards()); }

    Inject<UISunChestProgressBar> m_sunChestProgressBar;
};

DESCRIBE(SunChestUpdateAfterRewardsAction) {
    INJECTS(m_sunChestProgressBar);
}

class VideoAdChestAction : public MessageAction {
    DESCRIBED(VideoAdChestAction, MessageAction)

    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override {
        const auto* offer = dynamic_cast<const VideoAdChestMessage*>(m_message.get());
        if (!offer) throw std::invalid_argument("Received IMessage of invalid type, expected VideoAdChestMessage");
        return PopupHost::Show<VideoAdChestPopup>()->ShowVideoAdChest(offer->Type);
    }
};

DESCRIBE(VideoAdChestAction) {}
