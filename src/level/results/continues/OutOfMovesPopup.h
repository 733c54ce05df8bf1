#pragma once

#include "level/results/continues/IOutOfMoves.h"
#include "level/results/continues/OutOfItemBasePopup.h"

class CoinsBar;
class CoreLevelManager;
class IInventory;
class ILevelFailOffer;
class IWinStreakManager;
class LevelSummaryManager;
class OutOfMovesCharacterControl;
class GameEvent;
class OutOfMovesLayout;
class StarChestManager;
class SunChestManager;
struct TAHighlightElement;
class ITeamVsTeamEventManager;
class WinStreakOutOfMoves;
struct LevelStatus;

namespace CommonCore {
class CoreManagerBase;
}

// Offers more moves for coins or a video. Before the player gives up it shows what would be lost, and asks once more if
// anything is at stake. The opener sets the callbacks anew each time that it comes back to the offer.
class OutOfMovesPopup : public OutOfItemBasePopup, public IOutOfMoves {
    DESCRIBED(OutOfMovesPopup, OutOfItemBasePopup)

public:
    void Init(const ContentTable& content) override;
    // Right after it is shown.
    void ShowLossAversion(const LevelStatus& levelStatus);

    void Button2Clicked() override;
    // Gives up without asking, unless that or a purchase has already happened.
    void BackButtonPress() override;
    void Close() override;
    // `itemType` names the purchase for analytics.
    void CloseAfterPurchase(const std::string& itemType);

    // Called in place of callback2 when the streak is seen to drain. The popup then stays, taking no input, until the
    // opener closes it.
    Delegate<> RaiseClosing;

    bool HasSunChestReward() const override;
    bool HasStarChestReward() const override;
    int LastLevelRetryCount() const override;
    int DisableLossAversionOnNextAttempts() const override;
    std::vector<Ref<ICollectionEventManager>> ActiveCollectionEventManagers() const override;
    std::string GetEventTokenName(const std::string& skin) const override;
    Ref<IEventConfigurationManager> EventConfigurationManager() const override { return m_eventConfiguration; }
    Ref<IEventManager> TeamVsTeamEvent() const override;
    GameParameterDataBase::FailScreenLayoutConfig LayoutConfig() const override { return FailScreenLayout(); }
    int WinStreakLevel() const override;
    LevelRewards CurrentLevelRewards() const override;
    bool IsTutorialLevel() const override;
    bool WinStreakVisible() const override;
    bool CanBuyMoves() const override;
    bool IsBrisaTest() const override;

private:
    bool IsSLTLevel() const;
    bool IgnoreWinStreak() const;
    bool TapToSeeBoard() const;
    void SetCurrentLayout();
    void OnVideoRewardFailed() override;
    void SetCharacters();
    void OnPurchaseCompleted();
    void ShowConfirmation();
    void DrainWinStreak();
    void SendItemUseAnalytics(const std::string& itemType) const;
    void ShowBoardButtonPress() { ShowBoard(true); }
    void ReturnFromBoardButtonPress() { ShowBoard(false); }
    void ShowBoard(bool showBoard);
    void HighlightProgress(bool highlighted);

    Ref<SceneObject> m_mainContainer;
    Ref<CoinsBar> m_coinsBar;
    Ref<SceneObject> m_showBoardButton;
    Ref<SceneObject> m_returnFromBoardButton;
    Ref<SceneObject> m_vignette;
    Ref<SceneObject> m_dim;
    Ref<OutOfMovesLayout> m_newBasicLayout;
    // Brings up the word that the network failed.
    Ref<GameEvent> m_networkErrorGameEvent;
    Ref<WinStreakOutOfMoves> m_winStreakMeter3Tier;
    Ref<OutOfMovesCharacterControl> m_character;
    // What the tutorial mask leaves undimmed while there are checkpoints to come: the way still ahead.
    std::shared_ptr<TAHighlightElement> m_maskDefinitions;

    Inject<LevelSummaryManager> m_levelSummaryManager;
    Inject<IEventConfigurationManager> m_eventConfiguration;
    Inject<SunChestManager> m_sunChestManager;
    Inject<StarChestManager> m_starChestManager;
    Inject<IWinStreakManager> m_winStreakManager;
    InjectAll<ICollectionEventManager> m_collectionEvents;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<ITeamVsTeamEventManager> m_teamVsTeamEventManager;
    Inject<IInventory> m_inventory;
    Inject<ILevelFailOffer> m_offers;

    // Also when there is nothing to ask about.
    bool m_confirmationShown = false;
    bool m_lastCheckpoint = false;
    bool m_hasGivenUp = false;
};
