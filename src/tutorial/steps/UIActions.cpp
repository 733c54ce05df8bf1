/*
 * Carries out the steps that act on buttons, objects, popups, the meter and the flags. The deeds
 * do their work in a single Do call, while the tap follower and the popup steps keep a done flag
 * that a later frame or a callback may set. Scene targets are looked up when a step runs and not
 * when it is injected, so an object that appears in between is still found. Injection must come
 * first, as the lookups and the stored managers depend on it.
 */
#include "tutorial/steps/UIActions.h"

#include "level/birds/anger/GrumbleMeterManager.h"
#include "level/model/Feature.h"
#include "tutorial/MapTutorialViews.h"
#include "tutorial/TutorialTypes.h"
#include "ui/inlevel/PopupManager.h"
#include "ui/popups/PopupHost.h"

#include "core/util/ui/RectTransformExtensions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"

#include <algorithm>

DESCRIBE(TASetButtonsState) {
    FIELDS(ButtonsState);
    OPTIONAL_FIELDS(Excepts);
}
DESCRIBE(TAClickUIButton) {
    FIELDS(Target);
}
DESCRIBE(TAFollowTapOnTarget) {
    FIELDS(Target, Bubble);
    OPTIONAL_FIELDS(Patience);
}
DESCRIBE(TAEnableObject) {
    FIELDS(Element, Enable);
}
DESCRIBE(TAEnsureButtonInteractable) {
    FIELDS(m_element);
}
DESCRIBE(TAOpenPopup) {
    FIELDS(Popup);
    OPTIONAL_FIELDS(WaitToClose);
}
DESCRIBE(TAOpenPopupHost) {
    FIELDS(m_popup);
    OPTIONAL_FIELDS(m_waitToClose);
}
DESCRIBE(TASetGrumbleMeterCharge) {
    FIELDS(ChargePercentage);
}
DESCRIBE(TASetFeatureFlag) {
    FIELDS(FeatureName, Enable);
    OPTIONAL_FIELDS(Persistent);
}

DESCRIBE(TASetButtonsStateBehaviour) {}
DESCRIBE(TAClickUIButtonBehaviour) {}
DESCRIBE(TAFollowTapOnTargetBehaviour) {}
DESCRIBE(TAEnableObjectBehaviour) {}
DESCRIBE(TAEnsureButtonInteractableBehaviour) {}
DESCRIBE(TAOpenPopupBehaviour) {}
DESCRIBE(TAOpenPopupHostBehaviour) {}
DESCRIBE(TASetGrumbleMeterChargeBehaviour) {}
DESCRIBE(TASetFeatureFlagBehaviour) {}

namespace {

// Null both when the element finds no object and when the object has no button, so callers have to
// check. Nothing is kept between calls: a target that goes away is noticed at the next one.
Ref<Button> ButtonOf(TutorialTargetElement& element) {
    const Ref<SceneObject> found = element.GetSceneObject();
    return found ? found->GetComponent<Button>() : nullptr;
}

} // namespace

void TASetButtonsState::Inject(const Ref<TutorialTargetController>& controller) {
    for (TutorialTargetElement& element : Excepts)
        element.Inject(controller);
}

void TASetButtonsState::Do() {
    // The exceptions are looked up once, before the sweep over the scene. The raw pointers serve
    // only for comparing identity within this call. An exception that is not found adds nothing to
    // the list, and the other buttons are still set.
    std::vector<Button*> excepted;
    for (TutorialTargetElement& element : Excepts) {
        if (const Ref<Button> button = ButtonOf(element)) excepted.push_back(button.Get());
    }
    for (const Ref<Button>& button : Scenes::FindComponents<Button>()) {
        if (std::ranges::find(excepted, button.Get()) != excepted.end()) continue;
        switch (ButtonsState) {
            case ButtonState::Interactable: button->SetInteractable(true); break;
            case ButtonState::Noninteractable: button->SetInteractable(false); break;
            case ButtonState::Disabled: button->SetEnabled(false); break;
            case ButtonState::Enabled: button->SetEnabled(true); break;
        }
    }
}

void TAClickUIButton::Do() {
    if (const Ref<Button> button = ButtonOf(Target)) button->OnClick().Invoke();
}

void TAFollowTapOnTarget::Inject(const Ref<TutorialTargetController>& controller) {
    Target.Inject(controller);
    Bubble.Inject(controller);
}

void TAFollowTapOnTarget::OnStart() {
    const Ref<SceneObject> bubble = Bubble.GetSceneObject();
    const Ref<UICobbTutorialSpeechBubble> words = bubble ? bubble->GetComponent<UICobbTutorialSpeechBubble>() : nullptr;
    const Ref<SceneObject> target = Target.GetSceneObject();
    const Ref<RectTransform> rect = target ? RectTransform::Of(target.Get()) : nullptr;
    // The order of the tests matters: the bubble's component and its recorded tap must exist
    // before the tap is read. The screen point is brought into the target's own space because
    // LocalRect is measured there.
    const bool onTarget =
        words && words->TappedAt() && rect && rect->LocalRect().Contains(rect->ScreenToLocal(*words->TappedAt()));
    // Without a tap on the target there is nothing to follow, so the step is finished before its
    // first update.
    m_done = !onTarget;
}

void TAFollowTapOnTarget::OnUpdate(float deltaTime) {
    if (m_done) return;
    // Time spent behind a popup or on a button that is not ready counts too. With a patience of 5
    // and frames of half a second, the tenth frame reaches 5 and still waits; the eleventh, at
    // 5.5, gives up.
    m_waited += deltaTime;
    const Ref<Button> button = ButtonOf(Target);
    // Tested before the click, so a new touch wins even in the frame in which the button becomes
    // ready. A target that has vanished also ends the step.
    if (!button || Input::PointerWentDown() || m_waited > Patience) {
        m_done = true;
        return;
    }
    // Not ready yet is no reason to give up: the step stays open and looks again next frame.
    if (!button->IsInteractable() || !button->IsActiveAndEnabled() || PopupHost::AnyPopupVisible()) return;
    // Set before the click, so that whatever the click sets off already finds the step done and a
    // nested update cannot click twice.
    m_done = true;
    SceneObjectExtensions::SimulateClick(button);
}

void TAEnableObject::Do() {
    if (const Ref<SceneObject> found = Element.GetSceneObject()) found->SetActive(Enable);
}

void TAEnsureButtonInteractable::Do() {
    // The object is looked up apart from its button so that the error can name it, or say null
    // when there is no object at all.
    const Ref<SceneObject> found = m_element.GetSceneObject();
    const Ref<Button> button = found ? found->GetComponent<Button>() : nullptr;
    if (button) {
        button->SetInteractable(true);
        button->SetEnabled(true);
    } else {
        Log::Error("Could not find button component from " + (found ? found->Name() : std::string("null")));
    }
}

void TAOpenPopup::OnStart() {
    const TypeInfo* type = TutorialTypes::Resolve(Popup, {TutorialTypes::Root});
    if (type) {
        PopupManager::Open(*type, Delegate<>(Owner::Run(), [done = isDone] { *done = true; }));
    } else {
        Log::Error("Trying to open a popup that does not exist - " + Popup);
    }
    // Without the wait the step is done as soon as this method ends; the callback's later write
    // then changes nothing.
    if (!WaitToClose) *isDone = true;
}

std::string TAOpenPopupHost::Id() const {
    // The template may be unset, and the name part is then left empty.
    return "TAOpenPopupHost - " + (m_popup ? m_popup->GetSceneObject()->Name() : std::string());
}

void TAOpenPopupHost::OnStart() {
    const Ref<UI::Popup> shown = PopupHost::Show<UI::Popup>(m_popup);
    // Hooked up whether or not the step waits, since IsDone looks at the flag only when
    // m_waitToClose is set. The callback holds its own share of the flag and no pointer to the
    // step.
    if (shown) shown->onClose.push_back(Delegate<>(Owner::Run(), [closed = m_closed] { *closed = true; }));
}

std::string TASetGrumbleMeterCharge::Id() const {
    return Format("TASetGrumbleMeterCharge - {0}", ChargePercentage);
}

void TASetGrumbleMeterCharge::SetGrumbleMeter() {
    // Handed on unscaled: despite the field's name, half a charge is 0.5 and not 50.
    m_grumbleMeterManager->SetGrumbleMeter(ChargePercentage);
    m_isDone = true;
}

void TASetFeatureFlag::Do() {
    m_feature->SetFlag(FeatureName, Enable, Persistent);
}
