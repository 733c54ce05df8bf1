#pragma once

#include "economy/popups/CoinsRewardPopup.h"

class RewardObjectFloaterTargeting;

// Presents one item of the sunflower's daily reward, and flies it to its counter when it is claimed.
class XpRewardPopup : public CoinsRewardPopup {
    DESCRIBED(XpRewardPopup, CoinsRewardPopup)

public:
    void Close() override;

private:
    bool UseSecondaryCoinSprite() const override { return false; }
    void SetupRewards(const PaddockMeta::Reward& reward) override;
    Ref<SceneObject> CreateItem(const RewardForm& form, Transform* parent) override;

    // Empty until the item has flown in.
    Ref<RewardObjectFloaterTargeting> m_rewardObjectFloater;
};
