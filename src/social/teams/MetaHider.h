#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class MetaGameParameters;
class SceneObject;

// Hides what belongs to the team features that the game has switched off, such as the medals of team tournaments,
// which no player can win here.
class MetaHider : public Behaviour {
    DESCRIBED(MetaHider, Behaviour)

private:
    void OnStart() override;

    Inject<MetaGameParameters> metaGameParameters;
    std::vector<Ref<SceneObject>> m_hideIfTeamsDisabled;
};
