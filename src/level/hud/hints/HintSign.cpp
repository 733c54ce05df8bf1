#include "level/hud/hints/HintSign.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/flow/GameState.h"

DESCRIBE(HintSign) {
    FIELDS(m_sheet);
    STATE(m_left);
}

void HintSign::OnAwake() {
    EventManager::Connect(this, &HintSign::OnGameStateChanged);
    EventManager::Connect(SimpleEvent::LevelFailed, this, &HintSign::Leave);
}

// Out of birds, it steps aside for the popup and for the look at the level beneath it, whose words stand in the soil,
// and comes back if the level goes on.
void HintSign::OnGameStateChanged(const Event_GameStateChanged& change) {
    if (change.newState == GameState::Win) return Leave();
    if (m_left) return;
    if (change.newState == GameState::GameOver) m_sheet->SetActive(false);
    if (change.newState == GameState::PlayerTurn) m_sheet->SetActive(true);
}

void HintSign::Leave() {
    m_left = true;
    m_sheet->SetActive(false);
}
