#pragma once

#include "level/model/LevelObjectComponent.h"

#include "engine/inject/Inject.h"

class CameraController;
class DestroyComponent;
class GameDatabase;
class GameManager;

// Destroys its object once that is far out of view, so that a goal knocked out of the world blocks nothing.
class LevelGoalFailSafeComponent : public LevelObjectComponent {
    DESCRIBED(LevelGoalFailSafeComponent, LevelObjectComponent)

public:
    void StartLevelObject() override;
    void Tick() override;

private:
    Inject<GameManager> m_gameManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<CameraController> m_cameraController;
    InjectSibling<DestroyComponent> m_destroyComponent;

    // From the start of its checkpoint until the level rolls on.
    bool m_active = false;
};
