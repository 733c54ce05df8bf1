/*
 * Concludes an event with the server, shows what was won and claims it. Init reads the completion
 * bundle for the badge, applies the conclude operation and syncs; when that succeeds, the last
 * round's items are drawn. A claim takes the bundles, marks the popup claimed and syncs again
 * before closing. On the way out AnimateRewords pairs m_items with m_rewards by index and sends
 * each view off, so the two lists must be filled from the same items in the same order.
 */
#include "meta/events/teamvsteam/TeamVsTeamEventEndPopup.h"

#include <charconv>

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/EventOperations.h"
#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/CoinRewardComponent.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/gifts/UnlockPopup.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "meta/events/UISmallRewardPreview.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/teamvsteam/TeamVsTeamSync.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamVsTeamEventEndPopup) {
    FIELDS(m_claimButton, m_avatarReward, m_rewardContainer, m_rewardTemplate, m_coinRewardComponent);
    INJECTS(m_eventManager, m_spriteMapping, m_rewardManager, m_operationManager, m_sceneObjectFactory);
    STATE(m_items, m_rewards);
}

Ref<TeamVsTeamEventEndPopup> TeamVsTeamEventEndPopup::Show(const Event& event) {
    ::EventManager::Send(Event_SeasonalEventComplete());
    return PopupHost::Show<TeamVsTeamEventEndPopup>({{ACTIVE_EVENT_CONTENT_KEY, event}});
}

void TeamVsTeamEventEndPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_activeEvent = GetContentValue(ACTIVE_EVENT_CONTENT_KEY, Event());
    if (!m_activeEvent) return Close();

    // Looked up once and kept: the badge shown here, the claim and the unlock popup after closing
    // all work from this copy.
    m_completionBundle = m_eventManager->FindExistingCompletionBundle(m_activeEvent->EventId);
    if (const auto badge = GetAvatarRewardFromBundle(m_completionBundle)) {
        m_avatarReward->SetPlayerBadge(*badge);
    } else {
        Destroy(m_avatarReward->GetSceneObject());
    }
    // Stays off until the popup has appeared, so a claim cannot start during the opening
    // animation. The check of m_claimed keeps the appearance from switching the button on again
    // after a claim.
    m_claimButton->SetInteractable(false);
    m_claimButton->Clicks().Subscribe(m_disposables, [this] { OnClaimClicked(); });
    OnAppearedAsObservable().Subscribe(m_disposables, [this] {
        if (!*m_claimed) m_claimButton->SetInteractable(true);
    });
    // Applied before the sync starts, because the last round's bundle is looked up only after that
    // sync has succeeded.
    m_operationManager->Apply<ClientOperations::TeamEventRoundConcludeOperation>(m_activeEvent->EventId);
    SyncWithServer([this] { ShowLastDayRewards(); });
}

// The first avatar item decides, and its id must be a whole number from start to end. "12" gives
// 12, while "12a", an empty id or one too large for an int gives nothing, and later items are not
// tried.
std::optional<int> TeamVsTeamEventEndPopup::GetAvatarRewardFromBundle(
    const std::optional<InventoryItemBundle>& bundle) {
    if (!bundle) return std::nullopt;
    for (const InventoryItemStacked& item : bundle->Items) {
        // Bundles carry the item type as text, so it is compared with the name of the enum value.
        if (item.itemType != EnumName(ItemType::Avatar)) continue;
        int number = 0;
        const std::string& id = item.itemID;
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
        if (id.empty() || error != std::errc() || end != id.data() + id.size()) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

// Leaves badge untouched when it returns false, so the caller must test the result before using
// it.
bool TeamVsTeamEventEndPopup::GetAvatarReward(int& badge) const {
    const auto found = GetAvatarRewardFromBundle(m_completionBundle);
    if (found) badge = *found;
    return found.has_value();
}

void TeamVsTeamEventEndPopup::SyncWithServer(std::function<void()> onSuccess) {
    SyncPopupWithServer(*this, *m_operationManager, m_disposables, std::move(onSuccess));
}

// Only a won last round has items to show; the completion reward shows its badge.
void TeamVsTeamEventEndPopup::ShowLastDayRewards() {
    // Looked up here rather than in Init, as the bundle may arrive only with the server's answer
    // to the conclude operation.
    m_lastRoundRewardBundle = m_eventManager->FindExistingRoundRewardBundle(
        m_activeEvent->EventId, TeamVsTeamEventManager::GetLastRewardDay(m_activeEvent));
    if (!m_lastRoundRewardBundle) return;
    // A form for every view, and none for an item left out, as the two are paired by position.
    const std::vector<InventoryItemStacked> drawn =
        SetupItems(m_lastRoundRewardBundle->Items, m_rewardTemplate, m_rewardContainer);
    SetupRewards(RewardManager::CreateRewardItemList(drawn));
}

std::vector<InventoryItemStacked> TeamVsTeamEventEndPopup::SetupItems(const std::vector<InventoryItemStacked>& items,
                                                                      const Ref<UISmallRewardPreview>& original,
                                                                      const Ref<Transform>& container) {
    m_items.clear();
    std::vector<InventoryItemStacked> drawn;
    for (const InventoryItemStacked& item : items) {
        const Ref<SceneObject> made =
            m_sceneObjectFactory->Create(original->GetSceneObject(), container->Position(), 0, container);
        made->SetActive(true);
        const Ref<UISmallRewardPreview> view = made->GetComponent<UISmallRewardPreview>();
        // One refusal drops the whole item. If the second of three fails, the first and third
        // become positions 0 and 1 in both m_items and drawn, and the pairing holds.
        if (!view->SetSprite(item.itemType, item.itemID, *m_spriteMapping) ||
            !view->SetAmountText(item.itemID, item.count)) {
            Destroy(made);
            continue;
        }
        m_items.push_back(view);
        drawn.push_back(item);
    }
    return drawn;
}

// Keeps the order of the items given, since a form is later matched to its view by index alone.
void TeamVsTeamEventEndPopup::SetupRewards(const std::vector<RewardItem>& items) {
    m_rewards.clear();
    for (const RewardItem& item : items) {
        m_rewards.push_back({m_spriteMapping->GetItemSprite(item), item.amount, item.itemType, item.itemID});
    }
}

// The badge is announced only for a claim: a popup closed without one is offered again.
void TeamVsTeamEventEndPopup::OnClaimClicked() {
    // A second click that was already on its way must not claim again, so the flag is tested as
    // well as the button being switched off.
    if (*m_claimed) return;
    m_claimButton->SetInteractable(false);
    ClaimBundles();
    *m_claimed = true;
    if (GetAvatarRewardFromBundle(m_completionBundle)) {
        // The callback runs when this popup is closing, so it holds its own copy of the bundle and
        // calls a static method instead of using the popup.
        onClose.push_back({Owner::Run(), [bundle = m_completionBundle] { ShowAvatarUnlockPopup(bundle); }});
    }
    SyncWithServer([this] { Close(); });
}

void TeamVsTeamEventEndPopup::ClaimBundles() {
    // Goes over every round that still has a bundle, so a reward left from an earlier round is
    // taken together with that of the last one.
    for (const auto& [round, bundle] : m_eventManager->GetExistingRoundRewardBundles(m_activeEvent->EventId)) {
        m_rewardManager->ClaimReward(bundle.Id);
    }
    if (m_completionBundle) m_rewardManager->ClaimReward(m_completionBundle->Id);
}

void TeamVsTeamEventEndPopup::ShowAvatarUnlockPopup(const std::optional<InventoryItemBundle>& bundle) {
    if (!bundle) return;
    for (const int avatar : bundle->GetAvatarId()) {
        // An avatar is skipped when no unlock popup is handed back for it.
        if (const Ref<UnlockPopup> unlock = PopupHost::GetOpenedPopup<UnlockPopup>(true)) unlock->Setup(avatar);
    }
}

Routine TeamVsTeamEventEndPopup::CoDisappear(std::string audioStateGroup, bool resetOverrideStateOnClose) {
    // Called before the base so that the flying views have left the hierarchy of the popup when
    // its disappearance starts.
    AnimateRewords({});
    return Super::CoDisappear(std::move(audioStateGroup), resetOverrideStateOnClose);
}

// The views leave the popup, so they outlive it.
void TeamVsTeamEventEndPopup::AnimateRewords(Delegate<> onEnd) {
    const Ref<FloatingRewardManager> floating = Scenes::FindComponent<FloatingRewardManager>();
    // Without a floating reward manager in the scene, the popup's own parent takes the views.
    Transform* parent = floating ? floating->GetTransform() : GetTransform()->Parent();
    if (m_items.empty()) return;
    // Counts the views still under way. Each pass of the loop has to lead to one landed call, or
    // onEnd never runs: with one view gone, one of coins and one flying, it drops from 3 to 2 at
    // once and reaches 0 when the other two report.
    const auto remaining = std::make_shared<int>(static_cast<int>(m_items.size()));
    const auto landed = [remaining, onEnd] {
        if (--*remaining == 0) onEnd();
    };
    for (std::size_t index = 0; index < m_items.size() && index < m_rewards.size(); ++index) {
        const Ref<SceneObject> view = m_items[index] ? m_items[index]->GetSceneObject() : nullptr;
        const RewardForm& form = m_rewards[index];
        if (!view) {
            landed();
            continue;
        }
        if (form.itemType == ItemType::Currency) {
            // The position is read before the view is destroyed, as the coins start from there and
            // take the place of the view.
            const Vector3 at = view->GetTransform()->Position();
            m_coinRewardComponent->SpawnCoins(Vector2(at.x, at.y), {Owner::Run(), landed});
            Destroy(view);
            continue;
        }
        const Ref<RewardObjectFloaterTargeting> targeting =
            view->GetComponentInChildren<RewardObjectFloaterTargeting>();
        // A view that has no targeting, or whose target cannot be set up, is removed and counted
        // as landed, so the others can still finish.
        if (!targeting || !targeting->Init(form.itemType, form.itemId, form.amount)) {
            Destroy(view);
            landed();
            continue;
        }
        // Moved before the flight starts, since a child of the popup would be destroyed along with
        // it.
        view->GetTransform()->SetParent(parent);
        targeting->Run({Owner::Run(), landed});
    }
}

void TeamVsTeamEventEndPopup::OnDestroy() {
    // The subscriptions call back into this popup, so they are dropped before the base tears it
    // down.
    m_disposables.Clear();
    Super::OnDestroy();
}

Routine TeamVsTeamEventEndPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    co_await NextFrame();
}
