#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class WinStreakManager;

// The streak's badge on the map. It only shows while the streak brings a charge.
class WinStreakButton : public Behaviour {
    DESCRIBED(WinStreakButton, Behaviour)

public:
    void SetStreakLevelGraphics(int level);
    bool NeedsToShowFlow() const;
    void OnPressed();

private:
    void OnAwake() override;
    int AngeredShots() const;

    // The two looks, each with a graphic for one, two, and three or more.
    Ref<SceneObject> m_orbs;
    std::vector<Ref<SceneObject>> m_streakLevel;
    Ref<SceneObject> m_birds;
    std::vector<Ref<SceneObject>> m_streakLevelBrisa;
    Ref<SceneObject> m_effect;
    Inject<WinStreakManager> m_winStreakManager;
};
