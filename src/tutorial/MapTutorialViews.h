#pragma once

#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>

#include "engine/base/Vector.h"

class Button;
class IEventConfigurationManager;
class Image;
class RectTransform;
class LocalizedRichText;
class ShopEventManager;
class UIAnimSequencePlayer;

// What Cobb says in a tutorial on the map, with a shade behind it if asked; a tap on the shade puts it all away.
class UICobbTutorialSpeechBubble : public Behaviour {
    DESCRIBED(UICobbTutorialSpeechBubble, Behaviour)

public:
    void SetText(const std::string& textId);
    void SetShade(bool shown);
    void OnShadeClicked();
    // Where the tap that put the words away landed, in screen pixels; none when the back key put them away.
    const std::optional<Vector2>& TappedAt() const { return m_tappedAt; }

private:
    void OnStart() override;
    void OnDestroy() override { m_disposables.Dispose(); }

    Ref<LocalizedRichText> m_text;
    Ref<SceneObject> m_shade;
    Ref<Button> m_shadeButton;
    Ref<UIAnimSequencePlayer> m_animSequencePlayer;
    SubscriptionBag m_disposables;
    std::optional<Vector2> m_tappedAt;
};

// Explains the shop event beside its button, in the words and with the token of the event's skin.
class UIShopEventTooltipTutorial : public Behaviour {
    DESCRIBED(UIShopEventTooltipTutorial, Behaviour)

private:
    void OnAwake() override;
    void OnLateFrame() override;

    Inject<IEventConfigurationManager> m_eventConfig;
    Inject<ShopEventManager> m_shopManager;
    Ref<LocalizedRichText> m_text;
    Ref<Image> m_token;
    Ref<RectTransform> m_bubble;
    Ref<RectTransform> m_tail;
};
