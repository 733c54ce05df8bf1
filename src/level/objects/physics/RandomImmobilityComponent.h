#pragma once

#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/physics/PhysicsComponent.h"

class GameDatabase;

// Fixes its block in place, or lets it loose, by a draw when the level is set up.
class RandomImmobilityComponent : public LevelObjectComponent, public DataProvider<RandomImmobilityComponentData> {
    DESCRIBED(RandomImmobilityComponent, LevelObjectComponent)

public:
    void Setup() override;

private:
    void ApplyData(const RandomImmobilityComponentData& data) override { randomImmobility = data.randomImmobility; }
    void FillData(RandomImmobilityComponentData& data) override { data.randomImmobility = randomImmobility; }

    RandomImmobilityData randomImmobility;
    Inject<GameDatabase> m_gameDatabase;
    InjectSibling<PhysicsComponent> m_physicsComponent;
};
