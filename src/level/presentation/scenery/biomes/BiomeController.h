#pragma once

#include "engine/scene/Behaviour.h"

// Where a level's scenery hangs: the containers under its own object, and the grass under the spawn root.
class BiomeController : public Behaviour {
    DESCRIBED(BiomeController, Behaviour)
public:
    Ref<Transform> SpawnRoot() const { return m_spawnRoot; }

private:
    Ref<Transform> m_spawnRoot;
};
