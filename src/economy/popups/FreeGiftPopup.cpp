/*
 * Shows a gift with a title and a description, and grants it when the player claims. Setup fills
 * the labels and the item container and keeps the reward, which the click handler later hands to
 * the reward manager before it closes the popup.
 */
#include "economy/popups/FreeGiftPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "economy/floaters/RewardItemContainer.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(FreeGiftPopup) {
    FIELDS(m_descriptionText, m_titleText, m_rewardItemContainer);
    INJECTS(m_rewardManager);
    METHODS(OnClaimClicked);
}

void FreeGiftPopup::Setup(const PaddockMeta::Reward& reward, const std::string& titleId,
                          const std::string& descriptionId, const TextArguments& descriptionArguments) {
    m_reward = reward;
    m_titleText->SetText(titleId);
    m_descriptionText->SetText(descriptionId);
    m_descriptionText->SetArguments(descriptionArguments);
    m_rewardItemContainer->Setup(reward);
}

void FreeGiftPopup::OnClaimClicked() {
    // Without this, a second click while the popup closes would claim the reward again.
    if (IsClosing()) return;
    EventManager::Send(Event_UIAudio_Custom("ui_gen_reward_claim"));
    m_rewardItemContainer->ClaimItems();
    m_rewardManager->ClaimReward(m_reward);
    Close();
}
