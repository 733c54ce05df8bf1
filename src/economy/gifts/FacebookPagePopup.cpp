/*
 * Fills a row with a view for each item, and passes the player's two choices on to the callbacks
 * that Setup stored.
 */
#include "economy/gifts/FacebookPagePopup.h"

#include "config/items/InventoryItems.h"
#include "economy/gifts/ItemViews.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

DESCRIBE(FacebookPagePopup) {
    FIELDS(m_items);
    INJECTS(m_spriteMapping, m_sceneObjectFactory);
    METHODS(OpenFacebookPage, ClosePress);
}

void FacebookPagePopup::Setup(const std::optional<std::vector<InventoryItemStacked>>& items, Delegate<> onPress,
                              Delegate<> onClosePress) {
    // An empty list, unlike a missing one, gets past this: it adds no views, but the callbacks are
    // stored.
    if (!items) {
        return;
    }
    for (const InventoryItemStacked& item : *items) {
        ItemViews::Add(*m_sceneObjectFactory, *m_items, m_spriteMapping->GetItemSprite(item), ToText(item.count));
    }
    m_onPress = std::move(onPress);
    m_onClosePress = std::move(onClosePress);
}

void FacebookPagePopup::ClosePress() {
    Close();
    m_onClosePress();
}
