/*
 * Runs the physics solver within the frame loop and keeps its bodies and fixtures in line with the
 * scene. Frame hooks take the steps, deliver the touches gathered in them and show bodies at or
 * between their stepped places. Changes wait in stale lists until UpdateBodies works them off,
 * which steps and area queries do before they turn to the solver. Bodies to be shown queue in
 * m_toShow, and ShowQueued empties it.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/internal/SolverBody.h"
#include "engine/physics/internal/SolverCollider.h"
#include "engine/physics/internal/SolverJoint.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr Vector2 DefaultGravity{0, -9.81f};
// The solver cannot hold a load through links much lighter than this share of it.
constexpr float LeastLinkShare = 0.1f;
// Before the scene's own hooks of the same phase.
constexpr int Early = -100;

PerRun<PhysicsWorld> s_world;

// The action is a template argument, so each instance is a plain function that a hook can hold.
// With no world made, or a paused one, nothing runs.
template <void (*action)(PhysicsWorld&)>
void WhileRunning() {
    if (PhysicsWorld* world = s_world.IfMade(); world && !world->paused) {
        action(*world);
    }
}

// Fraction 1 is the place at the end of the last step. Running early, this lets the scene's own
// fixed-step hooks read that place and not one between steps.
void ShowSteppedPlaces(PhysicsWorld& world) {
    world.ShowInterpolated(1);
}

void TakeStep(PhysicsWorld& world) {
    world.Step(Time::FixedDelta());
}

void DeliverTouches(PhysicsWorld& world) {
    world.Touches().Deliver();
}

void ShowPlacesBetweenSteps(PhysicsWorld& world) {
    world.ShowInterpolated(Time::FixedStepFraction());
}

const FrameHook s_beforeStep(FramePhase::FixedStep, WhileRunning<ShowSteppedPlaces>, Early);
const FrameHook s_step(FramePhase::Physics, WhileRunning<TakeStep>);
const FrameHook s_deliver(FramePhase::Contacts, WhileRunning<DeliverTouches>);
const FrameHook s_interpolate(FramePhase::Update, WhileRunning<ShowPlacesBetweenSteps>, Early);

// A body with two hinges or more passes a load on. The weight at the end of a chain has one hinge,
// so it counts as load and not as a link.
bool IsLink(const SolverBody& body) {
    return std::ranges::count_if(body.joints, &SolverJoint::IsHinge) >= 2;
}

// The dynamic bodies that joints tie to `start`, itself included.
std::vector<SolverBody*> GatherTied(SolverBody& start, std::unordered_set<const SolverBody*>& seen) {
    // The list grows while it is read, hence the index. `seen` must already hold `start`, or a
    // neighbour's joint would lead back and add it twice. Bodies that are not dynamic end the
    // walk, so two chains hung from one fixed beam stay separate groups.
    std::vector<SolverBody*> tied{&start};
    for (size_t i = 0; i < tied.size(); ++i) {
        for (const SolverJoint* joint : tied[i]->joints) {
            SolverBody* other = joint->OtherEnd(*tied[i]);
            if (other && other->Raw().GetType() == b2_dynamicBody && seen.insert(other).second) {
                tied.push_back(other);
            }
        }
    }
    return tied;
}

} // namespace

PhysicsWorld::PhysicsWorld() : m_solver(ToSolver(DefaultGravity)) {
    const b2BodyDef definition;
    // A default body definition is a static one, so no force moves the ground.
    m_ground = m_solver.CreateBody(&definition);
    m_solver.SetContactListener(&m_touches);
    m_solver.SetContactFilter(this);
    if (const Ref<PhysicsSettings> settings = AssetLibrary::Find<PhysicsSettings>(PhysicsSettings::AssetName)) {
        ReadLayers(*settings);
    }
}

void PhysicsWorld::ReadLayers(const PhysicsSettings& settings) {
    // All declared layers are collected before any pair is set, because a partner list of All
    // stands for the declared layers only.
    m_declaredLayers = {};
    for (const auto& [layer, partners] : settings.layers) {
        m_declaredLayers = m_declaredLayers | LayerMask{layer};
    }
    // Everything is ignored at first, and the pairs listed are then turned on. SetLayersCollide
    // writes both directions, so it is enough that one layer of a pair names the other.
    for (auto& ignored : m_ignoredLayers) {
        ignored.set();
    }
    for (const auto& [layer, partners] : settings.layers) {
        for (const std::string& partner : (partners == LayerMask::All() ? m_declaredLayers : partners).Names()) {
            SetLayersCollide(LayerIndex(layer), LayerIndex(partner), true);
        }
    }
}

int PhysicsWorld::LayerIndex(std::string_view layer) const {
    const int index = LayerMask::IndexOf(layer);
    // An undeclared layer is logged, but its index is still returned and used.
    if (!m_declaredLayers.Contains(index)) {
        Log::Error(fmt::format("The layer \"{}\" is not listed in {}.data.json", layer, PhysicsSettings::AssetName));
    }
    return index;
}

PhysicsWorld& PhysicsWorld::Get() {
    return *s_world;
}

PhysicsWorld& PhysicsWorld::UpToDate() {
    s_world->UpdateBodies();
    return *s_world;
}

void PhysicsWorld::UpdateBodies() {
    const auto workOff = [](auto& list, auto update) {
        // Goes by index because an update may add to the list it is called from; such an entry is
        // handled in the same pass.
        for (size_t i = 0; i < list.size(); ++i) {
            (list[i]->*update)();
        }
        list.clear();
    };
    // The order matters: an entry that a later pass adds to an earlier list waits until the next
    // call.
    workOff(stalePoses, &SolverBody::PullPose);
    workOff(staleFixtures, &SolverCollider::UpdateFixtures);
    workOff(staleMasses, &SolverBody::UpdateMass);
}

void PhysicsWorld::PlaceTriggers() {
    UpdateBodies();
    // The list of triggers is rebuilt only after something has marked it stale, and the mark is
    // taken off here.
    if (std::exchange(triggersStale, false)) {
        triggers.clear();
        std::ranges::copy_if(colliders, std::back_inserter(triggers), &SolverCollider::IsTrigger);
    }
    for (SolverCollider* trigger : triggers) {
        trigger->PlaceIfStale();
    }
}

// The solver brings the places of the fixtures up to date in its step, and at once when a body is moved, so that
// only what a query reaches needs placing: most colliders move in every step, and few queries reach them.
void PhysicsWorld::FindPlacedIn(const Rect& area, std::vector<SolverCollider*>& found) {
    // A box's fixtures give up a skin at its corners, which its shape keeps.
    constexpr float CornerMargin = b2_linearSlop;
    PlaceTriggers();
    found.clear();
    struct Fixtures : b2QueryCallback {
        explicit Fixtures(std::vector<SolverCollider*>& found) : found(found) {}
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(&SolverCollider::Of(*fixture));
            return true;
        }
        std::vector<SolverCollider*>& found;
    } fixtures(found);
    // The solver keeps the bounds of its fixtures fattened, so what is found are candidates that
    // may lie outside the area. A caller that needs an exact answer must test their shapes.
    m_solver.QueryAABB(&fixtures, ToSolver(area.Expanded(Vector2(CornerMargin))));
    // The tree's Query is a template that calls QueryCallback on whatever it is given, so no base
    // class is needed. Returning true goes on with the search.
    struct Triggers {
        bool QueryCallback(int proxy) {
            found.push_back(static_cast<SolverCollider*>(tree.GetUserData(proxy)));
            return true;
        }
        const b2DynamicTree& tree;
        std::vector<SolverCollider*>& found;
    } triggersFound{m_tree, found};
    m_tree.Query(&triggersFound, ToSolver(area));
    // A collider with several fixtures is reported once for each. Sorting by address brings the
    // repeats together for unique, so the order of the result says nothing about distance.
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
    for (SolverCollider* collider : found) {
        collider->PlaceIfStale();
    }
    std::erase_if(found, [](const SolverCollider* collider) { return !collider->IsLive(); });
}

void PhysicsWorld::Step(float seconds) {
    UpdateBodies();
    for (SolverJoint* joint : joints) {
        joint->BeforeStep();
    }
    if (std::exchange(chainsStale, false)) {
        WeighChains();
    }
    // Whatever the joints and the weighing of chains have put on the stale lists must reach the
    // solver before it steps.
    UpdateBodies();
    for (SolverBody* body : bodies) {
        body->BeforeStep(seconds);
    }
    // A body whose type or filter has changed would otherwise go one step without its contacts.
    const_cast<b2ContactManager&>(m_solver.GetContactManager()).FindNewContacts();
    m_solver.Step(seconds, VelocityIterations, PositionIterations);
    for (size_t i = 0, count = bodies.size(); i < count; ++i) {
        // The bodies lie apart in memory: asking for those a few places on lets their loads overlap this one's work.
        if (i + 8 < count) {
            __builtin_prefetch(bodies[i + 8]);
        }
        // This reads the body itself, which was asked for four turns earlier; hence the two
        // distances of 8 and 4.
        if (i + 4 < count) {
            const SolverBody& ahead = *bodies[i + 4];
            const char* solver = reinterpret_cast<const char*>(&ahead.Raw());
            __builtin_prefetch(solver);
            __builtin_prefetch(solver + 64);
            __builtin_prefetch(solver + 128);
        }
        if (bodies[i]->AfterStep(seconds)) {
            m_toShow.push_back(bodies[i]);
        }
    }
    ShowQueued(1);
    // Touches are only gathered here, once the moved bodies are shown; the Contacts hook delivers
    // them.
    m_touches.Gather();
}

// Gives each link of a chain a least mass, taken from all the load in its tied group. With a crate
// of mass 50 on links of 0.2, the load is 50 and each link gets 5; a link of 8 would keep its 8.
void PhysicsWorld::WeighChains() {
    std::unordered_set<const SolverBody*> seen;
    for (SolverBody* body : bodies) {
        // `seen` is shared by all the walks, so each group is weighed once, from whichever of its
        // bodies comes first.
        if (body->Raw().GetType() != b2_dynamicBody || !seen.insert(body).second) {
            continue;
        }
        const std::vector<SolverBody*> tied = GatherTied(*body, seen);
        float load = 0;
        for (const SolverBody* member : tied) {
            load += IsLink(*member) ? 0 : member->GetOwner()->Mass();
        }
        for (SolverBody* member : tied) {
            // The 0 for other bodies takes back the least mass of one that used to be a link.
            member->SetLeastMass(IsLink(*member) ? std::max(load * LeastLinkShare, member->GetOwner()->Mass()) : 0);
        }
    }
}

void PhysicsWorld::SetLayersCollide(int first, int second, bool collide) {
    // Without a change no collider is refiltered, which would otherwise go through the whole list.
    if (LayersCollide(first, second) == collide) {
        return;
    }
    m_ignoredLayers.at(first).set(second, !collide);
    m_ignoredLayers.at(second).set(first, !collide);
    for (SolverCollider* collider : colliders) {
        if (collider->Layer() == first || collider->Layer() == second) {
            collider->Refilter();
        }
    }
}

bool PhysicsWorld::MayTouch(const SolverCollider& a, const SolverCollider& b) const {
    // Only the owner of `a` is asked, so Ignores has to answer alike from either side.
    return LayersCollide(a.Layer(), b.Layer()) && !a.GetOwner()->Ignores(*b.GetOwner());
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return MayTouch(SolverCollider::Of(*a), SolverCollider::Of(*b));
}

void PhysicsWorld::ShowNow(SolverBody& body) {
    m_toShow.push_back(&body);
    ShowQueued(1);
}

// Only the few bodies that glide are visited, so that the others' memory is left alone twice a frame.
void PhysicsWorld::ShowInterpolated(float fraction) {
    UpdateBodies();
    for (SolverBody* body : interpolated) {
        // A disabled body or one that cannot move has no place between steps to show.
        if (body->Raw().IsEnabled() && body->CanMove()) {
            m_toShow.push_back(body);
        }
    }
    ShowQueued(fraction);
}

// The list is a copy, so it must be made again when bodies come or go, or when one starts or stops
// gliding.
void PhysicsWorld::ListInterpolated() {
    interpolated.clear();
    std::ranges::copy_if(bodies, std::back_inserter(interpolated), &SolverBody::Glides);
}

void PhysicsWorld::ShowQueued(float fraction) {
    for (size_t i = 0; i < m_toShow.size(); ++i) {
        // The life of a transform first, and then the transform itself, once its life can be read.
        if (i + 4 < m_toShow.size()) {
            __builtin_prefetch(m_toShow[i + 4]->GetTransform().Identity());
        }
        if (i + 2 < m_toShow.size()) {
            if (const Transform* ahead = m_toShow[i + 2]->GetTransform().Get()) {
                const char* place = reinterpret_cast<const char*>(ahead);
                for (int line = 0; line < 4; ++line) {
                    __builtin_prefetch(place + 64 * line);
                }
            }
        }
        SolverBody* body = m_toShow[i];
        // Marks the body whose place is being written, for as long as Show runs; it is null again
        // once the queue is done.
        m_beingShown = body;
        // A body that does not glide is shown at its stepped place whatever the fraction.
        body->Show(body->Glides() ? fraction : 1);
    }
    m_beingShown = nullptr;
    m_toShow.clear();
}
