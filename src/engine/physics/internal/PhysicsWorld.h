#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/TouchTracker.h"

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_world.h>
#include <array>
#include <bitset>

class PhysicsSettings;
class SolverJoint;

// The run's one physics world. Bodies, colliders and joints enter and leave its lists by themselves.
class PhysicsWorld : private b2ContactFilter {
public:
    static constexpr int VelocityIterations = 16;
    static constexpr int PositionIterations = 6;

    PhysicsWorld();

    static PhysicsWorld& Get();
    // With every change so far worked in, ready for queries. The colliders' places wait for a query that reaches
    // them.
    static PhysicsWorld& UpToDate();

    b2World& Solver() { return m_solver; }
    b2Body& Ground() { return *m_ground; }
    b2DynamicTree& Tree() { return m_tree; }
    TouchTracker& Touches() { return m_touches; }

    void UpdateBodies();
    // Lists them anew if need be, and places those that have moved.
    void PlaceTriggers();
    void Step(float seconds);

    // A layer that the settings do not list is an engine error.
    int LayerIndex(std::string_view layer) const;
    bool LayersCollide(int first, int second) const { return !m_ignoredLayers.at(first).test(second); }
    void SetLayersCollide(int first, int second, bool collide);
    bool MayTouch(const SolverCollider& a, const SolverCollider& b) const;

    // The body whose place is being written to its transform, if any.
    const SolverBody* BodyBeingShown() const { return m_beingShown; }
    void ShowNow(SolverBody& body);
    // For a body that the one being shown has just carried off.
    void ShowAgain(SolverBody& body) { m_toShow.push_back(&body); }
    void ShowInterpolated(float fraction);
    // Lists anew the bodies that glide.
    void ListInterpolated();

    // The live colliders that may reach into an area, each placed in the world, and no other placed: those with
    // fixtures as the solver's tree holds them, and the triggers, which have none, as ours does. Some may lie a
    // little outside it. Each once, in no particular order.
    void FindPlacedIn(const Rect& area, std::vector<SolverCollider*>& found);

    // Visits the live colliders whose bounds may reach into an area, in no particular order.
    template <class Visitor>
    void ForEachIn(const Rect& area, Visitor visit) {
        // A visitor may ask again.
        std::vector<SolverCollider*> found = std::move(m_spareFound);
        FindPlacedIn(area, found);
        for (const SolverCollider* collider : found) {
            visit(*collider);
        }
        m_spareFound = std::move(found);
    }

    bool paused = false;
    bool chainsStale = false;
    std::vector<SolverBody*> bodies;
    // Those of `bodies` that glide between steps, in the same order.
    std::vector<SolverBody*> interpolated;
    std::vector<SolverCollider*> colliders;
    // Those of `colliders` that are triggers, in the same order, so that a step looks at no other; listed anew from
    // `colliders` once one has become a trigger or stopped being one. They alone are in the tree.
    std::vector<SolverCollider*> triggers;
    bool triggersStale = false;
    std::vector<SolverJoint*> joints;
    std::vector<SolverBody*> stalePoses;
    std::vector<SolverBody*> staleMasses;
    std::vector<SolverCollider*> staleFixtures;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void ReadLayers(const PhysicsSettings& settings);
    void WeighChains();
    void ShowQueued(float fraction);

    TouchTracker m_touches{*this};
    b2World m_solver;
    b2Body* m_ground;
    b2DynamicTree m_tree;
    std::array<std::bitset<LayerMask::MaxLayers>, LayerMask::MaxLayers> m_ignoredLayers;
    LayerMask m_declaredLayers = LayerMask::All();
    std::vector<SolverBody*> m_toShow;
    std::vector<SolverCollider*> m_spareFound;
    const SolverBody* m_beingShown = nullptr;
};
