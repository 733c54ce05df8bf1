#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class FXManager;

// A test scene for particle effects: every few seconds it plays the chosen effect as a pooled copy on the left and
// through the shared systems on the right, 20 units apart, and it moves on to the next effect every 10 seconds.
class ParticleTester : public Behaviour {
    DESCRIBED(ParticleTester, Behaviour)

public:
    int SelectedEffect() const { return m_selectedEffect; }

private:
    void OnEnable() override;
    Routine Spawner();
    Routine Selector();

    float m_effectInterval = 2;
    std::vector<Ref<SceneObject>> m_effects;
    int m_selectedEffect = 0;
    bool m_useNormalParticleEffect = true;
    bool m_useOptimizedParticleEffect = true;
    Ref<FXManager> m_fxManager;
};
