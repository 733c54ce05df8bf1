/*
 * Gives the kiosk's popups their seasonal form: the start and info popups show the avatar among
 * the event's completion rewards on a badge, and the gift popups handle a reward that may hold an
 * avatar. A gift goes from OnOpenGift to the container's Setup, which makes floaters and badges,
 * then through the inherited ClaimOnClick to OnOtherPopupsClosed. m_avatarId carries the avatar
 * from Setup to OnComplete, and 0 there means that the gift held none.
 */
#include "meta/events/shop/SeasonalShopPopups.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/profile/FrameBadge.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/gifts/UnlockPopup.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/events/shop/ShopEventManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(SeasonalShopStartPopup) {
    OPTIONAL_FIELDS(m_badge);
    INJECTS(m_shopEvent);
}

DESCRIBE(SeasonalShopInfoPopup) {
    OPTIONAL_FIELDS(m_badge);
}

DESCRIBE(SeasonalShopEndPopup) {}

DESCRIBE(SeasonalShopEventGiftPopup) {}

DESCRIBE(SeasonalShopEventGiftContainerPopup) {
    FIELDS(m_frameBadge);
}

namespace {

constexpr const char* AvatarItem = "Avatar";
constexpr double UnlockDelaySeconds = 1.0;

// The first avatar that buying the kiosk out gives shows on the badge; with none the badge goes.
void ShowCompletionAvatar(FrameBadge& badge, const ShopEventInfoPopup::Event& event) {
    // Without an event the badge is left as it is, neither filled nor hidden.
    if (!event) return;
    for (const SinglePlayerEventResponse::CompletionReward& reward : event->CompletionRewards) {
        // For an avatar the reward's Amount is the avatar's id and not a count: an Amount of 42
        // shows avatar 42. The return also keeps the badge from being hidden below.
        if (reward.ItemType == AvatarItem) return badge.SetPlayerBadge(reward.Amount);
    }
    badge.GetSceneObject()->SetActive(false);
}

} // namespace

void SeasonalShopStartPopup::Init(const ContentTable& content) {
    Super::Init(content);
    SetCompletionReward();
}

void SeasonalShopStartPopup::SetCompletionReward() {
    // The badge is an optional field, so a layout without one skips this step.
    if (!m_badge || !m_shopEvent) return;
    ShowCompletionAvatar(*m_badge, m_shopEvent->GetCurrentEvent());
}

void SeasonalShopInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    SetCompletionReward();
}

void SeasonalShopInfoPopup::SetCompletionReward() {
    if (!m_badge) return;
    ShowCompletionAvatar(*m_badge, m_shopEventManager->GetCurrentEvent());
}

void SeasonalShopInfoPopup::OnCloseButtonPressed(const Event& event) {
    // The player is asked to confirm only when the event has ended and the purse still buys
    // something; in every other case the popup closes straight away.
    if (!m_ended || !ShopEventManager::HasPurchasableAvailable(event)) return Close();
    SetConfirmationPopup("SEASONAL/shopEventExitConfirmationPopupDescription",
                         "SEASONAL/shopEventExitConfirmationPopupLeave", "SEASONAL/shopEventExitConfirmationPopupStay");
}

void SeasonalShopInfoPopup::GiveLoyaltyGift() {
    CreateGiftPopup<SeasonalShopEventGiftPopup>();
}

void SeasonalShopEventGiftPopup::OnOpenGift() {
    // This only prepares the closing of the popups underneath. It takes effect when the container,
    // which receives the stream, subscribes to it after the claim button is pressed.
    const Observable<> closePopups = OpenGiftSetup();
    if (const Ref<SeasonalShopEventGiftContainerPopup> container =
            PopupHost::Show<SeasonalShopEventGiftContainerPopup>()) {
        container->Setup(m_reward, closePopups);
    }
}

void SeasonalShopEventGiftContainerPopup::Setup(const PaddockMeta::Reward& reward, Observable<> closePopups) {
    std::vector<Ref<RewardObjectFloaterTargeting>> floaters;
    for (const RewardItem& item : reward.items) {
        // Avatars get a badge and no floater, so the list passed on holds only the items that are
        // meant to fly.
        if (item.itemType != ItemType::Avatar) {
            floaters.push_back(FormToTarget(RewardItemToForm(item)));
            continue;
        }
        const Ref<SceneObject> badge = m_sceneObjectFactory->Create(m_frameBadge, Vector3(0), 0, m_floaterRoot);
        badge->GetTransform()->SetLocalScale(Vector3(1));
        // A bundle names its avatar by the item's id, and counts one of it.
        const int avatar = Strings::ParseInt(item.itemID).value_or(item.amount);
        badge->GetComponent<FrameBadge>()->SetPlayerBadge(avatar);
        // Each avatar gets its own badge, but only the last one is remembered and offered to wear.
        m_avatarId = avatar;
    }
    ClaimOnClick(reward, std::move(closePopups), std::move(floaters));
}

// The container goes at once; once the items have landed the gift is claimed, and an avatar is offered to wear.
void SeasonalShopEventGiftContainerPopup::OnOtherPopupsClosed(std::vector<Ref<RewardObjectFloaterTargeting>> floaters,
                                                              PaddockMeta::Reward reward) {
    CloseImmediate();
    // The callbacks hold the managers, the reward and the avatar's id by value and do not touch
    // this, because the container is already closed when they run. The reward manager owns the
    // subscription for the same reason.
    RewardFloatAnimation(floaters).Subscribe(
        m_rewardManager.Get(), [rewards = m_rewardManager.Get(), reward] { rewards->ClaimReward(reward.bundleId); }, {},
        [avatarId = m_avatarId, rewards = m_rewardManager.Get(), operations = m_clientOperationManager.Get()] {
            // The routine is started on the reward manager, so its waits do not depend on the
            // closed container.
            OnComplete(avatarId, operations).Start(rewards);
            // The error handler is empty, so a flush that fails is passed over in silence and does
            // not disturb the unlock popup.
            operations->FlushAsObservable().Subscribe(
                rewards, [] {}, [](const StreamError&) {});
        });
}

Routine SeasonalShopEventGiftContainerPopup::OnComplete(int avatarId, ClientOperationManager* operations) {
    // Ids count from 1 here, so the default of 0 takes this branch: it flushes and shows no unlock
    // popup.
    if (avatarId < 1) {
        operations->Flush({});
        co_return;
    }
    co_await Seconds(UnlockDelaySeconds);
    const Ref<UnlockPopup> unlock = PopupHost::GetOpenedPopup<UnlockPopup>(/*showIfNotOpen=*/true);
    if (!unlock) co_return;
    unlock->Setup(avatarId);
    // Waits until the player is done with the popup, whether it was destroyed or merely closed, so
    // that the flush below comes after anything chosen in it.
    co_await Until([unlock] { return !unlock.IsAlive() || !PopupHost::IsOpen<UnlockPopup>(); });
    operations->Flush({});
}
