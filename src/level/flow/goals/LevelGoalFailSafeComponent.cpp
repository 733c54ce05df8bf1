#include "level/flow/goals/LevelGoalFailSafeComponent.h"

#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/presentation/camera/CameraController.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/rules/GameUtils.h"
#include "engine/base/Vector.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

DESCRIBE(LevelGoalFailSafeComponent) {
    INJECTS(m_gameManager, m_gameDatabase, m_cameraController, m_destroyComponent);
}

namespace {

// In viewport fractions: least x and y, then greatest.
constexpr Vector4 SafeRange{-1, -2, 2, 3};

} // namespace

void LevelGoalFailSafeComponent::StartLevelObject() {
    Super::StartLevelObject();
    m_active = true;
    EventManager::Connect<Event_GameStateChanged>(this, [this](const Event_GameStateChanged& change) {
        if (change.newState == GameState::RollToNextCheckpoint) m_active = false;
    });
}

void LevelGoalFailSafeComponent::Tick() {
    // The opening pan shows other parts of the level, while objects that were spawned into the first are started.
    if (!m_active || !m_gameManager->PhysicsSimulationOn()) return;
    if (!m_gameDatabase->Config().EnableLevelGoalFailSafeSystem) return;
    if (GameUtils::IsOutOfScreen(*m_cameraController->CurrentCamera(), GetTransform()->Position(), SafeRange)) {
        m_destroyComponent->DestroyObject();
    }
}
