/*
 * Puts tutorial popups, the speech bubble and the shop tooltip on the screen or takes them away.
 * The full popup is the one step here that can be held up: OnStart and then OnUpdate try to open
 * it until the sling is no longer touched. The others do their work in a single call of Do or
 * OnStart.
 */
#include "tutorial/steps/PopupSteps.h"

#include "level/birds/input/IInputTypeImplementation.h"
#include "level/birds/sling/Sling.h"
#include "level/hud/TutorialPopup.h"
#include "tutorial/MapTutorialViews.h"
#include "ui/inlevel/PopupManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(TAOpenTutorialPopup) {
    FIELDS(Image, Key);
    OPTIONAL_FIELDS(Description, WaitToClose);
}
DESCRIBE(TAOpenTutorialSimplePopup) {
    FIELDS(Open);
    OPTIONAL_FIELDS(Description, Key, PointerLeftOn);
}
DESCRIBE(TAShowSpeechBubbleTutorial) {
    FIELDS(show);
    OPTIONAL_FIELDS(LocalizationKey, enableShade);
}
DESCRIBE(TAShowShopEventTutorialTooltip) {
    FIELDS(m_enable);
    OPTIONAL_FIELDS(m_element, m_offset);
}
DESCRIBE(TAOpenTutorialPopupBehaviour) {}
DESCRIBE(TAOpenTutorialSimplePopupBehaviour) {}
DESCRIBE(TAShowSpeechBubbleTutorialBehaviour) {}
DESCRIBE(TAShowShopEventTutorialTooltipBehaviour) {}

std::string TAOpenTutorialPopup::Id() const {
    return "TAOpenTutorialPopup - " + (Image ? Image->Name() : std::string());
}

void TAOpenTutorialPopup::OnStart() {
    if (!IsAiming()) Open();
}

void TAOpenTutorialPopup::OnUpdate(float) {
    // m_opened keeps a popup that has since been closed from opening again on the next frame.
    if (!m_opened && !IsAiming()) Open();
}

bool TAOpenTutorialPopup::IsAiming() const {
    // Without a sling, or without an input on it, nobody counts as aiming, so the popup opens
    // straight from OnStart.
    const Ref<IInputTypeImplementation> input = m_sling ? m_sling->InputImplementation() : nullptr;
    return input && input->IsTouchActive();
}

void TAOpenTutorialPopup::Open() {
    m_opened = true;
    // The callback holds its own copy of the shared pointer instead of this, so it can still write
    // the flag when the step is gone.
    PopupManager::Open<TutorialPopup>(Delegate<>(Owner::Run(), [done = isDone] { *done = true; }));
    if (const Ref<TutorialPopup> popup = PopupManager::GetPopup<TutorialPopup>()) popup->SetData(Image, Key, true);
    // Without WaitToClose the step is done while the popup is still showing; with it, the flag is
    // left to the callback.
    if (!WaitToClose) *isDone = true;
}

void TAOpenTutorialSimplePopup::Do() {
    if (Open) {
        PopupManager::Open<TutorialSimplePopup>();
        if (const Ref<TutorialSimplePopup> popup = PopupManager::GetPopup<TutorialSimplePopup>())
            popup->SetData(Key, PointerLeftOn);
    } else {
        PopupManager::Close<TutorialSimplePopup>();
    }
}

void TAShowSpeechBubbleTutorial::Do() {
    if (!m_speechBubble) return;
    if (!show) {
        m_speechBubble->GetSceneObject()->SetActive(false);
        return;
    }
    m_speechBubble->GetSceneObject()->SetActive(true);
    m_speechBubble->SetText(LocalizationKey);
    m_speechBubble->SetShade(enableShade);
}

void TAShowShopEventTutorialTooltip::Inject(const Ref<UIShopEventTooltipTutorial>& tooltip,
                                            const Ref<TutorialTargetController>& controller) {
    m_tooltip = tooltip;
    m_element.Inject(controller);
}

void TAShowShopEventTutorialTooltip::OnStart() {
    if (m_tooltip) {
        if (m_enable) {
            const Ref<SceneObject> target = m_element.GetSceneObject();
            m_tooltip->GetSceneObject()->SetActive(true);
            // With no target the tooltip still shows, at the position it already had.
            if (target)
                m_tooltip->GetTransform()->SetPosition(target->GetTransform()->Position() +
                                                       Vector3(m_offset.x, m_offset.y, 0));
        } else {
            m_tooltip->GetSceneObject()->SetActive(false);
        }
    }
    // Set even when there is no tooltip, so that the tutorial goes on.
    m_isDone = true;
}
