#pragma once

#include "level/model/LevelObjectComponent.h"

// Lets a block light up while Cobb could punch it next.
class CobbInfluenceBlockComponent : public LevelObjectComponent {
    DESCRIBED(CobbInfluenceBlockComponent, LevelObjectComponent)

public:
    void Show();
    void Hide();
    bool IsShown() const { return m_particlesInstance.IsAlive(); }

private:
    Ref<SceneObject> m_CobbInfluenceParticles;
    Ref<SceneObject> m_particlesInstance;
};
