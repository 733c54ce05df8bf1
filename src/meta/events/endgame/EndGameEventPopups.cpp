/*
 * Shows the challenge's popups, above all the info popup with its leaderboard and the group's
 * reward meter. SetData fills it through Setup, and while no leaderboard is there OnFrame keeps
 * asking for the current event. Once it has appeared, Sequence moves the meter from the last shown
 * sum to the present one, which claims each threshold it passes and sends the rewards flying to
 * the chest. If the event is over, the chest then opens and the popup closes. The threshold items,
 * their places on the meter and the event's rewards share one index, so they must be built
 * together.
 */
#include "meta/events/endgame/EndGameEventPopups.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "meta/events/UITooltipRewards.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/MetaUtils.h"
#include "ui/widgets/Meter.h"

DESCRIBE(EndGameEventStartPopup) {}

DESCRIBE(EndGameEventEndPopup) {
    INJECTS(m_endGameEventManager);
}

DESCRIBE(UICooperationRewardItem) {
    FIELDS(m_rewardIconEnabled, m_rewardIconDisabled, m_amount, m_amountDisabled);
    INJECTS(m_shopSpriteMapping);
}

DESCRIBE(UIThresholdItem) {
    FIELDS(m_enabledRoot, m_disabledRoot, m_thresholdText, m_thresholdTextDisabled, m_rewards);
}

DESCRIBE(EndGameEventInfoPopup) {
    FIELDS(m_eventDurationText, m_infoButton, m_cooperativeChestButton, m_cooperativeChestRewardTooltip, m_infoTooltip,
           m_eventRoot, m_loadingRoot, m_cooperativeChest, m_rewardFlyerTemplate, m_flyerTarget, m_flyerSpawnParent,
           m_thresholdContentRoot, m_thresholdTemplate, m_collaborativeMeter, m_meterStartPos, m_meterEndPos);
    // The scene may leave these out, so Init checks the button before using it.
    OPTIONAL_FIELDS(m_infoTooltipButton, m_flyingSpawnInterval);
    INJECTS(m_eventManager, m_sceneObjectFactory, m_rewardManager);
    STATE(m_isEventActive, m_isLoading);
}

namespace {

// The group's sum last shown on the meter, so that each opening animates only what has been gained since.
PerRun<std::optional<int>> s_lastCooperativeScore;

constexpr float ChestBounceScale = 1.5F;
constexpr float ChestBounceSeconds = 0.2F;
constexpr float ChestSettleSeconds = 0.1F;

// With no threshold above nought, every threshold is reached from the start and the meter stands full.
float Fraction(int amount, int max) {
    // For example, 30 of 120 gives 0.25, and 150 of 120 is held at 1.
    return max > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(max), 0.F, 1.F) : 1.F;
}

} // namespace

LeaderboardEventManager<EndGameEventResponse>& EndGameEventEndPopup::EventManager() const {
    return *m_endGameEventManager;
}

void UICooperationRewardItem::SetData(const InventoryItemStacked& item, bool available) {
    const Ref<Sprite> sprite = m_shopSpriteMapping->GetItemSprite(item.itemType, item.itemID);
    // Both looks get the same sprite and amount and only one is visible, so calling this again
    // with the other flag is enough to light up the slot.
    for (const Ref<Image>& icon : {m_rewardIconEnabled, m_rewardIconDisabled}) {
        icon->SetSprite(sprite);
    }
    m_rewardIconEnabled->GetSceneObject()->SetActive(available);
    m_rewardIconDisabled->GetSceneObject()->SetActive(!available);
    m_amount->SetText(Kestrom::Localizer::Number(item.count));
    m_amountDisabled->SetText(Kestrom::Localizer::Number(item.count));
    m_amount->GetSceneObject()->SetActive(available);
    m_amountDisabled->GetSceneObject()->SetActive(!available);
}

void UIThresholdItem::SetData(int threshold, const std::vector<InventoryItemStacked>& items, bool available) {
    m_thresholdText->SetText(Kestrom::Localizer::Number(threshold));
    m_thresholdTextDisabled->SetText(Kestrom::Localizer::Number(threshold));
    m_disabledRoot->SetActive(!available);
    m_enabledRoot->SetActive(available);
    for (std::size_t slot = 0; slot < m_rewards.size(); ++slot) {
        // With 3 slots and 2 items the third slot is hidden. Items beyond the slots are left out.
        m_rewards[slot]->GetSceneObject()->SetActive(slot < items.size());
        if (slot < items.size()) m_rewards[slot]->SetData(items[slot], available);
    }
}

void UIThresholdItem::UpdateRewardState(std::size_t slot, const InventoryItemStacked& item, bool available) {
    // Called as a flying reward lands, and changes only that slot.
    if (slot < m_rewards.size()) m_rewards[slot]->SetData(item, available);
}

Vector3 UIThresholdItem::GetRewardPosition(std::size_t slot) const {
    // A slot that does not exist gives the place of the whole item.
    return (slot < m_rewards.size() ? m_rewards[slot]->GetTransform() : GetTransform())->Position();
}

void EndGameEventInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_infoTooltip->SetActive(false);
    // The template stays hidden; CreateCooperativeMeter makes copies of it and switches those on.
    m_thresholdTemplate->SetActive(false);
    // The subscriptions are held in m_disposables, which OnDestroy empties.
    m_infoButton->Clicks().Subscribe(m_disposables, [this] { OnInfoButtonClicked(); });
    if (m_infoTooltipButton) m_infoTooltipButton->Clicks().Subscribe(m_disposables, [this] { OnInfoButtonClicked(); });
    m_cooperativeChestButton->Clicks().Subscribe(m_disposables, [this] { OnCooperativeChestRewardClicked(); });
    ::EventManager::AsObservable(SimpleEvent::ReloginFromResume).Subscribe(m_disposables, [this] { CloseImmediate(); });
}

void EndGameEventInfoPopup::SetData(const Event& event) {
    // May be null, which shows the loading state, and may be called again when the event arrives.
    m_activeEvent = event;
    Setup();
}

void EndGameEventInfoPopup::OnInfoButtonClicked() {
    m_infoTooltip->SetActive(!m_infoTooltip->IsActive());
}

// What the group has reached so far; nothing to show before the first mark.
void EndGameEventInfoPopup::OnCooperativeChestRewardClicked() {
    if (!m_activeEvent) return;
    const std::vector<InventoryItemStacked> reached = m_eventManager->GetReachedCooperativeRewards(*m_activeEvent);
    if (reached.empty()) return;
    SceneObject* tooltip = m_cooperativeChestRewardTooltip->GetSceneObject();
    tooltip->SetActive(!tooltip->IsActive());
    // Filled with each click, so the tooltip follows the group's sum.
    m_cooperativeChestRewardTooltip->SetData(reached);
}

void EndGameEventInfoPopup::Setup() {
    const int total = m_activeEvent ? LeaderboardEventManagerBase::CalculateTotalCooperativeScore(*m_activeEvent) : 0;
    const int lastClaimed = FindLastClaimedThreshold(total);
    // On the first showing of a run, or when the sum is lower than the one remembered, as with
    // another event, the meter starts from the last claimed threshold. With 10 and 25 claimed and
    // a sum of 30, it starts at 25 and later moves to 30.
    if (!*s_lastCooperativeScore || **s_lastCooperativeScore > total) *s_lastCooperativeScore = lastClaimed;

    m_isEventActive = m_activeEvent != nullptr;
    // A leaderboard without players also counts as loading, so OnFrame goes on asking.
    m_isLoading = !m_activeEvent || !m_activeEvent->Leaderboard || m_activeEvent->Leaderboard->Size <= 0;
    m_loadingRoot->SetActive(m_isLoading);
    m_eventRoot->SetActive(!m_isLoading);
    if (m_isLoading) {
        m_eventDurationText->SetText("-");
        // Leaves before the meter is built, so code that uses the threshold items must check
        // m_isLoading first.
        return;
    }
    CreateLeaderboard(m_eventManager->CurrentEventScore());
    CreateCooperativeMeter();
}

// The threshold of the last reward of the event that the meter has handed out and the sum still covers.
int EndGameEventInfoPopup::FindLastClaimedThreshold(int total) const {
    if (total <= 0 || !m_activeEvent) return 0;
    int last = 0;
    const auto& rewards = m_activeEvent->CooperativeRewards;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        if (m_eventManager->IsCooperativeRewardClaimed(index) && total >= rewards[index].Threshold) {
            // The last match wins, not the largest, so the rewards are expected in rising order.
            // With 10 and 25 claimed and a sum of 20, the result is 10.
            last = rewards[index].Threshold;
        }
    }
    return last;
}

// Each threshold sits along the meter at its share of the largest.
void EndGameEventInfoPopup::CreateCooperativeMeter() {
    if (m_activeEvent->CooperativeRewards.empty()) return;
    const int last = s_lastCooperativeScore->value_or(0);
    const int max = EndGameEventManager::GetMaxCooperativeThreshold(*m_activeEvent);
    // Set without animation to the old sum, which gives CheckCooperativeThresholdUpdate its
    // starting point.
    m_collaborativeMeter->SetMeter(Fraction(last, max));

    for (const Ref<UIThresholdItem>& item : m_thresholdItems) {
        // Setup can run more than once, and without this the earlier items would stay on the
        // meter.
        Destroy(item->GetSceneObject());
    }
    m_thresholdItems.clear();
    m_thresholdRanges.clear();
    const float startX = m_meterStartPos->Position().x;
    const float endX = m_meterEndPos->Position().x;
    for (const LeagueEventResponse::Reward& reward : m_activeEvent->CooperativeRewards) {
        const Ref<SceneObject> created =
            m_sceneObjectFactory->Create(m_thresholdTemplate, Vector3(0), 0, m_thresholdContentRoot);
        created->SetActive(true);
        const float share = Fraction(reward.Threshold, max);
        const Vector3 at = created->GetTransform()->Position();
        // Only x changes. From 100 to 500, a share of 0.25 puts the item at 200.
        created->GetTransform()->SetPosition({startX + (endX - startX) * share, at.y, at.z});
        const Ref<UIThresholdItem> item = created->GetComponent<UIThresholdItem>();
        // Judged by the old sum, so a threshold reached since then starts dark and lights up as
        // its rewards land.
        item->SetData(reward.Threshold, reward.Items, last >= reward.Threshold);
        m_thresholdItems.push_back(item);
        m_thresholdRanges.push_back(share);
    }
}

void EndGameEventInfoPopup::OnAppeared() {
    Super::OnAppeared();
    // Without a leaderboard there is no row to scroll to and no meter to move; OnFrame takes over
    // when one arrives.
    if (m_isLoading) return;
    ScrollToPlayer();
    StartRoutine(Sequence());
}

void EndGameEventInfoPopup::OnFrame() {
    if (m_isLoading) {
        // Setup runs inside this call, so m_isLoading may have changed by the next line.
        if (const Event current = m_eventManager->GetCurrentEvent()) SetData(current);
        // A board that comes in while the popup is open is scrolled to the player once its rows are laid out.
        if (!m_isLoading && GetState() == State::Idle) StartRoutine(ScrollToPlayerWhenLaidOut());
    }
    if (m_isEventActive) UpdateTimer();
}

Routine EndGameEventInfoPopup::ScrollToPlayerWhenLaidOut() {
    co_await NextFrame();
    ScrollToPlayer();
}

// An event that has ended shows no time left, not the time since.
void EndGameEventInfoPopup::UpdateTimer() {
    const TimeSpan left = m_eventManager->GetTimeDurationTillEnd(m_activeEvent);
    m_eventDurationText->SetText(MetaUtils::ParseTime(std::max(left, TimeSpan())));
}

Routine EndGameEventInfoPopup::Sequence() {
    // The meter has to finish first, because the second step can close the popup.
    co_await CheckCooperativeThresholdUpdate();
    co_await CheckCooperativeRewardsEndEvent();
}

Routine EndGameEventInfoPopup::CheckCooperativeThresholdUpdate() {
    const int total = LeaderboardEventManagerBase::CalculateTotalCooperativeScore(*m_activeEvent);
    // Nothing to play when the sum has not grown since it was last shown.
    if (s_lastCooperativeScore->value_or(0) >= total || m_activeEvent->CooperativeRewards.empty()) co_return;

    const int max = EndGameEventManager::GetMaxCooperativeThreshold(*m_activeEvent);
    *s_lastCooperativeScore = total;
    // A replay subject remembers its completion, so an animation that ends before the co_await
    // below cannot leave the routine waiting.
    const ReplaySubject<> done;
    m_collaborativeMeter->AnimateMeter(Fraction(total, max))
        .Subscribe(
            m_disposables, [this](float fill) { OnUpdateMeter(fill); }, {}, [done] { done.CompleteWith({}); });
    // Waits for the meter only; reward flights begun on the way run in routines of their own.
    co_await done;
}

void EndGameEventInfoPopup::OnUpdateMeter(float fill) {
    for (std::size_t index = 0; index < m_thresholdRanges.size(); ++index) {
        // One step can pass several marks: with marks at 0.2, 0.5 and 1, a fill of 0.55 claims the
        // first two if they are still open.
        if (fill >= m_thresholdRanges[index] && !m_eventManager->IsCooperativeRewardClaimed(index)) {
            // Claimed before the flight starts, because the fill stays above the mark in later
            // steps and would start it again.
            m_eventManager->SetCooperativeRewardStatus(index);
            StartRoutine(ClaimCooperativeRewardsAnimation(index));
        }
    }
}

// The rewards fly from their slots into the group's chest, and the slots light up as each lands. Items past the
// threshold's slots are not shown on it, and so do not fly either.
Routine EndGameEventInfoPopup::ClaimCooperativeRewardsAnimation(std::size_t reward) {
    // Copied, since m_activeEvent may be replaced while this routine is suspended. The threshold
    // item is held by its own Ref for the same reason.
    const std::vector<InventoryItemStacked> items = m_activeEvent->CooperativeRewards[reward].Items;
    const std::vector<RewardItem> forms = RewardManager::CreateRewardItemList(items);
    const Ref<UIThresholdItem> threshold = m_thresholdItems[reward];
    // With 4 items and 3 slots only 3 fly. The smallest of the three sizes keeps every index below
    // in range.
    const std::size_t shown = std::min({forms.size(), items.size(), threshold->SlotCount()});
    for (std::size_t slot = 0; slot < shown; ++slot) {
        const Ref<RewardObjectFloater> flier = RewardObjectFloater::Spawn(
            m_rewardFlyerTemplate, m_flyerSpawnParent, threshold->GetRewardPosition(slot), *m_sceneObjectFactory);
        flier->GetTransform()->SetLocalScale(Vector3(1));
        flier->Setup(forms[slot]);
        // The slot and item are captured by value, as the landing can come after this turn of the
        // loop has ended.
        flier->Init(
            m_flyerTarget->Position(),
            {threshold, [threshold, slot, item = items[slot]] { threshold->UpdateRewardState(slot, item, true); }},
            true, true);
        // Spaces out the starts, so the rewards leave one after another instead of together.
        co_await Seconds(m_flyingSpawnInterval);
    }
    co_await NextFrame();
}

// Once the challenge is over the chest opens on the group's share, and the popup goes with it.
Routine EndGameEventInfoPopup::CheckCooperativeRewardsEndEvent() {
    // While the event still runs the popup stays open until the player closes it.
    if (!m_eventManager->HasEventToComplete()) co_return;

    // The chest swells to one and a half times its size in 0.2 seconds, then settles back in 0.1.
    co_await Tween::Scale(m_cooperativeChest, ChestBounceScale, ChestBounceSeconds).Ease(EaseType::BounceIn);
    co_await Tween::Scale(m_cooperativeChest, 1.F, ChestSettleSeconds);
    const auto bundle = m_rewardManager->GetExistingRewardBundle(BundleSourceType::EndGameEventCoOp);
    // Without a share to hand out the popup stays open for the player to close.
    if (!bundle || bundle->IsEmpty()) co_return;
    co_await m_rewardManager->ApplyRewardAsObservable(ChestType::SimpleRewardPopup,
                                                      RewardManager::CreateRewardFromBundle(*bundle), Vector2(0),
                                                      std::string("ENDGAME/endGameRewardClaimTitle"));
    // Closes only after the reward has been shown. EndGameEventManager::Complete waits for this
    // before it goes on to the end popup.
    Close();
}

Routine EndGameEventInfoPopup::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

void EndGameEventInfoPopup::OnDestroy() {
    // Dropped before the base class is torn down, so no click or meter step reaches a popup that
    // is going away.
    m_disposables.Dispose();
    Super::OnDestroy();
}
