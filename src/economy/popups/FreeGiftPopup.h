/*
 * Declares a gift popup that ignores the back button and closes itself from its claim handler, so
 * Setup has to supply the reward first.
 */
#pragma once

#include "economy/rewards/Reward.h"
#include "engine/inject/Inject.h"
#include "ui/localization/TextArguments.h"
#include "ui/popups/Popup.h"

class LocalizedRichText;
class RewardItemContainer;
class RewardManager;

// A gift that can only be left by claiming it.
class FreeGiftPopup : public UI::Popup {
    DESCRIBED(FreeGiftPopup, UI::Popup)

public:
    void Setup(const PaddockMeta::Reward& reward, const std::string& titleId, const std::string& descriptionId,
               const TextArguments& descriptionArguments = {});
    void BackButtonPress() override {}

private:
    void OnClaimClicked();

    Ref<LocalizedRichText> m_descriptionText;
    Ref<LocalizedRichText> m_titleText;
    Ref<RewardItemContainer> m_rewardItemContainer;
    Inject<RewardManager> m_rewardManager;

    // A copy, because the claim comes after Setup has returned and the caller's reward may be gone
    // by then.
    PaddockMeta::Reward m_reward;
};
