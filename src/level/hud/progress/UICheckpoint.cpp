/*
 * Switches one point's marker on or off by comparing its index with that of the current
 * checkpoint, on waking, in Setup and at each checkpoint start.
 */
#include "level/hud/progress/UICheckpoint.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"

DESCRIBE(UICheckpoint) {
    FIELDS(currentIcon);
    INJECTS(m_gameManager);
}

void UICheckpoint::OnAwake() {
    EventManager::Connect<Event_OnCheckpointStarted>(this, [this] { UpdateUI(); });
    UpdateUI();
}

void UICheckpoint::Setup(int index) {
    m_order = index;
    UpdateUI();
}

void UICheckpoint::UpdateUI() {
    const Ref<Checkpoint> current = m_gameManager->CurrentCheckpoint();
    // No current checkpoint counts as index 0, so the first point is marked until there is one.
    currentIcon->GetSceneObject()->SetActive((current ? current->Index() : 0) == m_order);
}
