/*
 * Builds a row of icons from a reward and sends them off when it is claimed. Setup copies the
 * pattern once for each item and sorts the copies by whether their targeting finds somewhere to
 * fly. ClaimItems then destroys the icons without a target, and flies the others or, for currency,
 * lets m_coinRewardComponent fly coins instead. m_amounts keeps each icon with its item, so the
 * texts can be made again when the language changes.
 */
#include "economy/floaters/RewardItemContainer.h"

#include "config/items/ItemType.h"
#include "core/events/assets/GameEvent.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/CoinRewardComponent.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/Reward.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(RewardItemContainer) {
    FIELDS(m_itemFlyEndEvent, m_coinRewardComponent);
    INJECTS(m_shopSpriteMapping, m_sceneObjectFactory);
}

void RewardItemContainer::OnAwake() {
    Kestrom::Localizer::OnLocalizationChanged().Add(this, &RewardItemContainer::ShowAmounts);
}

void RewardItemContainer::Setup(const PaddockMeta::Reward& reward) {
    m_items.clear();
    m_floaters.clear();
    m_amounts.clear();
    Transform* pattern = GetTransform()->Child(0);
    for (const RewardItem& item : reward.items) {
        const auto icon = RewardObjectFloater::Spawn(pattern->GetSceneObject(), GetTransform(), pattern->Position(),
                                                     *m_sceneObjectFactory);
        icon->Setup(m_shopSpriteMapping->GetItemSprite(item),
                    Inventory::GetItemCountText(item.itemType, item.itemID, item.amount));
        m_amounts.emplace_back(icon, item);
        const auto targeting = icon->GetComponent<RewardObjectFloaterTargeting>();
        // The result decides what a claim does with the icon: fly it, or simply destroy it.
        if (targeting->Init(item.itemType, item.itemID, item.amount)) {
            m_floaters.push_back(targeting);
        } else {
            m_items.emplace_back(icon->GetSceneObject());
        }
    }
    // Switched off rather than destroyed, because the next Setup copies it again. It must also
    // stay the first child, as it is found by its index.
    pattern->GetSceneObject()->SetActive(false);
}

void RewardItemContainer::ShowAmounts() {
    for (const auto& [icon, item] : m_amounts) {
        if (icon) icon->SetAmountText(Inventory::GetItemCountText(item.itemType, item.itemID, item.amount));
    }
}

void RewardItemContainer::ClaimItems() {
    m_amounts.clear();
    // The lists are emptied as they are taken, so a second claim finds nothing to destroy or fly.
    for (const Ref<SceneObject>& icon : std::exchange(m_items, {})) {
        Destroy(icon);
    }
    // The popup around this container is usually gone before its items have landed.
    const Delegate<> announce{m_itemFlyEndEvent, [event = m_itemFlyEndEvent, sender = Ref<RewardItemContainer>(this)] {
                                  event->Raise(sender ? sender.Get() : nullptr);
                              }};
    for (const Ref<RewardObjectFloaterTargeting>& icon : std::exchange(m_floaters, {})) {
        if (icon->GetItemType() == ItemType::Currency) {
            // No amount is passed, so the number of coins comes from the component and not from
            // the item.
            m_coinRewardComponent->SpawnCoins({}, announce);
        } else {
            // Under the popup root the icon no longer belongs to this container, and can finish
            // its flight after the container is destroyed.
            icon->GetTransform()->SetParent(PopupHost::PopupRoot());
            icon->Run(announce);
        }
    }
}
