/*
 * Puts the item box at the touched point, lifts it clear and fills it with a view for each item.
 */
#include "economy/gifts/RewardPreviewPopup.h"

#include "economy/gifts/ItemViews.h"
#include "economy/inventory/Inventory.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(RewardPreviewPopup) {
    FIELDS(m_itemBox);
    INJECTS(m_spriteMapping, m_sceneObjectFactory);
}

void RewardPreviewPopup::Setup(const std::vector<InventoryItemStacked>& items, Vector2 screenPosition) {
    m_itemBox->SetPosition2D(Canvas::Above(this)->ScreenToWorld(screenPosition));
    // Builds on the position just set: a box 120 high whose anchored y came out as 300 moves to
    // 420.
    m_itemBox->SetAnchoredPosition(m_itemBox->AnchoredPosition() + Vector2(0, m_itemBox->Height()));
    for (const InventoryItemStacked& item : items) {
        ItemViews::Add(*m_sceneObjectFactory, *m_itemBox, m_spriteMapping->GetItemSprite(item),
                       Inventory::GetItemCountText(item));
    }
}
