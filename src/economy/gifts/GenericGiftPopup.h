#pragma once

#include "ui/popups/generic/ButtonCallbackPopup.h"

class GameEvent;
class Label;
class RewardObjectFloaterTargeting;
class SceneObjectFactory;
class ShopSpriteMapping;

namespace PaddockMeta {
struct Reward;
}

// Shows a gift's items under the content's "title" and "body". It only ends by its claim button, and the items that
// have a counter on the screen fly there while it closes.
class GenericGiftPopup : public ButtonCallbackPopup {
    DESCRIBED(GenericGiftPopup, ButtonCallbackPopup)

public:
    // The callback is where the caller claims the reward.
    void Setup(const PaddockMeta::Reward& reward, Delegate<> onClaimed);
    // Words from the server, shown as they are in place of the template's title and message; an empty one stays.
    void SetMessage(const std::string& title, const std::string& body);
    void BackButtonPress() override {}
    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    void Claim(const Delegate<>& onClaimed);

    Ref<Transform> m_items;
    Ref<Label> m_title;
    Ref<Label> m_message;
    Ref<GameEvent> m_itemFlyEndEvent;
    Inject<ShopSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    std::vector<Ref<SceneObject>> m_stillItems;
    std::vector<Ref<RewardObjectFloaterTargeting>> m_fliers;
};

class WelcomeGiftPopup : public GenericGiftPopup {
    DESCRIBED(WelcomeGiftPopup, GenericGiftPopup)
};

// Makes up for trouble with the server.
class ServerErrorGiftPopup : public GenericGiftPopup {
    DESCRIBED(ServerErrorGiftPopup, GenericGiftPopup)
};
