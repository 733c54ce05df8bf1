/*
 * Opens a wrapped gift and claims what it holds, in two popups. The wrapped one passes its reward
 * to the container with a stream that, once subscribed to, closes the gift and the kiosk popup
 * behind it. The container shows the items, waits for the claim, and runs those closings alongside
 * the fade of its background. When both are done it sends the items flying and closes itself,
 * while the claim and the flush are left to the reward manager, which does not depend on the
 * popup.
 */
#include "meta/events/shop/ShopEventGiftPopups.h"

#include <memory>

#include "backend/operations/ClientOperationManager.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/CoinRewardComponent.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/rewards/RewardManager.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/async/Streams.h"
#include "engine/async/Subject.h"
#include "engine/async/Tween.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "meta/events/shop/ShopEventPopups.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ShopEventGiftPopup) {
    FIELDS(m_openButton, m_objectsToHide);
}

DESCRIBE(ShopEventGiftContainerPopup) {
    FIELDS(m_rewardBackground, m_claimButton, m_floater, m_floaterRoot, m_coinRewardComponent);
    INJECTS(m_rewardManager, m_spriteMapping, m_clientOperationManager, m_sceneObjectFactory);
}

namespace {

constexpr float FadeSeconds = 0.3F;

// Completes once the popup has closed, and closes it when subscribed to.
Observable<> Closing(const Ref<UI::Popup>& popup) {
    // Defer puts the whole body off until someone subscribes, so the popup is tested at that
    // moment and not when the stream is built. One that has gone by then counts as closed.
    return Streams::Defer([popup] {
        if (!popup) return Streams::Just();
        const Observable<> closed = popup->OnCloseAsObservable().First();
        popup->Close();
        return closed;
    });
}

} // namespace

void ShopEventGiftPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // First lets a single press through, so tapping twice cannot open two containers.
    m_openButton->Clicks().First().Subscribe(m_disposables, [this] { OnOpenGift(); });
}

void ShopEventGiftPopup::Setup(const PaddockMeta::Reward& reward, Vector2, const std::any&) {
    // Only keeps the reward for OnOpenGift, so this has to run before the button is pressed; the
    // position and the extra data are not used.
    m_reward = reward;
}

void ShopEventGiftPopup::OnOpenGift() {
    const Observable<> closePopups = OpenGiftSetup();
    if (const Ref<ShopEventGiftContainerPopup> container = PopupHost::Show<ShopEventGiftContainerPopup>()) {
        container->Setup(m_reward, closePopups);
    }
}

// Nothing closes before the container's claim subscribes.
Observable<> ShopEventGiftPopup::OpenGiftSetup() {
    const Ref<UI::Popup> self = Ref<UI::Popup>(this);
    Observable<> closePopups = Closing(self);
    if (const Ref<ShopEventInfoPopup> shop = ShopEventPopups::OpenedInfoPopup()) {
        // With the kiosk popup open, the combined stream completes only when both popups have
        // closed; otherwise it waits for the gift alone.
        closePopups = Streams::WhenAll(std::vector{Closing(shop), closePopups});
    }
    // The gift popup has to stay open until the claim, so its contents are hidden to leave the
    // view to the container.
    for (const Ref<SceneObject>& hidden : m_objectsToHide) {
        hidden->SetActive(false);
    }
    return closePopups;
}

void ShopEventGiftPopup::BackButtonPress() {
    m_openButton->Submit();
}

void ShopEventGiftPopup::OnDestroy() {
    m_disposables.Dispose();
    Super::OnDestroy();
}

void ShopEventGiftContainerPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // The background's own alpha is kept before it is set to zero, because the fade needs it as
    // its target: a background laid out at 0.8 goes from 0 to 0.8 in 0.3 seconds.
    m_originAlpha = m_rewardBackground->Alpha();
    m_rewardBackground->SetAlpha(0);
    // The button stays off until the fade in is over. A claim starts a fade to 0 on the same
    // background, and the two tweens would otherwise pull its alpha in opposite directions.
    m_claimButton->SetInteractable(false);
    Tween::Alpha(m_rewardBackground, m_originAlpha, FadeSeconds).OnComplete([this] {
        m_claimButton->SetInteractable(true);
    });
}

Observable<> ShopEventGiftContainerPopup::FadeBackground(float target, float seconds) {
    // The tween starts with the call and not with a subscription, so the subject replays its
    // completion to anyone who subscribes late. The callback holds a copy of the subject, which
    // keeps it alive after this method returns.
    const ReplaySubject<> done;
    Tween::Alpha(m_rewardBackground, target, seconds).OnComplete([done] { done.CompleteWith({}); });
    return done;
}

void ShopEventGiftContainerPopup::Setup(const PaddockMeta::Reward& reward, Observable<> closePopups) {
    std::vector<Ref<RewardObjectFloaterTargeting>> floaters;
    for (const RewardItem& item : reward.items) {
        floaters.push_back(FormToTarget(RewardItemToForm(item)));
    }
    ClaimOnClick(reward, std::move(closePopups), std::move(floaters));
}

void ShopEventGiftContainerPopup::ClaimOnClick(const PaddockMeta::Reward& reward, Observable<> closePopups,
                                               std::vector<Ref<RewardObjectFloaterTargeting>> floaters) {
    // Drops the click subscription of an earlier Setup, so that one press cannot claim twice.
    m_disposables.Clear();
    m_claimButton->Clicks().First().Subscribe(m_disposables, [this, floaters, reward, closePopups] {
        // The closings start here, with this subscription, and run at the same time as the fade.
        // The next step hangs on completion and not on a value, so it waits for the slower of the
        // two.
        Streams::WhenAll(std::vector{closePopups, FadeBackground(0, FadeSeconds)})
            .Subscribe(
                Owner::Run(), [] {}, {}, [this, floaters, reward] { OnOtherPopupsClosed(floaters, reward); });
    });
}

RewardForm ShopEventGiftContainerPopup::RewardItemToForm(const RewardItem& item) const {
    RewardForm form = m_spriteMapping->FormOf(item);
    // An avatar is identified by its amount, so an amount of 12 gives the form the item id "12".
    // Other items keep the id that the sprite mapping gave them.
    if (item.itemType == ItemType::Avatar) form.itemId = ToText(item.amount);
    return form;
}

Ref<RewardObjectFloaterTargeting> ShopEventGiftContainerPopup::FormToTarget(const RewardForm& form) {
    const Ref<SceneObject> copy = m_sceneObjectFactory->Create(m_floater, Vector3(0), 0, m_floaterRoot);
    // Sets the copy to its natural size under the floater root, whatever scale it was created
    // with.
    copy->GetTransform()->SetLocalScale(Vector3(1));
    copy->GetComponent<RewardObjectFloater>()->Setup(form);
    // An item with no counter on screen to fly to stays in the gift and goes with the popup.
    const Ref<RewardObjectFloaterTargeting> targeting = copy->GetComponent<RewardObjectFloaterTargeting>();
    // The empty reference still takes a place in the caller's list, and RewardFloatAnimation skips
    // it. The copy itself stays visible under the floater root.
    if (!targeting || !targeting->Init(form.itemType, form.itemId, form.amount)) return {};
    return targeting;
}

// The container goes at once; the items fly on above the other popups, and the gift is claimed when all have landed.
void ShopEventGiftContainerPopup::OnOtherPopupsClosed(std::vector<Ref<RewardObjectFloaterTargeting>> floaters,
                                                      PaddockMeta::Reward reward) {
    // The flight has to be set up before Close below: this call moves the floaters out of the
    // popup and spawns the coins, both of which need the popup's objects. The callback holds only
    // the managers and the reward, so it can run after the popup is gone.
    RewardFloatAnimation(floaters).Subscribe(
        m_rewardManager.Get(), [rewards = m_rewardManager.Get(), operations = m_clientOperationManager.Get(), reward] {
            rewards->ClaimReward(reward.bundleId);
            // A failed flush is ignored here; the claim above has already been made by then.
            operations->FlushAsObservable().Subscribe(
                rewards, [] {}, [](const StreamError&) {});
        });
    Close();
}

Observable<> ShopEventGiftContainerPopup::RewardFloatAnimation(
    const std::vector<Ref<RewardObjectFloaterTargeting>>& floaters) {
    if (floaters.empty()) return Streams::Empty<Unit>();
    const Ref<FloatingRewardManager> container = PopupHost::FloatingRewardContainer();
    std::vector<Observable<>> landings;
    for (const Ref<RewardObjectFloaterTargeting>& floater : floaters) {
        if (!floater) continue;
        if (floater->GetItemType() != ItemType::Currency) {
            // Moved under the floating container, the item no longer belongs to the popup and is
            // not taken down with it. Without such a container it stays where it is.
            if (container) floater->GetTransform()->SetParent(container->GetTransform());
            landings.push_back(floater->Run());
            continue;
        }
        // Coins go as a handful of their own, from where the gift showed them, and count as one arrival.
        const ReplaySubject<> landed;
        // The callback completes the subject once the coins report in, which turns the handful
        // into one landing like those of the other items. The reward manager is passed along as
        // its owner.
        m_coinRewardComponent->SpawnCoins(floater->GetTransform()->Position2D(),
                                          {m_rewardManager.Get(), [landed] { landed.CompleteWith({}); }});
        // The coins take the place of the currency's own picture, which would otherwise remain in
        // the gift beside them.
        floater->GetSceneObject()->SetActive(false);
        landings.push_back(landed);
    }
    // Completes with the last landing. Coins, one booster and one item without a target make two
    // landings, since the third was skipped above.
    return Streams::WhenAll(std::move(landings));
}

// The back key claims, as the button does, which closes the popup once the items are on their way. Closing it at once
// would cut the background's fade short, and the gift would be neither flown nor claimed.
void ShopEventGiftContainerPopup::BackButtonPress() {
    m_claimButton->Submit();
}

void ShopEventGiftContainerPopup::OnDestroy() {
    // Drops a claim subscription that was never pressed, so the button cannot call into a
    // destroyed popup.
    m_disposables.Dispose();
    Super::OnDestroy();
}
