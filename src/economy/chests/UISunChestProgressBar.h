#pragma once

#include "config/items/InventoryItems.h"
#include "economy/chests/ChestProgressBar.h"
#include "economy/rewards/Reward.h"

class Button;
class LocalizedRichText;
class RectTransform;
class SunChestManager;

// The experience towards the sun chest, with a marker for each of the two coin rewards on the way. There are two: the
// one in the win popup only shows the gain, and the one on the map then carries on from there and hands out what was
// passed. The experience that they last showed is shared, and lasts for the run.
class UISunChestProgressBar : public ChestProgressBar {
    DESCRIBED(UISunChestProgressBar, ChestProgressBar)

public:
    static int LastShownXp();

    // Only the first call counts; the bar makes it when it starts.
    void Setup();
    void SetupInitialValues();

    // For the win popup. The tokens end when all have arrived.
    Routine SpawnFliers(Ref<RewardObjectFloater> original, int fromXp, int toXp, Vector3 start, bool useRealtime,
                        Delegate<> onFlyerReached);
    Routine SpawnFliers(Ref<RewardObjectFloater> original, int gainXp, Vector3 start, Delegate<> onFlyerReached,
                        bool useRealtime);
    Routine SpawnFliers(int gainXp, Vector3 start, Delegate<> onFlyerReached, bool useRealtime);
    Routine AnimateProgressBar(float totalTweenDuration, int nowXp, int nextLevel, Delegate<> onComplete = {});
    void CompleteLevelWinFlow(int newXp) { SaveShownValues(newXp); }
    // Whether experience below the shown value has gone round past the chest: a chest waits for the player, or the bar
    // was shown full. Otherwise the bar showed what another device of the player's has since moved on from.
    bool HasGoneRound(int xp) const;
    // The bar starts again from that experience, shown at once.
    void RestartFrom(int xp);

    // For the map. Both step to the player's experience, and end after the last reward's popup.
    Routine UpdateXpAfterReturnLobby();
    Routine UpdateProgressBarAfterRewards();
    // Steps the bar on by that much from what it shows, one point a frame, handing out what it passes.
    Routine UpdateProgressBarAfterRewards(int addXp);

    // Puts the chest's tooltip away, as the back key does; false when it was not shown.
    bool CloseToolTip();

private:
    void OnEnable() override;
    void OnStart() override { Setup(); }

    void SaveShownValues(int xp);
    void ShowXp(int xp);
    int XpOfFill(float fill) const;
    void PlaceCoinMarkers();
    void HideCollectedIcons();
    void OnUpdateMeter(float fill);
    void SetTokenAudioPitch();
    Routine AnimateIcon(Ref<Transform> icon, float targetScale, float duration);

    Routine StepTo(int xp);
    Routine CheckRewardsOnProgressBar(int xp);
    Routine CheckPendingRewards();
    bool CheckForReward(BundleSourceType source) const;
    int ThresholdOf(BundleSourceType source) const;
    Routine RewardAsync(BundleSourceType source);
    Routine CheckForRewardAvailability(ChestType chestType, BundleSourceType source, Vector2 spawnPosition);

    void OnClickChestButton();
    void OnClickToolTipCloseButton();

    Ref<RectTransform> m_firstCoin;
    Ref<SceneObject> m_firstCoinCollectedIcon;
    Ref<RectTransform> m_secondCoin;
    Ref<SceneObject> m_secondCoinCollectedIcon;
    Ref<Transform> m_sunIcon;
    Ref<ClipPlayer> m_sunGlowAnim;
    Ref<Transform> m_chestIcon;
    Ref<ClipPlayer> m_chestGlowAnim;
    std::string m_chestGlowClip;
    std::string m_chestGlowStopClip;
    Ref<Button> m_chestButton;
    Ref<SceneObject> m_toolTip;
    Ref<LocalizedRichText> m_toolTipText;
    Ref<Button> m_toolTipCloseButton;
    Ref<Meter> m_fillMeter;

    Inject<SunChestManager> m_sunChestManager;

    // An icon is punched when the tweened fill passes a threshold above this.
    int m_startShownXp = 0;
    int m_tokenCount = 0;
    bool m_setupCalled = false;
};
