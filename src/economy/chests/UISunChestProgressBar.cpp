/*
 * Moves the sun chest's meter from the experience last shown to what the player has now, and stops
 * on the way to hand out coins and chest. UpdateXpAfterReturnLobby is the full path: it sets the
 * bar up, gives the rewards already passed, then steps point by point through StepTo. Each step
 * moves the pair of shown values, and CheckPendingRewards grants what lies between them.
 * AnimateProgressBar is the quicker path, which tweens the fill and punches icons but grants
 * nothing. The shown values are shared by all bars, so a new bar goes on where the last one stood.
 */
#include "economy/chests/UISunChestProgressBar.h"

#include "backend/profile/CoreProgressBase.h"
#include "economy/chests/SunChestManager.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Tween.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/widgets/Meter.h"

namespace {

constexpr float PunchScale = 1.5f;
constexpr float PunchSeconds = 0.5f;
constexpr float PauseAfterRewardSeconds = 1;

PerRun<int> s_lastShownXp;
// Before the latest step or tween. Whatever lies from here to the above has been passed.
PerRun<int> s_previousLastShownXp;

} // namespace

DESCRIBE(UISunChestProgressBar) {
    FIELDS(m_firstCoin, m_firstCoinCollectedIcon, m_secondCoin, m_secondCoinCollectedIcon, m_sunIcon, m_sunGlowAnim,
           m_chestIcon, m_chestGlowAnim, m_chestButton, m_toolTip, m_toolTipText, m_toolTipCloseButton, m_fillMeter);
    FIELD(m_chestGlowClip).Animation("m_chestGlowAnim");
    FIELD(m_chestGlowStopClip).Animation("m_chestGlowAnim");
    INJECTS(m_sunChestManager);
}

int UISunChestProgressBar::LastShownXp() {
    return *s_lastShownXp;
}

void UISunChestProgressBar::OnEnable() {
    // Starts the pitch of the arriving tokens from the bottom again.
    m_tokenCount = 0;
    // Tied to the enabled time because OnEnable subscribes anew whenever it runs.
    m_chestButton->Clicks().Subscribe(WhileEnabled(), [this] { OnClickChestButton(); });
    m_toolTipCloseButton->Clicks().Subscribe(WhileEnabled(), [this] { OnClickToolTipCloseButton(); });
}

void UISunChestProgressBar::Setup() {
    // Several routines call this to be sure of a prepared bar; the exchange lets the body run once
    // for each bar.
    if (std::exchange(m_setupCalled, true)) return;
    // With 120 points, 30 of them from the last win, the bar starts at 90 and leaves 30 to fill. A
    // gain larger than the points left starts it at 0.
    if (*s_lastShownXp <= 0) {
        *s_previousLastShownXp = 0;
        // Without the win that has just been booked, so that the first one fills the bar like any other.
        SaveShownValues(std::max(m_coreProgress->PlayerXp() - m_sunChestManager->LastXpGain(), 0));
    }
    SetupInitialValues();
    m_toolTip->SetActive(false);
}

void UISunChestProgressBar::SetupInitialValues() {
    const int limit = m_sunChestManager->ChestXPThreshold();
    PlaceCoinMarkers();
    ShowXp(*s_lastShownXp);
    // A bar that was already full gets its glow here, since no tween will pass the chest's
    // threshold to start it.
    if (GetFill(*s_lastShownXp, limit) >= 1) m_chestGlowAnim->Play(m_chestGlowClip);

    const auto isCollected = [this](BundleSourceType source) {
        // A missing bundle alone is not enough, as the coin may not have been reached yet; the bar
        // must also be beyond it.
        return !m_rewardManager->IsRewardBundleAvailable(source) && ThresholdOf(source) < *s_lastShownXp;
    };
    if (isCollected(BundleSourceType::FirstCoin)) m_firstCoinCollectedIcon->SetActive(true);
    if (isCollected(BundleSourceType::SecondCoin)) m_secondCoinCollectedIcon->SetActive(true);
}

void UISunChestProgressBar::PlaceCoinMarkers() {
    // The meter's width is read below, so pending layout has to be settled first.
    Layout::Flush();
    const auto place = [this](RectTransform& marker, BundleSourceType source) {
        // A coin at 30 of 100 on a meter 400 wide sits 120 from the starting end, or at -120 when
        // it is anchored on the right.
        const float fill = GetFill(ThresholdOf(source), m_sunChestManager->ChestXPThreshold());
        // From the end that the meter fills from, which is the right where lines read from there.
        const float side = marker.AnchorMin().x > 0.5f ? -1.0f : 1.0f;
        marker.SetAnchoredPosition(
            {side * RectTransform::Of(m_fillMeter)->Width() * fill, marker.AnchoredPosition().y});
    };
    place(*m_firstCoin, BundleSourceType::FirstCoin);
    place(*m_secondCoin, BundleSourceType::SecondCoin);
}

// The start mark moves along with the shown value, so that a jump of the bar does not count as
// passing an icon.
void UISunChestProgressBar::SaveShownValues(int xp) {
    *s_lastShownXp = m_startShownXp = xp;
}

// Changes the display alone; the stored values have to be set separately.
void UISunChestProgressBar::ShowXp(int xp) {
    const int limit = m_sunChestManager->ChestXPThreshold();
    ShowAmount(xp, limit);
    m_fillMeter->SetMeter(GetFill(xp, limit));
}

// In single precision, like the fill: a wider product falls just short of many whole numbers.
int UISunChestProgressBar::XpOfFill(float fill) const {
    // The cast drops the fraction: at a threshold of 100, a fill of 0.456 is 45 points.
    return static_cast<int>(fill * static_cast<float>(m_sunChestManager->ChestXPThreshold()));
}

void UISunChestProgressBar::HideCollectedIcons() {
    m_firstCoinCollectedIcon->SetActive(false);
    m_secondCoinCollectedIcon->SetActive(false);
}

Routine UISunChestProgressBar::SpawnFliers(Ref<RewardObjectFloater> original, int fromXp, int toXp, Vector3 start,
                                           bool useRealtime, Delegate<> onFlyerReached) {
    // Shared between this routine and the callbacks of the fliers, which arrive in their own time.
    const auto inFlight = std::make_shared<int>(0);
    const auto arrive = [this, inFlight, onFlyerReached] {
        onFlyerReached();
        --*inFlight;
        SpawnXPParticles(*m_fillMeter, *m_sunIcon, *m_sunGlowAnim);
        SetTokenAudioPitch();
    };
    for (int left = TokensFor(toXp - fromXp); left > 0; --left) {
        // Counted before the flier exists, so that one arriving at once cannot take the count
        // below zero.
        ++*inFlight;
        SpawnXPFlyer(*original, start, {this, arrive}, useRealtime);
        co_await Seconds(m_flyingXpSpawnInterval);
    }
    // Ends when the last flier has landed, or at once if the gain was worth no tokens.
    co_await Until([inFlight] { return *inFlight == 0; });
}

Routine UISunChestProgressBar::SpawnFliers(Ref<RewardObjectFloater> original, int gainXp, Vector3 start,
                                           Delegate<> onFlyerReached, bool useRealtime) {
    // The number of fliers depends on the difference alone, so the shown value serves merely as a
    // starting point.
    return SpawnFliers(original, *s_lastShownXp, *s_lastShownXp + gainXp, start, useRealtime, onFlyerReached);
}

Routine UISunChestProgressBar::SpawnFliers(int gainXp, Vector3 start, Delegate<> onFlyerReached, bool useRealtime) {
    return SpawnFliers(m_rewardObjectFloaterTemplate, gainXp, start, onFlyerReached, useRealtime);
}

void UISunChestProgressBar::SetTokenAudioPitch() {
    // The first token after enabling sends 0, the next 1, and so on.
    AudioWrapper::Instance().SetParameter("token_count", static_cast<float>(m_tokenCount++));
}

Routine UISunChestProgressBar::AnimateProgressBar(float totalTweenDuration, int nowXp, int nextLevel,
                                                  Delegate<> onComplete) {
    // Both marks move up to the present value, so that this tween's icons and the later reward
    // check look at what it passes and not at earlier ground.
    m_startShownXp = *s_previousLastShownXp = *s_lastShownXp;
    m_fillMeter->SetTweenDuration(totalTweenDuration);
    co_await m_fillMeter->AnimateMeter(GetFill(nowXp, nextLevel)).Do([this](float fill) { OnUpdateMeter(fill); });
    // The fill can fall a point short of it.
    ShowAmount(nowXp, nextLevel);
    onComplete();
}

void UISunChestProgressBar::OnUpdateMeter(float fill) {
    *s_lastShownXp = XpOfFill(fill);
    ShowAmount(*s_lastShownXp, m_sunChestManager->ChestXPThreshold());

    const std::pair<BundleSourceType, Transform*> icons[] = {{BundleSourceType::FirstCoin, m_firstCoin},
                                                             {BundleSourceType::SecondCoin, m_secondCoin},
                                                             {BundleSourceType::SunChest, m_chestIcon}};
    for (const auto& [source, icon] : icons) {
        const int threshold = ThresholdOf(source);
        // From 40, a coin at 50 is punched when 52 is shown; the mark then moves to 52, so the
        // next update skips it. A threshold of 0, for no coin, is already behind the mark.
        if (m_startShownXp >= threshold || threshold > *s_lastShownXp) continue;
        // Started without waiting, so the meter goes on filling while the icon punches.
        AnimateIcon(icon, PunchScale, PunchSeconds).Start(this);
        if (source == BundleSourceType::SunChest) m_chestGlowAnim->Play();
        m_startShownXp = *s_lastShownXp;
        return;
    }
}

// Two tweens of the given length, so a caller that waits with PunchSeconds waits a full second.
Routine UISunChestProgressBar::AnimateIcon(Ref<Transform> icon, float targetScale, float duration) {
    co_await Tween::Scale(icon, targetScale, duration).Ease(Ease::Punch);
    co_await Tween::Scale(icon, 1.0f, duration).Ease(Ease::Punch);
}

Routine UISunChestProgressBar::UpdateXpAfterReturnLobby() {
    Setup();
    // A coin that was passed and never claimed counts as passed again.
    for (const BundleSourceType coin : {BundleSourceType::FirstCoin, BundleSourceType::SecondCoin}) {
        // With 80 shown and an unclaimed coin at 30, the lower end drops to 30, and CheckForReward
        // finds the coin between 30 and 80.
        if (!m_rewardManager->IsRewardBundleAvailable(coin)) continue;
        *s_previousLastShownXp = std::min(*s_previousLastShownXp, ThresholdOf(coin));
    }
    ShowXp(*s_lastShownXp);
    // What the bar has already passed is handed out before it moves on.
    co_await CheckPendingRewards();
    co_await UpdateProgressBarAfterRewards();
}

bool UISunChestProgressBar::HasGoneRound(int xp) const {
    // Falling points alone do not prove a chest: the bar must have been full, or a chest must be
    // waiting to be given.
    return xp < *s_lastShownXp && (*s_lastShownXp >= m_sunChestManager->ChestXPThreshold() ||
                                   m_rewardManager->IsRewardBundleAvailable(BundleSourceType::SunChest));
}

void UISunChestProgressBar::RestartFrom(int xp) {
    HideCollectedIcons();
    // The coins may lie elsewhere now, because the thresholds come from a draw that can have been
    // renewed.
    PlaceCoinMarkers();
    *s_previousLastShownXp = 0;
    SaveShownValues(xp);
    ShowXp(xp);
}

// Less experience than was shown means that a chest has been paid for with it, unless the player has no chest for it:
// then it was paid on another device, and the bar fills again from nothing without passing a chest.
Routine UISunChestProgressBar::UpdateProgressBarAfterRewards() {
    Setup();
    // Read once, before the waits; points that arrive during the animation are left for the next
    // update.
    const int now = m_coreProgress->PlayerXp();
    // After a restart the shown value is 0, so the sum below is simply the present points.
    if (now < *s_lastShownXp && !HasGoneRound(now)) RestartFrom(0);
    // With 90 shown, 15 now and a threshold of 100, this is 15 - 90 + 100 = 25: ten points to the
    // end and fifteen on the emptied bar.
    const int addXp = now - *s_lastShownXp + (now < *s_lastShownXp ? m_sunChestManager->ChestXPThreshold() : 0);
    co_await UpdateProgressBarAfterRewards(addXp);
    SaveShownValues(now);
    ShowXp(now);
}

// A bar filled to its end, exactly or beyond, starts again from nothing.
Routine UISunChestProgressBar::UpdateProgressBarAfterRewards(int addXp) {
    const int max = m_sunChestManager->ChestXPThreshold();
    const int target = *s_lastShownXp + addXp;
    if (target < max) co_return co_await StepTo(target);

    // Waits for the chest to be given at the full bar before the icons are cleared and the coins
    // move.
    co_await StepTo(max);
    HideCollectedIcons();
    PlaceCoinMarkers();
    *s_previousLastShownXp = 0;
    SaveShownValues(0);
    // From 90 with 25 added, the target is 115 and 15 remain. An exact fill leaves 0, which takes
    // no step.
    co_await StepTo(target - max);
}

// One point a frame.
Routine UISunChestProgressBar::StepTo(int xp) {
    const int limit = m_sunChestManager->ChestXPThreshold();
    // Needed even when no step follows: after an exact fill, this is what empties the meter.
    m_fillMeter->SetMeter(GetFill(*s_lastShownXp, limit));
    for (int shown = *s_lastShownXp + 1; shown <= xp; ++shown) {
        m_fillMeter->SetMeter(GetFill(shown, limit));
        // The bar stands still on a threshold until its reward has been shown.
        co_await CheckRewardsOnProgressBar(shown);
        co_await NextFrame();
    }
}

// The point is counted as it is, not read back from the fill, which the curve may bend.
Routine UISunChestProgressBar::CheckRewardsOnProgressBar(int xp) {
    *s_previousLastShownXp = *s_lastShownXp;
    *s_lastShownXp = xp;
    co_await CheckPendingRewards();
}

Routine UISunChestProgressBar::CheckPendingRewards() {
    // Each reward is awaited before the next is looked at, so their popups do not overlap.
    if (CheckForReward(BundleSourceType::FirstCoin)) co_await RewardAsync(BundleSourceType::FirstCoin);
    if (CheckForReward(BundleSourceType::SecondCoin)) co_await RewardAsync(BundleSourceType::SecondCoin);
    if (CheckForReward(BundleSourceType::SunChest)) {
        co_await CheckForRewardAvailability(ChestType::SunChest, BundleSourceType::SunChest, Vector2(0));
        // Stopped after the chest has been given, so that it glows until then.
        m_chestGlowAnim->Play(m_chestGlowStopClip);
    }
}

bool UISunChestProgressBar::CheckForReward(BundleSourceType source) const {
    const int threshold = ThresholdOf(source);
    // Both ends count, so a coin at 30 matches the step from 29 to 30 and again the one from 30 to
    // 31. The bundle, gone once claimed, keeps it from being given twice.
    return *s_previousLastShownXp <= threshold && threshold <= *s_lastShownXp &&
           m_rewardManager->IsRewardBundleAvailable(source);
}

int UISunChestProgressBar::ThresholdOf(BundleSourceType source) const {
    if (source == BundleSourceType::FirstCoin) return m_sunChestManager->GetFirstCoinXpThreshold();
    if (source == BundleSourceType::SecondCoin) return m_sunChestManager->GetSecondCoinXpThreshold();
    // Any source other than the two coins is taken for the chest.
    return m_sunChestManager->ChestXPThreshold();
}

Routine UISunChestProgressBar::RewardAsync(BundleSourceType source) {
    const bool isFirst = source == BundleSourceType::FirstCoin;
    const Ref<RectTransform> marker = isFirst ? m_firstCoin : m_secondCoin;
    co_await AnimateIcon(marker, PunchScale, PunchSeconds);
    // The reward starts from the marker, and the collected icon waits until it is over.
    co_await CheckForRewardAvailability(ChestType::CoinsPopup, source, marker->Position2D());
    (isFirst ? m_firstCoinCollectedIcon : m_secondCoinCollectedIcon)->SetActive(true);
}

Routine UISunChestProgressBar::CheckForRewardAvailability(ChestType chestType, BundleSourceType source,
                                                          Vector2 spawnPosition) {
    const std::optional<InventoryItemBundle> bundle = m_rewardManager->GetExistingRewardBundle(source);
    // A missing or empty bundle ends the routine quietly, and the caller goes on as after a
    // reward.
    if (!bundle) co_return;
    const PaddockMeta::Reward reward = RewardManager::CreateRewardFromBundle(*bundle);
    if (reward.items.empty()) co_return;

    // Waits for the first value of the reward's stream, then pauses so that the bar does not move
    // on at once.
    co_await m_rewardManager->ApplyRewardAsObservable(chestType, reward, spawnPosition).First();
    co_await Seconds(PauseAfterRewardSeconds);
}

// The tooltip stays until it is closed.
void UISunChestProgressBar::OnClickChestButton() {
    // Disabled while the tooltip is open; closing it is what enables the button again.
    m_chestButton->SetEnabled(false);
    m_toolTip->SetActive(true);
    m_toolTipText->SetText("GENERIC/sunChestTooltip");
}

void UISunChestProgressBar::OnClickToolTipCloseButton() {
    m_chestButton->SetEnabled(true);
    m_toolTip->SetActive(false);
}

bool UISunChestProgressBar::CloseToolTip() {
    // Tells the caller whether there was a tooltip to close.
    if (!m_toolTip->IsActive()) return false;
    // Goes through the click handler so that the chest button is enabled again too.
    OnClickToolTipCloseButton();
    return true;
}
