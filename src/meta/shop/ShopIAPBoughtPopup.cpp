/*
 * Shows the items of a purchase in one of two modes. In claim mode the button and the back key
 * both lead to one flow that hands out the reward, informs the rest of the game and closes. In
 * failure mode the items are only listed and the back key just runs the callback and closes. Setup
 * chooses the mode and must run before the player can act, so both openers call it right after
 * showing the popup.
 */
#include "meta/shop/ShopIAPBoughtPopup.h"

#include "core/events/records/AudioEvents.h"
#include "core/events/records/MapEvents.h"
#include "core/events/records/ShopEvents.h"
#include "economy/floaters/RewardItemContainer.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr const char* BoughtSound = "ui_resource_buy";
constexpr const char* ClaimSound = "ui_gen_reward_claim";

} // namespace

DESCRIBE(ShopIAPBoughtPopup) {
    FIELDS(m_titleText, m_messageSuccess, m_messageFailure, m_messageFailureText, m_buttonText, m_rewardItemContainer);
    INJECTS(m_rewardManager, m_mailbox);
}

Ref<ShopIAPBoughtPopup> ShopIAPBoughtPopup::ShowClaim(const InventoryItemBundle& bundle, Delegate<> onComplete) {
    const Ref<ShopIAPBoughtPopup> popup = PopupHost::Show<ShopIAPBoughtPopup>();
    popup->Setup(RewardManager::CreateRewardFromBundle(bundle), std::move(onComplete));
    return popup;
}

Ref<ShopIAPBoughtPopup> ShopIAPBoughtPopup::ShowFailure(const PaddockMeta::Reward& unbought, const std::string& titleId,
                                                        const std::string& messageId, Delegate<> onComplete) {
    const Ref<ShopIAPBoughtPopup> popup = PopupHost::Show<ShopIAPBoughtPopup>();
    popup->Setup(unbought, std::move(onComplete), /*claim=*/false, messageId, titleId);
    return popup;
}

void ShopIAPBoughtPopup::Setup(const PaddockMeta::Reward& reward, Delegate<> onComplete, bool claim,
                               const std::string& failureMessageId, const std::string& failureTitleId) {
    // Kept as a copy, because the claim comes after this call has returned and the caller's reward
    // may be gone.
    m_reward = reward;
    m_onComplete = std::move(onComplete);
    m_isClaim = claim;
    m_rewardItemContainer->Setup(reward);
    m_buttonText->SetText(claim ? "GENERIC/claim" : "GENERIC/ok");
    // Only a claim replaces the button's action; otherwise nothing is set here.
    if (claim) SetButtonAction({this, &ShopIAPBoughtPopup::StartItemClaimFlow});

    // The look depends on the message id and not on `claim`: an empty id gives the success texts
    // and the sound, even when there is nothing to claim.
    const bool failed = !failureMessageId.empty();
    m_messageFailure->SetActive(failed);
    m_messageSuccess->SetActive(!failed);
    if (failed) {
        m_messageFailureText->SetText(failureMessageId);
        m_titleText->SetText(failureTitleId);
    } else {
        m_titleText->SetText("SHOP/success");
        EventManager::Send(Event_UIAudio_Custom(BoughtSound));
    }
}

void ShopIAPBoughtPopup::BackButtonPress() {
    // Leaving by the back key claims as well, so the player cannot pass over the items.
    if (m_isClaim) return StartItemClaimFlow();
    // Keeps a second press during the closing from running the callback again.
    if (IsClosing()) return;
    m_onComplete();
    Close();
}

void ShopIAPBoughtPopup::StartItemClaimFlow() {
    // The button and the back key both end up here. Without this check a press during the closing
    // would claim the same reward twice.
    if (IsClosing()) return;
    EventManager::Send(Event_UIAudio_Custom(ClaimSound));
    m_rewardItemContainer->ClaimItems();
    m_rewardManager->ClaimReward(m_reward);
    m_mailbox->Post<SunChestUpdateAfterRewardsMessage>();
    EventManager::Send(Event_RequestSequenceRun());
    // Called after the reward has been claimed and the messages sent, but before the popup starts
    // to close.
    m_onComplete();
    Close();
}
