// What a frame costs while towers fall.
#include <box2d/box2d.h>

#include "core/events/EventManager.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SolverCollider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/objects/destruction/DestroyComponent.h"
#include "level/objects/destruction/ExplosionComponent.h"
#include "programs/slingcart-bench/BenchGame.h"
#include "programs/slingcart-bench/Meters.h"
#include "programs/slingcart-bench/PlainWorld.h"
#include "programs/slingcart-bench/Towers.h"
#include "programs/slingcart-bench/Trial.h"

namespace {

constexpr int Storeys = 10;
constexpr float TowerSpacing = 1.4f;
constexpr int Steps = 150;
// Sideways speed for each unit above the ground.
constexpr float Shove = 0.8f;

} // namespace

std::string TowersLevel(int blocks, const std::string& marks, const std::string& base) {
    std::string source = "moves 9\ncheckpoint 52\nground 10,0 184,0\ntower 181\n pig\n";
    const int towers = blocks / Storeys;
    for (int tower = 0; tower < towers; ++tower) {
        source += fmt::format("tower {:.1f} {}\n", 24 + TowerSpacing * static_cast<float>(tower), marks);
        for (int storey = 1; storey < Storeys; ++storey) {
            source += " cube\n";
        }
        source += fmt::format(" {}\n", tower == towers / 2 ? base : "cube");
    }
    return source;
}

void Topple(BenchGame& game) {
    game.Draw();
    EventManager::Send(SimpleEvent::BirdFirstHit);
    std::vector<Ref<PhysicsBody>> bodies;
    for (const Ref<BlockComponent>& block : Scenes::FindComponents<BlockComponent>()) {
        bodies.push_back(block->GetComponent<PhysicsBody>());
    }
    const auto heightOf = [](const Ref<PhysicsBody>& body) { return body->Position().y; };
    const float ground = heightOf(std::ranges::min(bodies, {}, heightOf));
    for (const Ref<PhysicsBody>& body : bodies) {
        body->SetVelocity({(heightOf(body) - ground) * Shove, 0});
    }
}

namespace {

// Copies the falling blocks, and all that they can hit, into a world that the game knows nothing of.
void CopyBodies(b2World& plain) {
    PhysicsWorld& world = PhysicsWorld::UpToDate();
    b2Body* fastest = world.Solver().GetBodyList();
    for (b2Body* body = fastest; body; body = body->GetNext()) {
        if (body->GetLinearVelocity().x > fastest->GetLinearVelocity().x) fastest = body;
    }
    const SolverCollider& block = SolverCollider::Of(*fastest->GetFixtureList());
    for (b2Body* body = world.Solver().GetBodyList(); body; body = body->GetNext()) {
        if (!body->IsEnabled()) continue;
        const b2BodyDef definition = DefinitionOf(*body);
        b2Body* copy = plain.CreateBody(&definition);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->IsSensor() || !world.MayTouch(block, SolverCollider::Of(*fixture))) continue;
            b2Fixture* shape = copy->CreateFixture(fixture->GetShape(), 1);
            shape->SetFriction(fixture->GetFriction());
            shape->SetRestitution(fixture->GetRestitution());
        }
    }
}

void SetOffCrate() {
    const Ref<ExplosionComponent> crate = Scenes::FindComponent<ExplosionComponent>();
    if (!crate) throw DriveFailure("There is no crate left to set off");
    crate->GetComponent<DestroyComponent>()->DestroyObject();
}

// The mean of a step.
struct CollapseCost {
    double frame, plainStep;
};

// The blocks are of steel, so that both worlds keep the same bodies.
CollapseCost MeasureCollapse(int blocks) {
    BenchGame game;
    game.OpenLevelSource(TowersLevel(blocks, "steel"));
    Topple(game);
    b2World plain(PhysicsWorld::Get().Solver().GetGravity());
    CopyBodies(plain);

    std::vector<double> frames, plainSteps;
    for (int step = 0; step < Steps; ++step) {
        frames.push_back(game.StepWithoutRasterising());
        plainSteps.push_back(Meters::ThreadCostOf([&plain] {
            plain.Step(Time::FixedDelta(), PhysicsWorld::VelocityIterations, PhysicsWorld::PositionIterations);
        }));
    }
    if (std::ssize(Scenes::FindComponents<BlockComponent>()) != blocks) throw DriveFailure("Blocks were lost");
    return {Meters::Mean(frames), Meters::Mean(plainSteps)};
}

} // namespace

Figures Trial::Collapse() {
    const CollapseCost usual = MeasureCollapse(300);
    const auto microsecondsPerBody = [](int blocks) { return MeasureCollapse(blocks).frame * 1000 / blocks; };
    const double few = microsecondsPerBody(100);
    const double many = microsecondsPerBody(1000);
    return {{"frame_vs_box2d", usual.frame / usual.plainStep,
             fmt::format("frame {:.2f} ms, Box2D {:.2f} ms", usual.frame, usual.plainStep)},
            {"growth_1000_vs_100", many / few, fmt::format("{:.1f} us a body at 1,000, {:.1f} us at 100", many, few)}};
}

// A fixed piece of arithmetic that touches no memory, so that it costs the same whenever the processor runs at its
// usual pace. On a shared machine the processor now and then runs many times slower for some tens of milliseconds;
// this tells when.
double Yardstick() {
    return Meters::ThreadCostOf([] {
        volatile unsigned value = 1;
        for (int i = 0; i < 100'000; ++i)
            value = value * 1664525u + 1013904223u;
    });
}

Figures Trial::Explosion() {
    constexpr int StepOfBlast = 10;
    // A frame is taken as measured on a slowed processor when the yardstick before or after it took more than this many
    // times its best.
    constexpr double SlowedYardstick = 3;
    BenchGame game;
    game.OpenLevelSource(TowersLevel(300, "", "tnt"));
    Topple(game);
    std::vector<double> frames, yardsticks{Yardstick()};
    for (int step = 0; step < Steps; ++step) {
        const double blast = step == StepOfBlast ? Meters::ThreadCostOf(SetOffCrate) : 0;
        frames.push_back(blast + game.StepWithoutRasterising());
        yardsticks.push_back(Yardstick());
    }
    const double best = std::ranges::min(yardsticks);
    double worst = 0;
    int slowed = 0;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        if (std::max(yardsticks[frame], yardsticks[frame + 1]) > best * SlowedYardstick) {
            ++slowed;
        } else {
            worst = std::max(worst, frames[frame]);
        }
    }
    // Should the processor have been slowed throughout, no frame is passed over.
    if (slowed > Steps / 4) worst = std::ranges::max(frames);
    const double median = Meters::Median(frames);
    return {{"worst_frame_vs_median", worst / median,
             fmt::format("worst {:.2f} ms, median {:.2f} ms; {} of {} frames passed over, on a slowed processor", worst,
                         median, slowed > Steps / 4 ? 0 : slowed, Steps)}};
}
