#include "level/hud/hints/HintSign.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/flow/GameState.h"

DESCRIBE(HintSign) {
    FIELDS(m_sheet);
}

void HintSign::OnAwake() {
    EventManager::Connect(this, &HintSign::OnGameStateChanged);
    EventManager::Connect(SimpleEvent::LevelFailed, this, &HintSign::Leave);
}

void HintSign::OnGameStateChanged(const Event_GameStateChanged& change) {
    if (change.newState == GameState::Win) Leave();
}

void HintSign::Leave() {
    m_sheet->SetActive(false);
}
