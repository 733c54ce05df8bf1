#pragma once

#include "ui/popups/Popup.h"

class SceneObjectFactory;
class ShopSpriteMapping;
struct InventoryItemStacked;

// Invites the player to the game's page on a social network, for a reward.
class FacebookPagePopup : public UI::Popup {
    DESCRIBED(FacebookPagePopup, UI::Popup)

public:
    // Without a list of items, the callbacks are not kept either.
    void Setup(const std::optional<std::vector<InventoryItemStacked>>& items, Delegate<> onPress,
               Delegate<> onClosePress);
    void OpenFacebookPage() { m_onPress(); }
    void ClosePress();

private:
    Ref<Transform> m_items;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Delegate<> m_onPress;
    Delegate<> m_onClosePress;
};
