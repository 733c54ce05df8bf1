#pragma once

#include "ui/popups/generic/ButtonCallbackPopup.h"

class RectTransform;
class SceneObjectFactory;
class ShopSpriteMapping;
struct InventoryItemStacked;

// A bubble that shows what a chest holds, above the point that was touched.
class RewardPreviewPopup : public ButtonCallbackPopup {
    DESCRIBED(RewardPreviewPopup, ButtonCallbackPopup)

public:
    void Setup(const std::vector<InventoryItemStacked>& items, Vector2 screenPosition);

private:
    Ref<RectTransform> m_itemBox;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};
