#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialTargetElement.h"

#include "engine/reflect/Enum.h"

#include <memory>
#include <string>
#include <vector>

class Feature;
class GrumbleMeterManager;
class TutorialManager;
class TutorialTargetController;
namespace UI {
class Popup;
}

// Steps that act for the tutorial: on buttons, objects, popups, the anger meter and the feature switches. Each does
// its work as it starts and, but for the popups that wait to be closed, is done at once. What they change stays.

// Sets every button of the scene's active objects but the excepted ones. Being interactable and being switched on are
// two things: one state sets only the one of them.
struct TASetButtonsState : TutorialDeed<TutorialTargetController> {
    DESCRIBED(TASetButtonsState)

    enum class ButtonState { Interactable, Noninteractable, Disabled, Enabled };

    std::string Id() const override { return "TASetButtonsState"; }
    void Do() override;
    void Inject(const Ref<TutorialTargetController>& controller) override;

    ButtonState ButtonsState = ButtonState::Interactable;
    std::vector<TutorialTargetElement> Excepts;
};
ENUM_NAMES(TASetButtonsState::ButtonState, Interactable, Noninteractable, Disabled, Enabled)

// Runs the button's listeners as a click would, whether or not the button could be pressed now.
struct TAClickUIButton : TutorialDeed<TutorialTargetController> {
    DESCRIBED(TAClickUIButton)

    std::string Id() const override { return "TAClickUIButton - " + Target.Name; }
    void Do() override;
    void Inject(const Ref<TutorialTargetController>& controller) override { Target.Inject(controller); }

    TutorialTargetElement Target;
};

// Goes on to what Cobb's words told the player to tap, when the tap that put them away landed on it: once the map
// takes taps again and no popup stands in the way, it clicks the target. A new touch, or a wait past the patience,
// gives it up.
struct TAFollowTapOnTarget : ITutorialActionDefinitionWith<TutorialTargetController> {
    DESCRIBED(TAFollowTapOnTarget)

    std::string Id() const override { return "TAFollowTapOnTarget - " + Target.Name; }
    bool IsDone() const override { return m_done; }
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnEnd() override {}
    void Inject(const Ref<TutorialTargetController>& controller) override;

    TutorialTargetElement Target;
    TutorialTargetElement Bubble;
    float Patience = 5;
    bool m_done = false;
    float m_waited = 0;
};

struct TAEnableObject : TutorialDeed<TutorialTargetController> {
    DESCRIBED(TAEnableObject)

    std::string Id() const override { return "TAEnableObject - " + Element.Name; }
    void Do() override;
    void Inject(const Ref<TutorialTargetController>& controller) override { Element.Inject(controller); }

    TutorialTargetElement Element;
    bool Enable = false;
};

// Makes the button usable in both ways.
struct TAEnsureButtonInteractable : TutorialDeed<TutorialTargetController> {
    DESCRIBED(TAEnsureButtonInteractable)

    std::string Id() const override { return "TAEnsureButtonInteractable - " + m_element.Name; }
    void Do() override;
    void Inject(const Ref<TutorialTargetController>& controller) override { m_element.Inject(controller); }

    TutorialTargetElement m_element;
};

// Opens one of the level's own popups by its class name; when it waits, it is done once that popup has closed.
struct TAOpenPopup : ITutorialActionDefinition {
    DESCRIBED(TAOpenPopup)

    std::string Id() const override { return "TAOpenPopup - " + Popup; }
    bool IsDone() const override { return *isDone; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override {}

    std::string Popup;
    bool WaitToClose = false;
    // Shared with the popup's callback, which may come after the step has gone.
    std::shared_ptr<bool> isDone = std::make_shared<bool>(false);
};

// Shows a popup of the game's host from its template.
struct TAOpenPopupHost : ITutorialActionDefinition {
    DESCRIBED(TAOpenPopupHost)

    std::string Id() const override;
    bool IsDone() const override { return !m_waitToClose || *m_closed; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override {}

    Ref<UI::Popup> m_popup;
    bool m_waitToClose = false;
    std::shared_ptr<bool> m_closed = std::make_shared<bool>(false);
};

// Fills the anger meter to a fraction of a full charge: 1 is full.
struct TASetGrumbleMeterCharge : ITutorialActionDefinitionWith<GrumbleMeterManager> {
    DESCRIBED(TASetGrumbleMeterCharge)

    std::string Id() const override;
    bool IsDone() const override { return m_isDone; }
    void OnStart() override { SetGrumbleMeter(); }
    void OnUpdate(float) override {}
    void OnEnd() override {}
    void Inject(const Ref<GrumbleMeterManager>& meter) override { m_grumbleMeterManager = meter; }
    void SetGrumbleMeter();

    float ChargePercentage = 0;
    Ref<GrumbleMeterManager> m_grumbleMeterManager;
    bool m_isDone = false;
};

// Sets a feature switch for the run, and also in the save file when persistent.
struct TASetFeatureFlag : TutorialDeed<Feature> {
    DESCRIBED(TASetFeatureFlag)

    std::string Id() const override { return "TASetFeatureFlag - " + FeatureName; }
    void Do() override;
    void Inject(const Ref<Feature>& feature) override { m_feature = feature; }

    std::string FeatureName;
    bool Enable = false;
    bool Persistent = false;
    Ref<Feature> m_feature;
};

class TASetButtonsStateBehaviour : public TABehaviourOf<TASetButtonsState, TutorialTargetController> {
    DESCRIBED(TASetButtonsStateBehaviour, TABehaviourOf<TASetButtonsState, TutorialTargetController>)
};
class TAClickUIButtonBehaviour : public TABehaviourOf<TAClickUIButton, TutorialTargetController> {
    DESCRIBED(TAClickUIButtonBehaviour, TABehaviourOf<TAClickUIButton, TutorialTargetController>)
};
class TAFollowTapOnTargetBehaviour : public TABehaviourOf<TAFollowTapOnTarget, TutorialTargetController> {
    DESCRIBED(TAFollowTapOnTargetBehaviour, TABehaviourOf<TAFollowTapOnTarget, TutorialTargetController>)
};
class TAEnableObjectBehaviour : public TABehaviourOf<TAEnableObject, TutorialTargetController> {
    DESCRIBED(TAEnableObjectBehaviour, TABehaviourOf<TAEnableObject, TutorialTargetController>)
};
class TAEnsureButtonInteractableBehaviour : public TABehaviourOf<TAEnsureButtonInteractable, TutorialTargetController> {
    DESCRIBED(TAEnsureButtonInteractableBehaviour, TABehaviourOf<TAEnsureButtonInteractable, TutorialTargetController>)
};
class TAOpenPopupBehaviour : public TABehaviourOf<TAOpenPopup> {
    DESCRIBED(TAOpenPopupBehaviour, TABehaviourOf<TAOpenPopup>)
};
class TAOpenPopupHostBehaviour : public TABehaviourOf<TAOpenPopupHost> {
    DESCRIBED(TAOpenPopupHostBehaviour, TABehaviourOf<TAOpenPopupHost>)
};
class TASetGrumbleMeterChargeBehaviour : public TABehaviourOf<TASetGrumbleMeterCharge, GrumbleMeterManager> {
    DESCRIBED(TASetGrumbleMeterChargeBehaviour, TABehaviourOf<TASetGrumbleMeterCharge, GrumbleMeterManager>)
};
class TASetFeatureFlagBehaviour : public TABehaviourOf<TASetFeatureFlag, Feature> {
    DESCRIBED(TASetFeatureFlagBehaviour, TABehaviourOf<TASetFeatureFlag, Feature>)
};
