/*
 * Decides when the left panel is shown and how opaque it is. Game state changes switch the whole
 * object on or off, while the input's touch signal only changes the alpha, so the two do not
 * disturb each other.
 */
#include "level/hud/UILeftPanel.h"

#include "config/cheats/ICheatManager.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/hud/HudLook.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

DESCRIBE(UILeftPanel) {
    FIELDS(m_canvasGroup);
    INJECTS(m_gameManager, m_cheatManager, m_inputImplementation);
}

void UILeftPanel::OnAwake() {
    // Connected once on awaking, not per enabling, because the handler that hides this object is
    // also the one that shows it again.
    EventManager::Connect(this, &UILeftPanel::OnGameStateChanged);
    m_inputImplementation->OnTouchActive().Add(this, &UILeftPanel::FadeButtons);
}

void UILeftPanel::OnGameStateChanged(const Event_GameStateChanged& change) {
    using enum GameState;
    const GameState state = change.newState;
    const bool isInPlay = state == CheckpointStarted || state == PlayerTurn || state == BirdAttack || state == GameOver;
    // All three conditions are read only when the state changes; a change in the goals or the
    // cheat alone shows at the next one.
    GetSceneObject()->SetActive(isInPlay && !m_cheatManager->HideUI() && !m_gameManager->ActiveLevelGoals()->empty());
}

void UILeftPanel::FadeButtons(bool dragging) {
    m_canvasGroup->SetAlpha(dragging ? HudFadedAlpha : 1);
}
