/*
 * Declares a popup whose Setup stores what to show, whose appearance starts the flight, and whose
 * Close doubles as the claim. Subclasses can change which item is picked and how its icon is built
 * without touching that sequence.
 */
#pragma once

#include "economy/rewards/IChestPopup.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

#include <any>

class CoinRewardComponent;
class SceneObject;
class SceneObjectFactory;
class ShopSpriteMapping;
class Transform;

// Presents one item, usually coins: it flies in, and claiming sends a burst of coins to the counter.
class CoinsRewardPopup : public UI::Popup, public IChestPopup {
    DESCRIBED(CoinsRewardPopup, UI::Popup)

public:
    std::vector<Delegate<>>& OnCloseAction() override { return onClose; }
    // Shows the reward's first item.
    void Setup(const PaddockMeta::Reward& reward, Vector2 startPosition, const std::any& extraData) override;
    void Close() override;
    bool SupportsLocalizationScreenshots() const override { return false; }

protected:
    virtual bool UseSecondaryCoinSprite() const { return true; }
    // FlyIn calls this once the floater has landed, so an override decides what is left in the
    // items root.
    virtual Ref<SceneObject> CreateItem(const RewardForm& form, Transform* parent);
    // Setup calls this after storing the start position. It has to fill m_item, which FlyIn later
    // passes to CreateItem.
    virtual void SetupRewards(const PaddockMeta::Reward& reward);
    void OnAppeared() override;

    Ref<SceneObject> m_postOpen;
    Ref<Transform> m_itemsRoot;
    Ref<SceneObject> m_itemTemplate;
    Ref<SceneObject> m_rewardObjectFloaterTemplate;
    Ref<Transform> m_flyTarget;
    // May be null, and claiming then spawns no coins.
    Ref<CoinRewardComponent> m_coinRewardComponent;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    RewardForm m_item;
    Vector2 m_startPosition{0};

private:
    Routine FlyIn();
};
