#pragma once

#include "economy/rewards/Reward.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CoinRewardComponent;
class GameEvent;
class RewardObjectFloater;
class RewardObjectFloaterTargeting;
class SceneObject;
class SceneObjectFactory;
class ShopSpriteMapping;

// A row of reward icons that fly to their counters when claimed. Its first child is the pattern of an icon.
class RewardItemContainer : public Behaviour {
    DESCRIBED(RewardItemContainer, Behaviour)

public:
    void Setup(const PaddockMeta::Reward& reward);
    void ClaimItems();

protected:
    void OnAwake() override;

private:
    // A duration reads in the language of the moment, which may still be loading when a popup opens at start-up.
    void ShowAmounts();

    Ref<GameEvent> m_itemFlyEndEvent;
    Ref<CoinRewardComponent> m_coinRewardComponent;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    // The icons without a target, and those with one.
    std::vector<Ref<SceneObject>> m_items;
    std::vector<Ref<RewardObjectFloaterTargeting>> m_floaters;
    std::vector<std::pair<Ref<RewardObjectFloater>, RewardItem>> m_amounts;
};
