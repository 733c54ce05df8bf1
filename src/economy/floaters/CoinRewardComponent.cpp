/*
 * Turns one call into a group of flying coins. A single flier is spawned from the template under
 * the FloatingRewardContainer, so it does not hang on this object, and gets its sprite and
 * offsets. Its RewardObjectFloaterTargeting then takes over the flight and the callback.
 */
#include "economy/floaters/CoinRewardComponent.h"

#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/rewards/Reward.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Transform.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

#include <utility>

DESCRIBE(CoinRewardComponent) {
    FIELDS(m_itemTemplate, m_useSecondaryCoinSprite, m_defaultCoinAmount, m_startXOffset, m_startYOffset);
    INJECTS(m_spriteMapping, m_sceneObjectFactory);
}

void CoinRewardComponent::SpawnCoins(std::optional<Vector2> startPosition, Delegate<> onAllLanded) {
    // The amount is the number set for the show, not what was won: RewardItemContainer calls this
    // without passing the amount of its reward.
    const RewardItem coins(ItemType::Currency, m_defaultCoinAmount, ItemIds::CurrencyHardCoin);
    SpawnCoinsInternal(coins, GetSprite(coins), startPosition, std::move(onAllLanded));
}

void CoinRewardComponent::SpawnCoinsInternal(const RewardItem& coins, Ref<Sprite> sprite,
                                             std::optional<Vector2> startPosition, Delegate<> onAllLanded) {
    const Vector3 start(startPosition.value_or(GetTransform()->Position2D()), 0);
    const auto flier = RewardObjectFloater::Spawn(m_itemTemplate, PopupHost::FloatingRewardContainer()->GetTransform(),
                                                  start, *m_sceneObjectFactory);
    flier->Setup(std::move(sprite), {});

    const auto targeting = flier->GetComponent<RewardObjectFloaterTargeting>();
    targeting->SetOffsetValues(m_startXOffset, m_startYOffset);
    // Init must succeed before the run. If it fails, the flier would be left standing at the
    // start, so it is destroyed, and the callback is called here so that a waiting caller can go
    // on. The callback is moved from in the first branch only.
    if (targeting->Init(coins.itemType, coins.itemID, coins.amount)) {
        targeting->RunMultiple(std::move(onAllLanded));
    } else {
        Destroy(flier->GetSceneObject());
        onAllLanded();
    }
}

Ref<Sprite> CoinRewardComponent::GetSprite(const RewardItem& coins) const {
    return m_useSecondaryCoinSprite ? m_spriteMapping->GetItemSecondarySprite(coins)
                                    : m_spriteMapping->GetItemSprite(coins);
}
