#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/model/data/ComponentRecords.h"

class GameDatabase;
class ICheatManager;
class PhysicsComponent;

// Makes some blocks of its structure immovable, by chance, when it starts.
class ImmobilityRandomizer : public Behaviour {
    DESCRIBED(ImmobilityRandomizer, Behaviour)
public:
    // Before the start. It counts towards the most.
    void ForceImmobilizeFirstCandidate();

private:
    void OnStart() override;

    std::vector<Ref<PhysicsComponent>> m_blockCandidates;
    RandomImmobilityData m_randomImmobility;
    // Below 1 there is no limit.
    int m_max = 0;
    size_t m_skip = 0;

    Inject<GameDatabase> m_gameDatabase;
    Inject<ICheatManager> m_cheatManager;
};
