/*
 * Drives the star bar from a saved record of what the player has already been shown. Setup draws
 * that older state; UpdateStarChestProgress compares it with the current stars and steps, flies
 * the difference into the bar, opens the chest when it is full and saves the result. The interval
 * is stored apart from the record, because the bar must still fill against the old one after the
 * level has moved on. Each star that lands saves the record, so an interrupted animation picks up
 * from there.
 */
#include "meta/map/chapters/UIStarChestProgressBar.h"

#include "backend/profile/CoreProgressBase.h"
#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IUserPrefs.h"
#include "economy/chests/StarChestManager.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/intro/IntroManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/ui/controls/Button.h"
#include "level/model/CoreLevelManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "meta/map/chapters/UIStarChest.h"
#include "meta/map/menu/ChapterMenuPopup.h"
#include "meta/map/play/PlayButton.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/Meter.h"

namespace {

constexpr float PauseAfterUpdateSeconds = 1;

} // namespace

DESCRIBE(UIStarChestProgressBar::StarChestData) {
    FIELDS(lastStarAmountProgress, lastShownSagaRewardProgress, lastSagaLevel, lastSnippetAmount);
}

DESCRIBE(UIStarChestProgressBar) {
    FIELDS(m_playButton, m_chapterNameTitle, m_button, m_flyingXPStart, m_delay, m_chest, m_starIcon, m_starGlowAnim,
           m_progressBarMeter);
    STATE(m_starChestData);
    INJECTS(m_chapterManager, m_starChestManager, m_coreLevelManager, m_userPrefs, m_introManager);
    METHODS(SetCurrentValues, OnClickButton);
}

void UIStarChestProgressBar::OnAwake() {
    EventManager::Connect(this, &UIStarChestProgressBar::OnMenuToggle);
    Setup();
}

void UIStarChestProgressBar::OnEnable() {
    m_button->Clicks().Subscribe(WhileEnabled(), [this] { OnClickButton(); });
}

void UIStarChestProgressBar::OnMenuToggle(const Event_MenuToggle& event) {
    // Only opening the menu refreshes the title and the chest; the stars and the meter keep what
    // they show.
    if (!event.enableMenu) return;
    ShowChapterTitle(m_chapterManager->CurrentSnippetAmount());
    m_chest->Setup(m_coreProgress->CurrentSagaLevel());
}

void UIStarChestProgressBar::Setup() {
    // The bar never writes a count below nought; a record with one was spoilt outside the game, and the bar starts
    // afresh.
    const auto saved = TryFromJsonText<StarChestData>(m_userPrefs->GetString(StarChestData::Key));
    const bool sound = saved && saved->lastStarAmountProgress >= 0 && saved->lastShownSagaRewardProgress >= 0;
    m_starChestData = sound ? *saved : FirstRecord();
    // Written back at once, so that a first record exists even if no star flies in this session.
    SaveRecord();
    SetupInitialValues();
}

// A player who comes to the map with one star has not seen it fly yet.
UIStarChestProgressBar::StarChestData UIStarChestProgressBar::FirstRecord() const {
    StarChestData record{0, 0, m_coreProgress->CurrentSagaLevel()};
    // In the welcome flow nothing counts as shown, so its first star will still fly.
    if (m_introManager->WelcomeStarChestFlowActive()) return record;

    const int stars = m_starChestManager->CurrentStarAmount();
    // Any count other than 1 is taken as seen: 7 stays 7 and does not replay, while 1 becomes 0
    // and does.
    record.lastStarAmountProgress = stars == 1 ? 0 : stars;
    record.lastShownSagaRewardProgress = m_chapterManager->CurrentSnippetAmount();
    return record;
}

void UIStarChestProgressBar::SetupInitialValues() {
    const int snippets = m_chapterManager->CurrentSnippetAmount();
    // Keeps the old title until the new step has been played out: with 3 recorded and 4 reached,
    // it shows the chapter of 3.
    ShowChapterTitle(m_starChestData.lastSnippetAmount < snippets ? snippets - 1 : snippets);

    const int stars = m_starChestData.lastStarAmountProgress;
    const int previous = PreviousStarChestInterval();
    ShowAmount(stars, previous < 0 ? CurrentInterval() : previous);
    // Without a stored interval the previous one is -1, which is below any star count, so the bar
    // starts empty and GetFill gets no negative limit.
    const bool isEmpty = m_introManager->WelcomeStarChestFlowActive() || previous < stars;
    m_progressBarMeter->SetMeter(isEmpty ? 0 : GetFill(stars, previous));

    const int level = m_coreProgress->CurrentSagaLevel();
    // With level 11 recorded and 12 reached, number and chest still show 11. The number changes,
    // with effects, at the end of AnimateBar.
    const int shownLevel = m_starChestData.lastSagaLevel < level ? level - 1 : level;
    ShowLevelNumber(shownLevel, /*withEffects=*/false);
    m_chest->Setup(shownLevel);
}

void UIStarChestProgressBar::SetCurrentValues() {
    // Saving first makes the record equal to the present state, so the setup that follows finds
    // nothing left to animate.
    SaveShownValues(m_starChestManager->CurrentStarAmount(), m_chapterManager->CurrentSnippetAmount());
    SetupInitialValues();
}

int UIStarChestProgressBar::PreviousStarChestInterval() const {
    // -1 stands for an interval that was never stored.
    return m_userPrefs->GetInt(PREVIOUS_INTERVAL_KEY, -1);
}

void UIStarChestProgressBar::SetPreviousStarChestInterval(int interval) {
    m_userPrefs->SetInt(PREVIOUS_INTERVAL_KEY, interval);
}

int UIStarChestProgressBar::CurrentInterval() const {
    return m_starChestManager->GetStarChestInterval(m_coreProgress->CurrentSagaLevel());
}

void UIStarChestProgressBar::ShowChapterTitle(int snippetAmount) {
    const int index = m_chapterManager->GetChapterIndexBySnippetAmount(std::max(snippetAmount, 0));
    // An index without a config leaves the title as it was.
    if (const ChapterConfig* chapter = m_chapterManager->GetChapterConfig(index)) {
        m_chapterNameTitle->SetText(chapter->localizationKey);
    }
}

void UIStarChestProgressBar::ShowLevelNumber(int level, bool withEffects) {
    m_playButton->UpdateLevelNumber(level, withEffects, m_coreLevelManager->GetLevelDifficultyTag(level));
}

void UIStarChestProgressBar::ShowStars(int stars, int limit) {
    ShowAmount(stars, limit);
    // A limit below 1 means that there is no chest to fill, and the meter is set to 0 without
    // asking GetFill.
    m_progressBarMeter->SetMeter(limit < 1 ? 0 : GetFill(stars, limit));
}

// The caller chooses the stars and chests to record, but the level and the snippet amount are
// always the current ones.
void UIStarChestProgressBar::SaveShownValues(int stars, int chests) {
    m_starChestData = {stars, chests, m_coreProgress->CurrentSagaLevel(), m_chapterManager->CurrentSnippetAmount()};
    SaveRecord();
}

void UIStarChestProgressBar::SaveRecord() {
    m_userPrefs->SetString(StarChestData::Key, ToJsonText(m_starChestData));
}

Routine UIStarChestProgressBar::UpdateStarChestProgress() {
    if (!IsSetupDone()) Setup();
    const int stars = m_starChestManager->CurrentStarAmount();
    const int chests = m_chapterManager->CurrentSnippetAmount();
    const int nextInterval = CurrentInterval();
    // The bar belongs to the chest that was being filled, so the stored interval wins over the
    // current level's.
    const int limit = PreviousStarChestInterval() < 0 ? nextInterval : PreviousStarChestInterval();
    // Where no chest is to be filled any more, the bar stands empty.
    ShowAmount(m_starChestData.lastStarAmountProgress, limit);
    m_progressBarMeter->SetMeter(nextInterval < 1 ? 0 : GetFill(m_starChestData.lastStarAmountProgress, limit));

    if (stars == m_starChestData.lastStarAmountProgress && chests == m_starChestData.lastShownSagaRewardProgress) {
        // Nothing new to fly, but a chest may still be waiting to be claimed, for instance after
        // an earlier run was cut short.
        co_await CheckStarChestReward();
    } else {
        co_await AnimateBar(stars, chests, limit);
        co_await Seconds(PauseAfterUpdateSeconds);
    }
    // Comes last: if the animation is interrupted, the next run still fills the bar against the
    // old interval.
    SetPreviousStarChestInterval(nextInterval);
}

Routine UIStarChestProgressBar::AnimateBar(int stars, int chests, int limit) {
    const int from = m_starChestData.lastStarAmountProgress;
    // Going from 3 to 4 stars of 5 with the same step count only flies the difference. A new step
    // or a full bar means that a chest has to open, even if the current star count is now lower
    // than the recorded one.
    if (chests == m_starChestData.lastShownSagaRewardProgress && stars < limit) {
        // Matches the meter's movement to the time over which the stars are sent out.
        m_progressBarMeter->SetTweenDuration(static_cast<float>(TokensFor(stars - from)) * m_flyingXpSpawnInterval);
        co_await FlyStars(from, stars, limit);
    } else {
        co_await FillAndOpenChest(stars, limit);
    }

    if (m_introManager->WelcomeStarChestFlowActive()) {
        // The star that opened the welcome chest is recorded as already shown in the next one,
        // with no chest counted yet.
        SaveShownValues(1, 0);
    } else {
        SaveShownValues(stars, chests);
    }
    ShowLevelNumber(m_coreProgress->CurrentSagaLevel(), /*withEffects=*/true);
}

// Fills the old chest, opens it, and then starts the next. From 3 of 5, with 1 star in the new
// chest, the bar fills up to 5, the reward is shown, and 1 star flies into the emptied bar.
Routine UIStarChestProgressBar::FillAndOpenChest(int stars, int limit) {
    co_await FlyStars(m_starChestData.lastStarAmountProgress, limit, limit);
    AudioWrapper::Instance().PostEvent("ui_meta_reward_chest_gen_unlock");
    co_await m_chest->Bounce();

    if (m_introManager->WelcomeStarChestFlowActive()) {
        co_await Present(m_rewardManager->GetExistingRewardBundle(m_introManager->GetRewardBundleName()), {});
        // That star is drawn by ShowStars below, so it must not fly a second time at the end.
        stars = 0;
        // The star that opened the welcome chest also counts towards the first real one, and is filled in as any
        // other star, so that the bar shows it as it will after a restart.
        ShowStars(1, m_starChestManager->GetStarChestIntervalFromConfig(m_coreProgress->CurrentSagaLevel()));
    } else {
        co_await ClaimStarChest();
        // Claiming has just saved the current star count as shown. Each landing star adds to that
        // field, so without this reset the stars of the new chest would be counted twice.
        m_starChestData.lastStarAmountProgress = 0;
        ShowStars(0, CurrentInterval());
    }
    co_await FlyStars(0, stars, CurrentInterval());
}

Routine UIStarChestProgressBar::FlyStars(int from, int to, int limit) {
    const int count = TokensFor(to - from);
    // Shared, because the landing callbacks and the wait at the end must see the same count, and a
    // callback can run after its loop turn is over.
    const auto arrivals = std::make_shared<int>(0);
    for (int star = 0; star < count; ++star) {
        const auto arrive = [this, arrivals, limit] { OnStarArrived((*arrivals)++, limit); };
        SpawnXPFlyer(*m_rewardObjectFloaterTemplate, m_flyingXPStart->Position(), {this, arrive}, /*useRealtime=*/true);
        co_await Seconds(m_flyingXpSpawnInterval);
    }
    // Only whole seconds count: a delay of 1.5 waits 1 second, and 0.9 waits none.
    co_await Seconds(std::trunc(m_delay));
    // Returns only when each star has landed, so callers can open the chest or save the totals
    // without a late star changing them.
    co_await Until([arrivals, count] { return *arrivals == count; });
}

void UIStarChestProgressBar::OnStarArrived(int earlierArrivals, int limit) {
    AudioWrapper::Instance().SetParameter("token_count", static_cast<float>(earlierArrivals));
    AudioWrapper::Instance().PostEvent("ui_resource_progress_token_receive");

    int& stars = m_starChestData.lastStarAmountProgress;
    // One flying star can stand for several, so the sum is capped: with 2 per star, 4 of 5 becomes
    // 5, not 6.
    stars = std::min(stars + m_xpIconSpawnedPerXpAmount, limit);
    ShowAmount(stars, limit);
    SpawnXPParticles(*m_progressBarMeter, *m_starIcon, *m_starGlowAnim);
    m_progressBarMeter->AnimateMeter(GetFill(stars, limit)).Subscribe(this);
    // Saved at each landing, so that leaving in mid-flight does not replay the stars already
    // counted.
    SaveRecord();
}

Routine UIStarChestProgressBar::CheckStarChestReward() {
    if (!IsSetupDone()) Setup();
    // With nothing to claim it ends at once and skips the pause.
    if (!m_rewardManager->IsSagaProgressRewardAvailable()) co_return;
    co_await ClaimStarChest();
    co_await Seconds(PauseAfterUpdateSeconds);
}

Routine UIStarChestProgressBar::ClaimStarChest() {
    // The reward belongs to the level just won, one below the current: at level 12 it passes 11.
    return Present(m_rewardManager->GetExistingRewardBundle(BundleSourceType::StarChest),
                   {{"sagaLevel", m_coreProgress->CurrentSagaLevel() - 1}});
}

// The parameters are taken by value because the coroutine goes on using them after the caller's
// temporaries are gone.
Routine UIStarChestProgressBar::Present(std::optional<InventoryItemBundle> bundle, ContentTable content) {
    const PaddockMeta::Reward reward = bundle ? RewardManager::CreateRewardFromBundle(*bundle) : PaddockMeta::Reward();
    if (!reward.items.empty()) {
        co_await m_rewardManager->ApplyRewardAsObservable(ChestType::StarChest, reward, Vector2(0), content).First();
    }
    // Runs even when there was no reward to present, so the record catches up either way. It
    // overwrites the star count that FlyStars built up.
    SaveShownValues(m_starChestManager->CurrentStarAmount(), m_chapterManager->CurrentSnippetAmount());
}

Routine UIStarChestProgressBar::ShowWelcomeTooltip() {
    // The flag limits the tooltip to one showing; later calls just wait a frame.
    if (!m_introManager->WelcomeChestTooltipShown()) {
        m_chest->ShowWelcomeToolTip();
        m_introManager->SetWelcomeChestTooltipShown(true);
    }
    co_await NextFrame();
}

void UIStarChestProgressBar::OnClickButton() {
    const int snippets = m_chapterManager->CurrentSnippetAmount();
    // The menu gets the levels won, one less than the current level, and only the number of
    // chapters that the last level reaches.
    PopupHost::Show<ChapterMenuPopup>()->SetData(m_chapterManager->GetChapterIndexBySnippetAmount(snippets), snippets,
                                                 m_coreProgress->CurrentSagaLevel() - 1,
                                                 m_chapterManager->GetChaptersAmountAvailable(), false, false);
}
