#pragma once

#include "core/util/random/RangeFloat.h"
#include "engine/base/Delegate.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <optional>

struct RewardItem;
class SceneObject;
class SceneObjectFactory;
class ShopSpriteMapping;
class Sprite;

// Sends a handful of coins flying to the coin counter.
class CoinRewardComponent : public Behaviour {
    DESCRIBED(CoinRewardComponent, Behaviour)

public:
    // From a point of the world, or else from here. Without a counter to fly to, it calls back at once.
    void SpawnCoins(std::optional<Vector2> startPosition = {}, Delegate<> onAllLanded = {});

private:
    void SpawnCoinsInternal(const RewardItem& coins, Ref<Sprite> sprite, std::optional<Vector2> startPosition,
                            Delegate<> onAllLanded);
    Ref<Sprite> GetSprite(const RewardItem& coins) const;

    Ref<SceneObject> m_itemTemplate;
    bool m_useSecondaryCoinSprite = true;
    int m_defaultCoinAmount = 5;
    RangeFloat m_startXOffset;
    RangeFloat m_startYOffset;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};
