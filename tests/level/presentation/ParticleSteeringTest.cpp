#include "engine/render/particles/ParticleSystem.h"
#include "level/presentation/effects/ParticleSteering.h"

#include "support/RenderTest.h"

class ParticleSteeringTest : public RenderTest {};

// It reads at set-up whether its system lives in the world: a system moved there later is steered as before until it is
// set up again.
TEST_F(ParticleSteeringTest, AnAttractorSteersInTheSpaceThatItWasSetUpFor) {
    const Ref<SceneObject> effect = Spawn(R"({"pos": [4, 0], "ParticleSystem": {"speed": 0, "lifetime": 9},
                                             "/Pull": {"pos": [2, 0], "ParticleAttractor": ".."}})");
    const auto system = effect->GetComponent<ParticleSystem>();
    system->space = ParticleSystem::Space::World;
    system->Emit(1);
    const auto stepX = [&] {
        const float before = system->Particles().at(0).position.x;
        RunFrames(1);
        return system->Particles().at(0).position.x - before;
    };

    // Beside its system, the pull lies 2 to the right of the system's place, which in the world is left of the chip.
    EXPECT_LT(stepX(), 0);
    effect->GetComponentInChildren<ParticleAttractor>()->Setup();
    EXPECT_GT(stepX(), 0);
}
