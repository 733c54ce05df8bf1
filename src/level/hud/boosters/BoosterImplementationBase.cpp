/*
 * Gives boosters their common steps: running as a routine, working out the target zone and adding
 * objects to the level. Activate starts the derived class's Run on the booster controller, and Run
 * can call ZoneOf and Spawn as it goes. Both look up the current checkpoint at each call, so their
 * results follow a change of checkpoint.
 */
#include "level/hud/boosters/BoosterImplementationBase.h"

#include "core/util/scene/LevelFactories.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/hud/boosters/IBoosterConfig.h"
#include "level/model/LevelObject.h"
#include "level/presentation/camera/CameraArea.h"

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

DESCRIBE(BoosterImplementationBase) {
    INJECTS(m_gameManager, m_boosterController, m_sceneObjectFactory);
}

void BoosterImplementationBase::Activate(const IBoosterConfig& config, Vector2 targetZoneRange) {
    // The captured shared pointer keeps the booster alive while its task needs it, so the object
    // must already be owned by one. The config is held by reference, not copied.
    TaskOf([booster = shared_from_this(), config = Ref(&config), targetZoneRange] {
        return booster->Run(config, targetZoneRange);
    }).Start(m_boosterController);
}

TargetZone BoosterImplementationBase::ZoneOf(const IBoosterConfig& config, Vector2 range) const {
    // The zone is measured within the checkpoint's camera area, in world coordinates.
    const CameraArea& area = *m_gameManager->CurrentCheckpoint()->CameraArea();
    return TargetZone::Of(Rect::FromMinMax(area.LeftBottomWorldPos(), area.RightTopWorldPos()), range,
                          Math::Rotate(VectorDown, config.TargetingDirectionAngle()));
}

Ref<LevelObject> BoosterImplementationBase::Spawn(const SceneObject* original, Vector2 position, float rotation) const {
    Transform* parent = m_gameManager->CurrentCheckpoint()->GetTransform();
    const auto object =
        m_sceneObjectFactory->Create(original, {position, 0}, rotation, parent)->GetComponent<LevelObject>();
    // Parenting alone only places the object in the scene; this call makes it known to the game
    // manager as part of the checkpoint. The original needs a LevelObject, as that component is
    // what is passed on.
    m_gameManager->SpawnNewElementToCurrentCheckpoint(object, false);
    return object;
}
