#pragma once

#include "engine/async/ReactiveValue.h"
#include "ui/popups/Popup.h"

class CoreLevelManager;
class CoreProgressBase;
class IEndGameEventManager;
class IWinStreakManager;
class ISunChest;
class ISunflowerManager;
class Image;
class Label;
class LevelCompleteEventTokens;
class LevelRatingPanel;
class LocalizedRichText;
class RewardObjectFloater;
class SceneObjectFactory;
class SkeletonGraphicAnimator;
class SkerryServices;
class UISunChestProgressBar;
class WinStreakMeter;
class WinStreakStage;
enum class LevelDifficultyTag;

// The popup of a won level. It grants nothing: it shows the experience flying into the sun chest's bar, and the win
// streak rising. A tap speeds that up, and a tap after it asks to go back to the map.
class LevelCompletePopup : public UI::Popup {
    DESCRIBED(LevelCompletePopup, UI::Popup)

public:
    // Right after it is shown.
    void SetLevelNumber(int levelNumber, LevelDifficultyTag difficultyTag);

    // Each ticks at most once, also for a late subscriber.
    Observable<> BackToMeta() const { return m_backToMeta; }
    virtual Observable<> ContinueCore() const { return Streams::Never(); }
    const ReactiveValue<bool>& SequenceRunning() const { return m_sequenceRunning; }

    void ButtonClicked();
    void BackButtonPress() override { ButtonClicked(); }
    void SetContent(const ContentTable& content) override;
    void Close() override;

protected:
    void OnStart() override;
    void SpeedUp() const;
    // Only the first call counts. An interstitial comes first, once the player is far enough.
    void Leave(Delegate<> depart);

    ReplaySubject<> m_backToMeta;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<IEndGameEventManager> m_endGameEventManager;

private:
    bool IgnoreWinStreak() const;
    bool IsRunning() const { return m_sequenceRunning.Value(); }
    Routine LevelCompleteAnimationRoutine();
    Routine OverlayFadeRoutine(float from, float to, float duration);
    void OnButtonClicked();
    void Celebrate();
    Routine UpdateXpFlow();
    Routine FillBar(Observable<> start, int nowXp, int threshold);
    void SpawnFliers(int xp, const Transform& from, Delegate<> onReached = {});
    float GetTotalTweenDuration() const;
    Routine AnimateMovesLeft(int xp);
    Routine ShowWinStreak();
    Routine FlyOrbs(int count);

    // What the sequence brings in is authored as hidden.
    Ref<Transform> m_flyingObjectsContainer;
    Ref<Image> m_overlay;
    Ref<SkeletonGraphicAnimator> m_sagaLevelEnd;
    Ref<SkeletonGraphicAnimator> m_endGameEventEnd;
    Ref<SkeletonGraphicAnimator> m_sltEventEnd;
    Ref<Transform> m_levelCompleteTextRoot;
    Ref<UISunChestProgressBar> m_xpProgressBar;
    // Where the streams of experience start.
    Ref<Transform> m_levelCompletePos;
    Ref<Transform> m_movesLeftPosition;
    Ref<Transform> m_difficultyTagPosition;
    Ref<Transform> m_sunflowerPosition;
    Ref<LocalizedRichText> m_titleNumberText;
    Ref<LocalizedRichText> m_titleEndGameText;
    Ref<LocalizedRichText> m_tapToContinueText;
    Ref<SceneObject> m_movesLeftRoot;
    Ref<Label> m_movesLeftText;
    Ref<WinStreakMeter> m_winStreakMeter3Tier;
    Ref<WinStreakStage> m_winStreakStage;
    // Each lights up when an orb reaches its parent.
    std::vector<Ref<SceneObject>> m_winStreakOrbs;
    Ref<RewardObjectFloater> m_winStreakOrbFlyer;
    // The time scale after a tap.
    float m_speedUpOnTapToSkip = 3;
    // Seconds between the streams.
    float m_sequenceDelay = 0.5f;
    Ref<SceneObject> m_particleLevelEndStarParticles;
    Ref<SceneObject> m_particleLevelEndFeatherParticles;
    Ref<SceneObject> m_particleLevelEndConfetti;
    Ref<SceneObject> m_difficultyTagRoot;
    Ref<SceneObject> m_hardDifficultyTag;
    Ref<SceneObject> m_extremeDifficultyTag;
    Ref<SceneObject> m_sunflower;
    Ref<RewardObjectFloater> m_xpFlierSunflower;
    Ref<LevelRatingPanel> m_rating;
    Ref<LevelCompleteEventTokens> m_eventTokens;

    Inject<ISunChest> m_sunChestManager;
    Inject<ISunflowerManager> m_sunflowerManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<SkerryServices> m_skerryServices;
    Inject<IWinStreakManager> m_winStreakManager;

    ReactiveValue<bool> m_sequenceRunning;
    Ref<SkeletonGraphicAnimator> m_selectedSkeletonAnimator;
    bool m_skipClicked = false;
    bool m_endGameEventMode = false;
    bool m_isSltLevel = false;
};
