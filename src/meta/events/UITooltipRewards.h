#pragma once

#include <vector>

#include "config/items/InventoryItems.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ShopSpriteMapping;
class UISmallRewardPreview;

// What a chest holds, in a tooltip: one preview for each item, equal items merged.
class UITooltipRewards : public Behaviour {
    DESCRIBED(UITooltipRewards, Behaviour)

public:
    void SetData(const std::vector<InventoryItemStacked>& rewards);
    void CleanUp();
    // Items of one id become one, under the first one's type, in the order of their first appearance.
    static std::vector<InventoryItemStacked> MergeRewards(const std::vector<InventoryItemStacked>& rewards);

private:
    Ref<SceneObject> m_rewardTemplate;
    Ref<Transform> m_spawnRoot;
    Inject<ShopSpriteMapping> m_spriteMapping;
    std::vector<Ref<UISmallRewardPreview>> m_previewInstances;
};
