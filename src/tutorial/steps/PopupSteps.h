#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialTargetElement.h"

#include "engine/base/Vector.h"

#include <memory>
#include <string>

class Sling;
class Sprite;
class TutorialManager;
class TutorialTargetController;
class UICobbTutorialSpeechBubble;
class UIShopEventTooltipTutorial;

// Steps that put a tutorial's words on the screen: the level's popup and banner, Cobb's speech bubble on the map and
// the shop event's tooltip. What they show stays until another step or the player puts it away.

// Opens the level's tutorial popup, which counts down before a tap closes it. While the player is pulling the sling it
// waits until the bird has left, so that the popup does not take the shot out of the player's hand.
struct TAOpenTutorialPopup : ITutorialActionDefinitionWith<TutorialManager, Sling> {
    DESCRIBED(TAOpenTutorialPopup)

    std::string Id() const override;
    bool IsDone() const override { return *isDone; }
    void OnStart() override;
    void OnUpdate(float) override;
    void OnEnd() override {}
    void Inject(const Ref<TutorialManager>& manager, const Ref<Sling>& sling) override {
        tutorialManager = manager;
        m_sling = sling;
    }

    Ref<Sprite> Image;
    std::string Description;
    bool WaitToClose = false;
    std::string Key;
    Ref<TutorialManager> tutorialManager;
    std::shared_ptr<bool> isDone = std::make_shared<bool>(false);

private:
    bool IsAiming() const;
    void Open();

    Ref<Sling> m_sling;
    bool m_opened = false;
};

// Slides the level's tutorial banner in, or out.
struct TAOpenTutorialSimplePopup : TutorialDeed<TutorialManager> {
    DESCRIBED(TAOpenTutorialSimplePopup)

    TAOpenTutorialSimplePopup() = default;
    TAOpenTutorialSimplePopup(std::string description, bool open) : Description(std::move(description)), Open(open) {}

    std::string Id() const override { return "TAOpenTutorialSimplePopup - " + Description; }
    void Do() override;
    void Inject(const Ref<TutorialManager>& manager) override { tutorialManager = manager; }

    std::string Description;
    bool Open = false;
    std::string Key;
    bool PointerLeftOn = false;
    Ref<TutorialManager> tutorialManager;
};

struct TAShowSpeechBubbleTutorial : TutorialDeed<UICobbTutorialSpeechBubble> {
    DESCRIBED(TAShowSpeechBubbleTutorial)

    std::string Id() const override { return "TAShowSpeechBubbleTutorial - " + LocalizationKey; }
    void Do() override;
    void Inject(const Ref<UICobbTutorialSpeechBubble>& bubble) override { m_speechBubble = bubble; }

    // A text id.
    std::string LocalizationKey;
    bool show = false;
    bool enableShade = false;
    Ref<UICobbTutorialSpeechBubble> m_speechBubble;
};

// Shows the shop event's tooltip beside a target, moved by an offset in world units, or hides it.
struct TAShowShopEventTutorialTooltip
    : ITutorialActionDefinitionWith<UIShopEventTooltipTutorial, TutorialTargetController> {
    DESCRIBED(TAShowShopEventTutorialTooltip)

    std::string Id() const override { return "TAShowShopEventTutorialTooltip"; }
    bool IsDone() const override { return m_isDone; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override {}
    void Inject(const Ref<UIShopEventTooltipTutorial>& tooltip,
                const Ref<TutorialTargetController>& controller) override;

    bool m_enable = false;
    TutorialTargetElement m_element;
    Vector2 m_offset{0, 0};
    bool m_isDone = false;
    Ref<UIShopEventTooltipTutorial> m_tooltip;
};

class TAOpenTutorialPopupBehaviour : public TABehaviourOf<TAOpenTutorialPopup, TutorialManager, Sling> {
    DESCRIBED(TAOpenTutorialPopupBehaviour, TABehaviourOf<TAOpenTutorialPopup, TutorialManager, Sling>)
};
class TAOpenTutorialSimplePopupBehaviour : public TABehaviourOf<TAOpenTutorialSimplePopup, TutorialManager> {
    DESCRIBED(TAOpenTutorialSimplePopupBehaviour, TABehaviourOf<TAOpenTutorialSimplePopup, TutorialManager>)
};
class TAShowSpeechBubbleTutorialBehaviour
    : public TABehaviourOf<TAShowSpeechBubbleTutorial, UICobbTutorialSpeechBubble> {
    DESCRIBED(TAShowSpeechBubbleTutorialBehaviour,
              TABehaviourOf<TAShowSpeechBubbleTutorial, UICobbTutorialSpeechBubble>)
};
class TAShowShopEventTutorialTooltipBehaviour
    : public TABehaviourOf<TAShowShopEventTutorialTooltip, UIShopEventTooltipTutorial, TutorialTargetController> {
    DESCRIBED(TAShowShopEventTutorialTooltipBehaviour,
              TABehaviourOf<TAShowShopEventTutorialTooltip, UIShopEventTooltipTutorial, TutorialTargetController>)
};
