#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class ChainManager;
class Checkpoint;
class GameManager;
class JointManager;
class LevelObject;

// Sets free whatever floats, hangs or is fixed above and behind the cart, where no bird can reach it.
class BehindCartZone : public Behaviour {
    DESCRIBED(BehindCartZone, Behaviour)

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnLevelReady() { m_ready = true; }
    void CheckObjects(const Checkpoint& checkpoint);
    void SetFree(LevelObject& levelObject);

    // The zone's lower right corner, from the cart.
    float m_xOffset = 0;
    float m_yOffset = 0;
    Inject<GameManager> m_gameManager;
    Inject<ChainManager> m_chainManager;
    Inject<JointManager> m_jointManager;
    bool m_ready = false;
};
