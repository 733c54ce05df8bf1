#pragma once

#include "economy/rewards/Reward.h"
#include "ui/popups/generic/ButtonCallbackPopup.h"

class InternalMailbox;
class LocalizedRichText;
class RewardItemContainer;
class RewardManager;
struct InventoryItemBundle;

// Lists the items of a purchase. Either the player claims them here, or it tells why they have not come.
class ShopIAPBoughtPopup : public ButtonCallbackPopup {
    DESCRIBED(ShopIAPBoughtPopup, ButtonCallbackPopup)

public:
    // Each opener says what follows the claim, or the failure's back key.
    static Ref<ShopIAPBoughtPopup> ShowClaim(const InventoryItemBundle& bundle, Delegate<> onComplete);
    static Ref<ShopIAPBoughtPopup> ShowFailure(const PaddockMeta::Reward& unbought, const std::string& titleId,
                                               const std::string& messageId, Delegate<> onComplete);

    // `onComplete` runs at the claim or, when there is nothing to claim, at the back key.
    void Setup(const PaddockMeta::Reward& reward, Delegate<> onComplete, bool claim = true,
               const std::string& failureMessageId = {}, const std::string& failureTitleId = {});
    void BackButtonPress() override;

private:
    void StartItemClaimFlow();

    Ref<LocalizedRichText> m_titleText;
    Ref<SceneObject> m_messageSuccess;
    Ref<SceneObject> m_messageFailure;
    Ref<LocalizedRichText> m_messageFailureText;
    Ref<LocalizedRichText> m_buttonText;
    Ref<RewardItemContainer> m_rewardItemContainer;
    Inject<RewardManager> m_rewardManager;
    Inject<InternalMailbox> m_mailbox;

    PaddockMeta::Reward m_reward;
    Delegate<> m_onComplete;
    bool m_isClaim = false;
};
