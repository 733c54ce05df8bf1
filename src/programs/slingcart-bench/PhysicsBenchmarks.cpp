/*
 * Times steps of thirty towers of ten boxes, through whole engine frames and in a Box2D world
 * built by hand, and times circle casts against the same towers. PlaceOfBox lays out both worlds
 * and sleeping is off in both, so that the two step figures can be compared.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace {

constexpr int Towers = 30;
constexpr int Storeys = 10;
constexpr float StepSeconds = 0.02f;
constexpr Vector2 GroundSize{200, 2};

Vector2 PlaceOfBox(int index) {
    const int tower = index / Storeys;
    // Box 25 is storey 5 of tower 2, so it stands at x = 4 - 30 = -26 and y = 6.5. Ground 2 high,
    // centred on y = 0, has its top at 1, where a unit box centred at 1.5 rests.
    return {static_cast<float>(tower * 2 - Towers), static_cast<float>(index % Storeys) + 1.5f};
}

void BuildTowers() {
    SceneObject::Create("Ground")->AddComponent<BoxCollider>()->SetSize(GroundSize);
    for (int i = 0; i < Towers * Storeys; ++i) {
        const Ref<SceneObject> box = SceneObject::Create("Box");
        box->GetTransform()->SetPosition2D(PlaceOfBox(i));
        box->AddComponent<PhysicsBody>();
        box->AddComponent<BoxCollider>();
    }
}

// A whole frame, against which the bare solver below is the floor.
void StepAwakeBoxes(benchmark::State& state) {
    Engine engine;
    BuildTowers();
    // Boxes that fell asleep would drop out of the solver's work and make the later steps cheaper.
    PhysicsWorld::Get().Solver().SetAllowSleeping(false);
    for ([[maybe_unused]] auto _ : state) {
        engine.RunFrame(StepSeconds);
    }
}

void StepAwakeBoxesInBareSolver(benchmark::State& state) {
    b2World world({0, -9.81f});
    world.SetAllowSleeping(false);
    const auto add = [&world](b2BodyType type, Vector2 position, Vector2 size) {
        b2BodyDef body;
        body.type = type;
        body.position = ToSolver(position);
        b2PolygonShape shape;
        // Box2D takes half extents here.
        shape.SetAsBox(size.x / 2, size.y / 2);
        world.CreateBody(&body)->CreateFixture(&shape, 1)->SetFriction(PhysicsMaterial().friction);
    };
    add(b2_staticBody, {0, 0}, GroundSize);
    for (int i = 0; i < Towers * Storeys; ++i) {
        add(b2_dynamicBody, PlaceOfBox(i), {1, 1});
    }
    for ([[maybe_unused]] auto _ : state) {
        world.Step(StepSeconds, PhysicsWorld::VelocityIterations, PhysicsWorld::PositionIterations);
    }
}

// One step of an aiming preview.
void CastShortCircle(benchmark::State& state) {
    Engine engine;
    BuildTowers();
    const LayerMask layers{"Default"};
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Goes from 0 to 49.5 in halves and wraps, so the start slides from (-60, 30) to (-10.5,
        // 5.25), along the cast's own direction.
        const float along = static_cast<float>(++step % 100) / 2;
        benchmark::DoNotOptimize(Physics::CircleCast({along - 60, 30 - along / 2}, 0.5f, {2, -1}, 0.6f, layers));
    }
}

// Both step benchmarks run the same count, as each iteration carries on from the state that the
// last one left.
BENCHMARK(StepAwakeBoxes)->Iterations(500);
BENCHMARK(StepAwakeBoxesInBareSolver)->Iterations(500);
BENCHMARK(CastShortCircle);

} // namespace
