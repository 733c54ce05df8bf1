/*
 * Shows an experience reward and, on closing, sends its item flying to its target.
 */
#include "economy/chests/XpRewardPopup.h"

#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(XpRewardPopup) {}

void XpRewardPopup::SetupRewards(const PaddockMeta::Reward& reward) {
    Super::SetupRewards(reward);
    // The reward must hold at least one item, as front() needs one.
    m_item.sprite = m_spriteMapping->GetItemSprite(reward.items.front());
}

Ref<SceneObject> XpRewardPopup::CreateItem(const RewardForm& form, Transform* parent) {
    const Ref<SceneObject> item = Super::CreateItem(form, parent);
    m_rewardObjectFloater = item->GetComponent<RewardObjectFloaterTargeting>();
    return item;
}

void XpRewardPopup::Close() {
    // The exchange empties the field, so a second Close launches nothing.
    const Ref<RewardObjectFloaterTargeting> flier = std::exchange(m_rewardObjectFloater, {});
    if (flier && flier->Init(m_item.itemType, m_item.itemId, m_item.amount)) {
        // Moved beside the popup, the flier is not taken down with it.
        flier->GetTransform()->SetParent(GetTransform()->Parent());
        flier->RunMultiple({});
    }
    Super::Close();
}
