/*
 * Builds a tooltip's previews from a reward list: equal items are merged, then the template is
 * copied once for each that is left. The copies are remembered so that the next `SetData` or
 * `CleanUp` can destroy them.
 */
#include "meta/events/UITooltipRewards.h"

#include <algorithm>

#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/UISmallRewardPreview.h"

DESCRIBE(UITooltipRewards) {
    FIELDS(m_rewardTemplate, m_spawnRoot);
    INJECTS(m_spriteMapping);
}

std::vector<InventoryItemStacked> UITooltipRewards::MergeRewards(const std::vector<InventoryItemStacked>& rewards) {
    std::vector<InventoryItemStacked> merged;
    for (const InventoryItemStacked& item : rewards) {
        // Two of A, one of B and three of A become five of A and one of B. The input list is not
        // changed.
        const auto same = std::ranges::find(merged, item.itemID, &InventoryItemStacked::itemID);
        if (same == merged.end()) {
            merged.push_back(item);
        } else {
            same->count += item.count;
        }
    }
    return merged;
}

void UITooltipRewards::CleanUp() {
    for (const Ref<UISmallRewardPreview>& preview : m_previewInstances) {
        // Skips references that are empty by now; the list is cleared in either case.
        if (preview) Destroy(preview->GetSceneObject());
    }
    m_previewInstances.clear();
}

void UITooltipRewards::SetData(const std::vector<InventoryItemStacked>& rewards) {
    // Goes first, or the new previews would join those of the last call.
    CleanUp();
    for (const InventoryItemStacked& item : MergeRewards(rewards)) {
        const Ref<SceneObject> copy = Instantiate(m_rewardTemplate.Get(), m_spawnRoot.Get());
        // Makes the copy visible even if the template is kept inactive.
        copy->SetActive(true);
        // By the item, so that each can be found.
        copy->SetName(item.itemID);
        const Ref<UISmallRewardPreview> preview = copy->GetComponent<UISmallRewardPreview>();
        preview->SetData(m_spriteMapping->GetItemSprite(item), item.count);
        m_previewInstances.push_back(preview);
    }
}
