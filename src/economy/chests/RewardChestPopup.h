#pragma once

#include "economy/rewards/IChestPopup.h"
#include "economy/rewards/Reward.h"
#include "ui/popups/Popup.h"

class ClipPlayer;
class CoinRewardComponent;
class RewardObjectFloater;
class SceneObjectFactory;
class ShopSpriteMapping;

// What the popups of the chests have in common: items that come out of the chest, and fly to their counters when they
// are claimed. The RewardManager claims the bundle once the popup has closed.
class RewardChestPopup : public UI::Popup, public IChestPopup {
    DESCRIBED(RewardChestPopup, UI::Popup)

public:
    std::vector<Delegate<>>& OnCloseAction() override { return onClose; }

protected:
    static constexpr float ResolveDelaySeconds = 1.6f;
    static constexpr const char* ResolveClip = "ChestPopup_Resolve";

    static void PlayStinger(const std::string& trigger, float delaySeconds = 0);

    std::vector<RewardForm> FormsOf(const PaddockMeta::Reward& reward) const;
    Ref<RewardObjectFloater> CreateItem(const RewardForm& form);
    // Coins become a shower. An item whose counter is not on the screen just goes.
    void SendItemsOff(Transform* flightLayer);
    // Plays the popup's first sequence, and then closes it as any popup closes.
    Routine CloseAfterClaimSequence();

    Ref<ClipPlayer> m_itemsAnimation;

private:
    struct Item {
        RewardForm form;
        Ref<SceneObject> object;
    };

    Ref<Transform> m_itemsRoot;
    Ref<SceneObject> m_itemTemplate;
    Ref<CoinRewardComponent> m_coinRewardComponent;

    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    std::vector<Item> m_shownItems;
};
