/*
 * Plays the sequence of a won level and then lets one tap leave. SetLevelNumber fixes the mode,
 * OnStart picks the matching skeleton and starts the main routine, and that one celebrates and
 * hands over to UpdateXpFlow for the fliers, the bar and the win streak. m_sequenceRunning steers
 * the taps: while it is true they raise the time scale, and afterwards the first one goes through
 * Leave to m_backToMeta. The time scale reaches beyond this popup, so both the end of the sequence
 * and Close put it back to 1.
 */
#include <algorithm>

#include "level/results/complete/LevelCompletePopup.h"

#include "backend/operations/IEndGameEventManager.h"
#include "backend/operations/ISunflowerManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/rules/LevelDifficulty.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/chests/UISunChestProgressBar.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/rewards/ChestLogic.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "level/model/CoreLevelManager.h"
#include "level/results/complete/LevelCompleteEventTokens.h"
#include "level/results/complete/LevelRatingPanel.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "level/results/winstreak/WinStreakMeter.h"
#include "level/results/winstreak/WinStreakStage.h"
#include "ui/animation/SkeletonGraphicAnimator.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

namespace LevelCompleteAnimations {
const SkeletonGraphicAnimator::Animation Start{"Intro", false};
const SkeletonGraphicAnimator::Animation Idle{"Idle", true};
} // namespace LevelCompleteAnimations

constexpr const char* ClickSound = "ui_gen_button_select";
constexpr float TitleTweenSeconds = 0.2f;
constexpr float TitleHoldSeconds = 1;
constexpr float OverlayFadeSeconds = 0.5f;
constexpr float OrbIntervalSeconds = 0.3f;

} // namespace

DESCRIBE(LevelCompletePopup) {
    FIELDS(m_flyingObjectsContainer, m_overlay, m_sagaLevelEnd, m_endGameEventEnd, m_sltEventEnd,
           m_levelCompleteTextRoot, m_xpProgressBar, m_levelCompletePos, m_movesLeftPosition, m_difficultyTagPosition,
           m_sunflowerPosition, m_titleNumberText, m_titleEndGameText, m_tapToContinueText, m_movesLeftRoot,
           m_movesLeftText, m_winStreakMeter3Tier, m_winStreakStage, m_winStreakOrbs, m_winStreakOrbFlyer,
           m_speedUpOnTapToSkip, m_sequenceDelay, m_particleLevelEndStarParticles, m_particleLevelEndFeatherParticles,
           m_particleLevelEndConfetti, m_difficultyTagRoot, m_hardDifficultyTag, m_extremeDifficultyTag, m_sunflower,
           m_xpFlierSunflower, m_rating, m_eventTokens);
    INJECTS(m_coreProgress, m_coreLevelManager, m_endGameEventManager, m_sunChestManager, m_sunflowerManager,
            m_sceneObjectFactory, m_skerryServices, m_winStreakManager);
    METHODS(ButtonClicked);
}

void LevelCompletePopup::SetContent(const ContentTable& content) {
    Super::SetContent(content);
    ApplySortingOverride();
}

// Has to run before OnStart, which chooses the skeleton by the two flags set here; with both still
// false it would take the saga one.
void LevelCompletePopup::SetLevelNumber(int levelNumber, LevelDifficultyTag difficultyTag) {
    m_isSltLevel = m_coreLevelManager->LevelType() == LevelType::SLT;
    // An SLT level takes precedence: the end-game mode stays off there even if the player takes
    // part in that event.
    m_endGameEventMode = !m_isSltLevel && m_endGameEventManager->IsParticipatingInEvent();
    m_titleNumberText->SetArgument("LevelNumber", levelNumber);
    m_titleNumberText->GetSceneObject()->SetActive(!m_endGameEventMode);
    m_titleEndGameText->GetSceneObject()->SetActive(m_endGameEventMode);
    m_hardDifficultyTag->SetActive(!m_endGameEventMode && difficultyTag == LevelDifficultyTag::Hard);
    m_extremeDifficultyTag->SetActive(!m_endGameEventMode && difficultyTag == LevelDifficultyTag::Extreme);
    m_rating->SetOffered(m_metaGameParameters->Data().levelRating);
}

void LevelCompletePopup::OnStart() {
    m_selectedSkeletonAnimator = m_isSltLevel ? m_sltEventEnd : m_endGameEventMode ? m_endGameEventEnd : m_sagaLevelEnd;
    for (const Ref<SkeletonGraphicAnimator>& animator : {m_sagaLevelEnd, m_endGameEventEnd, m_sltEventEnd}) {
        animator->GetSceneObject()->SetActive(animator == m_selectedSkeletonAnimator);
    }
    // Hidden until Celebrate switches it on, once the skeleton is ready.
    m_xpProgressBar->GetSceneObject()->SetActive(false);
    m_sunflower->SetActive(m_sunflowerManager->LastActiveStatus());
    StartRoutine(LevelCompleteAnimationRoutine());
}

// The sequence

Routine LevelCompletePopup::LevelCompleteAnimationRoutine() {
    // Set ahead of the first wait, so that a tap during the intro speeds things up and doesn't
    // leave.
    m_sequenceRunning.SetValue(true);
    // The authored alpha is read before it is overwritten, as it is the target of the fade below.
    const float overlayAlpha = m_overlay->Alpha();
    m_overlay->SetAlpha(0);
    m_levelCompleteTextRoot->SetLocalScale(Vector3(0));
    Tween::Scale(m_levelCompleteTextRoot, 1.0f, TitleTweenSeconds).Ease(Ease::Back::Out);
    // Celebrate gives this skeleton its animations, so it must have been initialized by then.
    co_await Until([this] { return m_selectedSkeletonAnimator->HasInitialized(); });

    // Runs beside the title's hold, which is longer than the fade: 1 second against 0.5.
    StartRoutine(OverlayFadeRoutine(0, overlayAlpha, OverlayFadeSeconds));
    Celebrate();
    co_await Seconds(TitleHoldSeconds);

    Tween::Scale(m_levelCompleteTextRoot, 0.0f, TitleTweenSeconds);
    if (m_sunflowerManager->IsActive()) {
        PlaySound("cha_sunflower_levelcomplete_vo");
    }
    m_eventTokens->Show();
    co_await UpdateXpFlow();

    // From here on a tap leaves. Subscribers to SequenceRunning hear of the end here too, before
    // the time scale is back to normal.
    m_sequenceRunning.SetValue(false);
    Time::SetScale(1);
    m_tapToContinueText->SetText("GENERIC/tap");
}

void LevelCompletePopup::Celebrate() {
    EventManager::Send(Event_PlayStinger("level_complete", {}, true, true, 0));
    m_selectedSkeletonAnimator->PushAnimation(LevelCompleteAnimations::Idle);
    m_selectedSkeletonAnimator->SetAnimation(LevelCompleteAnimations::Start);
    (m_endGameEventMode || m_isSltLevel ? m_particleLevelEndFeatherParticles : m_particleLevelEndStarParticles)
        ->SetActive(true);
    m_particleLevelEndConfetti->SetActive(true);
    m_xpProgressBar->GetSceneObject()->SetActive(true);
    m_difficultyTagRoot->SetActive(true);
}

Routine LevelCompletePopup::UpdateXpFlow() {
    // Experience that has gone round past the chest is shown as a full bar. Below a bar that another device of the
    // player's has moved on from, with no chest for it, the bar starts again from where this win began.
    const int threshold = m_metaGameParameters->Data().chestXpThreshold;
    if (m_coreProgress->PlayerXp() < UISunChestProgressBar::LastShownXp() &&
        !m_xpProgressBar->HasGoneRound(m_coreProgress->PlayerXp())) {
        // The win's whole gain, from the same four sources that GetTotalTweenDuration adds up.
        const int won = m_sunChestManager->LastXpLevelComplete() + m_sunChestManager->LastXpGainMovesLeft() +
                        m_sunChestManager->LastXpGainDifficulty() + m_sunflowerManager->GetXpGain();
        // With 40 experience now and 25 won, the bar restarts from 15. If 55 were won, the floor
        // keeps it at 0 and not at -15.
        m_xpProgressBar->RestartFrom(std::max(m_coreProgress->PlayerXp() - won, 0));
    }
    // Compared after the possible restart above. With a threshold of 100 and 90 shown last, a
    // present 95 fills the bar to 95, while a present 10 fills it to 100.
    const int nowXp =
        m_coreProgress->PlayerXp() < UISunChestProgressBar::LastShownXp() ? threshold : m_coreProgress->PlayerXp();
    // Replays its signal, so the bar starts even if the first arrival comes before FillBar waits
    // for it.
    const ReplaySubject<> firstArrival;
    const RoutineHandle bar = StartRoutine(FillBar(firstArrival, nowXp, threshold));
    const Delegate<> startBar{this, [firstArrival] { firstArrival.CompleteWith(); }};

    const int levelXp = m_sunChestManager->LastXpLevelComplete();
    // Without experience for the level itself no flier would arrive to start the bar, so it is
    // started directly. Otherwise the wait for the bar at the end would never finish, and the
    // sequence would stay running.
    levelXp > 0 ? SpawnFliers(levelXp, *m_levelCompletePos, startBar) : startBar();
    if (const int xp = m_sunflowerManager->GetXpGain(); xp > 0) {
        StartRoutine(m_xpProgressBar->SpawnFliers(m_xpFlierSunflower, xp, m_sunflowerPosition->Position(), {}, false));
    }
    if (const int xp = m_sunChestManager->LastXpGainMovesLeft(); xp > 0) {
        co_await Seconds(m_sequenceDelay);
        // The countdown and its fliers run side by side; neither is awaited here, so the next
        // stream is held back only by the delay.
        StartRoutine(AnimateMovesLeft(xp));
        SpawnFliers(xp, *m_movesLeftPosition);
    }
    if (const int xp = m_sunChestManager->LastXpGainDifficulty(); xp > 0) {
        co_await Seconds(m_sequenceDelay);
        SpawnFliers(xp, *m_difficultyTagPosition);
    }
    // Needs a level type that counts, a visible streak and at least one angered shot. FlyOrbs
    // relies on that last check for a positive count.
    if (!IgnoreWinStreak() && m_winStreakManager->Visible() &&
        m_winStreakManager->PreviousLevelRewards().AngeredShots > 0) {
        co_await Seconds(m_sequenceDelay);
        co_await ShowWinStreak();
    }
    // The bar has been running beside the streams since the first arrival; the flow is closed only
    // when it has finished.
    co_await bar;
    m_xpProgressBar->CompleteLevelWinFlow(nowXp);
}

// The duration is worked out after the start signal, so the time that the first flier takes isn't
// part of it.
Routine LevelCompletePopup::FillBar(Observable<> start, int nowXp, int threshold) {
    co_await start;
    co_await m_xpProgressBar->AnimateProgressBar(GetTotalTweenDuration(), nowXp, threshold);
}

void LevelCompletePopup::SpawnFliers(int xp, const Transform& from, Delegate<> onReached) {
    StartRoutine(m_xpProgressBar->SpawnFliers(xp, from.Position(), std::move(onReached), false));
}

// Estimates how long the streams take, so that the bar fills along with them. With an interval of
// 0.05, a delay of 0.5 and 20 experience in all, some of it for moves and for difficulty but no
// streak, there are 3 steps: 1 second plus 1.5, plus three frames.
float LevelCompletePopup::GetTotalTweenDuration() const {
    const int movesLeftXp = m_sunChestManager->LastXpGainMovesLeft();
    const int difficultyXp = m_sunChestManager->LastXpGainDifficulty();
    const int totalXp =
        movesLeftXp + difficultyXp + m_sunChestManager->LastXpLevelComplete() + m_sunflowerManager->GetXpGain();
    // Each condition adds 1 or 0 to the one step that is always there.
    const int steps =
        1 + (movesLeftXp > 0) + (difficultyXp > 0) + (!IgnoreWinStreak() && m_winStreakManager->Unlocked(false));
    return m_xpProgressBar->FlyingXpSpawnInterval() * static_cast<float>(totalXp) +
           (m_sequenceDelay + Time::Delta()) * static_cast<float>(steps);
}

// Counts the moves down in the time that their experience takes to fly out: the waits add up to
// the spawn interval times xp, however many moves there are.
Routine LevelCompletePopup::AnimateMovesLeft(int xp) {
    m_movesLeftRoot->SetActive(true);
    const int moves = m_coreLevelManager->MovesAmount();
    // The words below the number count with it: "1 bird left", "2 birds left".
    const Ref<Transform> captionAt = m_movesLeftRoot->GetTransform()->Find("Caption");
    const Ref<LocalizedRichText> caption =
        captionAt ? captionAt->GetSceneObject()->GetComponent<LocalizedRichText>() : nullptr;
    // Set ahead of the loop because with no moves the loop doesn't run, and the caption should
    // still read 0.
    if (caption) caption->SetArgument("count", std::max(moves - 1, 0));
    // With 4 moves it shows 3, 2, 1 and 0, each for a quarter of the time. With 0 moves the body
    // is skipped, and with it the division by moves.
    for (int left = moves - 1; left >= 0; --left) {
        m_movesLeftText->SetText(ToText(left));
        if (caption) caption->SetArgument("count", left);
        co_await Seconds(m_xpProgressBar->FlyingXpSpawnInterval() * static_cast<float>(xp) / static_cast<float>(moves));
    }
}

bool LevelCompletePopup::IgnoreWinStreak() const {
    return !m_winStreakManager->CountsIn(m_coreLevelManager->LevelType());
}

Routine LevelCompletePopup::ShowWinStreak() {
    if (m_winStreakManager->ShowsStages()) {
        m_winStreakStage->Init(0, m_winStreakManager->PreviousLevel());
        m_winStreakStage->SetActive(true);
        co_await m_winStreakStage->UpdateSequence();
    } else {
        m_winStreakMeter3Tier->SetActive(true);
        // The meter's animation isn't awaited; the sequence goes on when the orbs have landed.
        m_winStreakMeter3Tier->AnimateMeter().Subscribe(this);
        co_await FlyOrbs(m_winStreakManager->PreviousLevelRewards().AngeredShots);
    }
}

Routine LevelCompletePopup::FlyOrbs(int count) {
    const std::vector<Ref<SceneObject>> sources = m_winStreakMeter3Tier->AngerObjects();
    // The shortest of the three limits the flight: 3 shots with 2 sources and 3 slots send 2 orbs.
    // The count must not be negative, as the cast would make it huge.
    const std::size_t shown = std::min({static_cast<std::size_t>(count), sources.size(), m_winStreakOrbs.size()});
    for (std::size_t orb = 0; orb < shown; ++orb) {
        const Ref<SceneObject> slot = m_winStreakOrbs[orb];
        // The callback holds its own reference to the slot, and switching the slot on is also the
        // sign of arrival that the wait below looks for.
        RewardObjectFloater::Create(*m_winStreakOrbFlyer, m_flyingObjectsContainer,
                                    sources[orb]->GetTransform()->Position(),
                                    slot->GetTransform()->Parent()->Position(), *m_sceneObjectFactory,
                                    {slot, [slot] { slot->SetActive(true); }});
        co_await Seconds(OrbIntervalSeconds);
    }
    // The last orbs may still be in the air after the final interval. With none sent, all_of is
    // true at once.
    co_await Until([this, shown] {
        return std::all_of(m_winStreakOrbs.begin(), m_winStreakOrbs.begin() + shown,
                           [](const auto& slot) { return slot->IsActive(); });
    });
}

Routine LevelCompletePopup::OverlayFadeRoutine(float from, float to, float duration) {
    // With a duration of 0 the loop is skipped, so nothing is divided by 0.
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        m_overlay->SetAlpha(from + (to - from) * Math::Clamp01(timer / duration));
        co_await NextFrame();
    }
    // The loop ends short of the target: with frames of 0.2 over 0.5 seconds the last step is at
    // 0.8 of the way.
    m_overlay->SetAlpha(to);
}

// Taps

// The tap that leaves is heard once the interstitial that it brings has closed, and only the first leaves.
void LevelCompletePopup::ButtonClicked() {
    if (IsRunning()) {
        OnButtonClicked();
    } else if (m_skipClicked) {
        // The leaving is already under way, so a further tap gives only the sound.
        PlaySound(ClickSound);
    } else {
        Leave({this, [this] { OnButtonClicked(); }});
    }
}

// Reached in two ways: straight from a tap during the sequence, or as the departure that Leave
// calls when it is over.
void LevelCompletePopup::OnButtonClicked() {
    if (IsRunning()) {
        // Only the tap that changes the speed clicks; later ones find the scale already raised and
        // stay silent.
        if (Time::Scale() != m_speedUpOnTapToSkip) PlaySound(ClickSound);
        SpeedUp();
        return;
    }
    PlaySound(ClickSound);
    m_backToMeta.Emit();
}

void LevelCompletePopup::SpeedUp() const {
    Time::SetScale(m_speedUpOnTapToSkip);
}

void LevelCompletePopup::Leave(Delegate<> depart) {
    // Marks and tests in one step, before the interstitial opens, so a second call while it is
    // showing drops its delegate.
    if (std::exchange(m_skipClicked, true)) {
        return;
    }
    const Ref<SkerryAds> ads = m_skerryServices->SkerryAds();
    // The level must be beyond the limit: with a limit of 20, level 20 leaves at once and level 21
    // brings the interstitial. Without an ads service the departure is immediate as well.
    if (ads && m_coreProgress->CurrentSagaLevel() > m_metaGameParameters->Data().showInterstitialAfterLevel) {
        ads->ShowInterstitial(SkerryAds::PlacementInterstitial, std::move(depart));
    } else {
        depart();
    }
}

// The popup may close in the middle of a sped-up sequence, which then never reaches its own reset
// of the time scale.
void LevelCompletePopup::Close() {
    Time::SetScale(1);
    Super::Close();
}
