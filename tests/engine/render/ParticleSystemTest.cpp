/*
 * Spawns particle systems from JSON fields, steps whole frames and checks how many particles live
 * and where. The cases cover rates, bursts and looping, moving or replaying a system with live
 * particles, and a finished parent waiting for its child.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "support/RenderTest.h"

class ParticleSystemTest : public RenderTest {
protected:
    Ref<ParticleSystem> MakeSystem(const std::string& fields) {
        return Spawn(R"({"ParticleSystem": {)" + fields + "}}")->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsAsAuthored) {
    // Fractions of a particle are not emitted: 10.5 a second for one second gives 10, and so does
    // 21 a second for half of one. The looping case begins at 0, 0.3, 0.6 and 0.9 seconds, so four
    // bursts of 2 make 8.
    const std::pair<const char*, int> afterOneSecond[] = {
        {R"("rate": 10.5, "duration": 5)", 10},
        {R"("rate": 21, "duration": 0.5)", 10},
        {R"("burst": 7)", 7},
        {R"("burst": 7, "delay": 2)", 0},
        {R"("burst": 7, "emission": false)", 0},
        {R"("burst": 2, "duration": 0.3, "loop": true)", 8},
        {R"("bursts": [{"count": 3, "time": 0.5}, {"count": 4, "time": 1.5}], "duration": 2)", 3},
        {R"("burst": 50, "maxParticles": 20)", 20}};
    for (const auto& [fields, count] : afterOneSecond) {
        // Lifetimes well beyond the second keep deaths out of the count.
        const auto system = MakeSystem(fields + std::string(R"(, "lifetime": [8, 9])"));
        RunFrames(60);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, ReplayingElsewhereKeepsTheLiveParticlesWhereTheyAre) {
    const auto system = MakeSystem(R"("burst": 1, "space": "World")");
    RunFrames(2);
    system->GetTransform()->SetPosition2D({5, 0});
    system->Stop();
    system->Play();
    RunFrames(1);
    ASSERT_EQ(system->ParticleCount(), 2);
    EXPECT_EQ(system->Particles()[0].position, Vector2(0, 0));
    EXPECT_EQ(system->Particles()[1].position, Vector2(5, 0));
}

TEST_F(ParticleSystemTest, SpreadsParticlesAlongTheWay) {
    const auto system = MakeSystem(R"("rateOverDistance": 1, "space": "World")");
    RunFrames(1);
    system->GetTransform()->SetPosition2D({3.5f, 0});
    RunFrames(1);
    // Of the 3.5 units travelled, three whole ones emit; the half left over gives nothing yet.
    ASSERT_EQ(system->ParticleCount(), 3);
    EXPECT_NEAR(system->Particles()[2].position.x, 1, 1e-4);
}

TEST_F(ParticleSystemTest, LivesUntilItsChildrenAreDone) {
    const auto effect = Spawn(R"({"ParticleSystem": {"duration": 0.1, "stopAction": "Destroy"},
                                 "/Smoke": {"ParticleSystem": {"burst": 1, "duration": 0.1, "lifetime": 1}}})");
    RunFrames(30);
    // Half a second in, the child's particle still has as long to live.
    EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->IsAlive(false));
    EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsAlive());
    RunFrames(40);
    EXPECT_FALSE(effect);
}
