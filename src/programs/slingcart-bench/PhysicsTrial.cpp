// What a physics step costs through the engine, against a plain Box2D world with the same bodies.
#include <box2d/box2d.h>

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "programs/slingcart-bench/Meters.h"
#include "programs/slingcart-bench/PlainWorld.h"
#include "programs/slingcart-bench/Trial.h"

#include <fmt/core.h>

namespace {

constexpr int Boxes = 300;
constexpr int Columns = 20;
constexpr float Pitch = 1.25f;
constexpr int Steps = 150;

// A box that does not move gets a collider but no PhysicsBody, so FindComponents<PhysicsBody>
// later yields the thrown boxes and not the bin.
void AddBox(Vector2 centre, Vector2 size, float degrees, bool moves) {
    const Ref<SceneObject> object = SceneObject::Create("Box");
    object->SetLayer(moves ? "Block" : "Ground");
    object->GetTransform()->SetPose2D(centre, degrees);
    if (moves) {
        PhysicsMaterial material;
        material.friction = 0.6f;
        material.bounciness = 0.1f;
        object->AddComponent<PhysicsBody>()->SetMaterial(material);
    }
    object->AddComponent<BoxCollider>()->SetSize(size);
}

// Rows of boxes, each turned a little and thrown a little, that tumble into a bin and keep knocking each other.
void FillBin() {
    const float halfWidth = Columns * Pitch / 2;
    // With a half width of 12.5 the floor is 29 wide and its top lies at y = 0.
    AddBox({0, -1}, {2 * halfWidth + 4, 2}, 0, false);
    for (const float side : {-1.0f, 1.0f}) {
        // The walls are centred at x = -13 and 13 and are 1 thick, so their inner faces stand at
        // -12.5 and 12.5, just where the columns' pitch ends. They reach from y = -2 to 42, above
        // the top row at 27.
        AddBox({side * (halfWidth + 0.5f), 20}, {1, 44}, 0, false);
    }
    for (int i = 0; i < Boxes; ++i) {
        const int column = i % Columns, row = i / Columns;
        const Vector2 centre{-halfWidth + Pitch * (static_cast<float>(column) + 0.5f),
                             6 + 1.5f * static_cast<float>(row)};
        // Tilts run from -20 to 19 degrees: column 3 of row 2 gets (21 + 26) % 40 - 20 = -13.
        // Being computed and not random, they are the same in each run.
        AddBox(centre, {1, 1}, static_cast<float>((column * 7 + row * 13) % 40 - 20), true);
    }
    for (int i = 0; const Ref<PhysicsBody>& body : Scenes::FindComponents<PhysicsBody>()) {
        // The cycles of 7 and 5 share no factor, so a pair of speeds comes back only after 35
        // bodies.
        body->SetVelocity({static_cast<float>(i % 7 - 3), static_cast<float>(i % 5 - 2)});
        ++i;
    }
}

// Recreates a body with its present motion, its fixtures and its mass in the plain world, which
// owns the copy. CreateFixture clones the shape, so the two worlds share none.
b2Body* CopyOf(const b2Body& body, b2World& plain) {
    const b2BodyDef definition = DefinitionOf(body);
    b2Body* copy = plain.CreateBody(&definition);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef shape;
        shape.shape = fixture->GetShape();
        shape.friction = fixture->GetFriction();
        shape.restitution = fixture->GetRestitution();
        copy->CreateFixture(&shape);
    }
    // The fixture definitions above carry no density, so the mass, its centre and the inertia have
    // to be taken from the source body.
    if (body.GetType() == b2_dynamicBody) {
        b2MassData mass;
        body.GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return copy;
}

int AwakeIn(b2World& world) {
    int awake = 0;
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // Static bodies are left out, so a full count equals Boxes.
        awake += body->GetType() == b2_dynamicBody && body->IsAwake();
    }
    return awake;
}

// A box in a corner of the heap would go to sleep long before the rest.
void KeepAwake(const std::vector<Ref<PhysicsBody>>& bodies, b2World& plain) {
    for (const Ref<PhysicsBody>& body : bodies) {
        body->WakeUp();
    }
    for (b2Body* body = plain.GetBodyList(); body; body = body->GetNext()) {
        body->SetAwake(true);
    }
}

// What a fixed step of the frame asks of the physics, with nothing else in the scene to tell.
void StepThroughTheLayer() {
    for (const FramePhase phase : {FramePhase::FixedStep, FramePhase::Physics, FramePhase::Contacts}) {
        detail::RunFramePhase(phase);
    }
}

} // namespace

Figures Trial::Physics() {
    const Engine engine;
    FillBin();
    // Its first step also hands the bodies' drags to the solver.
    StepThroughTheLayer();
    // The copies are made after the first step, so that both worlds start the measured steps from
    // the same positions and velocities.
    PhysicsWorld& world = PhysicsWorld::UpToDate();
    b2World plain(world.Solver().GetGravity());
    for (const b2Body* body = world.Solver().GetBodyList(); body; body = body->GetNext()) {
        CopyOf(*body, plain);
    }

    const std::vector<Ref<PhysicsBody>> bodies = Scenes::FindComponents<PhysicsBody>();
    std::vector<double> layer, stock;
    // Starts at the full count, so the minimum below can only fall.
    int leastAwake = Boxes;
    for (int step = 0; step < Steps; ++step) {
        // Waking happens outside both timed calls and so adds to neither cost. The two worlds then
        // step in turn, which spreads a passing disturbance of the machine over both series.
        KeepAwake(bodies, plain);
        layer.push_back(Meters::ThreadCostOf(StepThroughTheLayer));
        stock.push_back(Meters::ThreadCostOf([&plain] {
            plain.Step(Time::FixedDelta(), PhysicsWorld::VelocityIterations, PhysicsWorld::PositionIterations);
        }));
        // Counted after the steps, since it is a step that puts a box to sleep.
        leastAwake = std::min({leastAwake, AwakeIn(world.Solver()), AwakeIn(plain)});
    }
    // A sleeping box costs the solver next to nothing, so a ratio taken with some asleep would not
    // be for the stated number of boxes.
    if (leastAwake < Boxes) throw std::runtime_error(fmt::format("Only {} boxes stayed awake", leastAwake));
    const double ours = Meters::Mean(layer), theirs = Meters::Mean(stock);
    // The figure is a ratio of means: 0.9 ms against 0.6 ms gives 1.5.
    return {{"step_vs_box2d", ours / theirs,
             fmt::format("{} awake boxes: a step {:.2f} ms, Box2D {:.2f} ms", Boxes, ours, theirs)}};
}
