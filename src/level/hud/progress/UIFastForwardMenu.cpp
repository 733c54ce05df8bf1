/*
 * Shows the fast-forward button when the mode is offered, and its running look once it is in use.
 * An activation event leads to ActivateMode, and on to ShowRunning if the time scale is already
 * above 1; a click leads to ShowRunning as well. DisableMode is the shared way back, taken when
 * the level is won or out of play, or once neither source of speed is active.
 */
#include "level/hud/progress/UIFastForwardMenu.h"

#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/TapToSpeedup.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/animation/animator/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(FastForwardEffect) {
    FIELDS(m_image);
}

DESCRIBE(UIFastForwardMenu) {
    FIELDS(m_fastForwardIcon, m_fastForwardButton, m_animation, m_fastForwardEffect, m_inputBlocker);
    INJECTS(m_gameManager, m_tapToSpeedup);
}

void FastForwardEffect::Show() {
    m_image->SetEnabled(true);
}

void FastForwardEffect::Hide() {
    m_image->SetEnabled(false);
}

void UIFastForwardMenu::OnAwake() {
    EventManager::Connect<Event_GameStateChanged>(this, [this](const Event_GameStateChanged& change) {
        if (change.newState == GameState::GameOver || change.newState == GameState::Win) DisableMode();
    });
    EventManager::Connect(this, &UIFastForwardMenu::OnModeActivate);
    m_fastForwardButton->OnClick().Add(this, &UIFastForwardMenu::OnFastForwardButtonClicked);
    DisableMode();
}

void UIFastForwardMenu::OnFrame() {
    // Polled, since this class listens to no event for the end of a speed-up.
    if (!m_gameManager->FastForwardMode() && !m_tapToSpeedup->SpeedupActive().Value()) DisableMode();
}

void UIFastForwardMenu::OnModeActivate(const Event_FastForwardModeActivate& activate) {
    ActivateMode();
    if (Lumo::TimeManager::TimeScale() > 1) ShowRunning(activate.blockInput);
}

void UIFastForwardMenu::OnFastForwardButtonClicked() {
    ShowRunning(true);
    // The click is passed on as a tap on the screen; the time scale is not changed here.
    EventManager::Send(SimpleEvent::ScreenTapped);
}

void UIFastForwardMenu::ActivateMode() {
    // A repeated activation stops here, or it would make the button clickable again while the
    // speed-up runs.
    if (m_fastForwardIcon->IsActive()) return;
    m_fastForwardButton->SetInteractable(true);
    m_fastForwardIcon->SetActive(true);
}

void UIFastForwardMenu::DisableMode() {
    m_fastForwardEffect->Hide();
    m_fastForwardIcon->SetActive(false);
    m_inputBlocker->SetActive(false);
}

// The button stays off until DisableMode has hidden the icon and a later ActivateMode turns it on
// again.
void UIFastForwardMenu::ShowRunning(bool blockInput) {
    m_inputBlocker->SetActive(blockInput);
    m_animation->SetTrigger(ANIMATE_TRIGGER);
    m_fastForwardEffect->Show();
    m_fastForwardButton->SetInteractable(false);
}
