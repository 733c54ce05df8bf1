#pragma once

#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"
#include "engine/physics/geometry/Shape.h"

#include <memory>

class b2Fixture;
class Collider;
class PhysicsWorld;
class SolverBody;

// An enabled collider as the world knows it: its fixtures, which a trigger has none of, and its entry in the tree
// that queries search. Changes are noted, and worked off together before the next step or query.
class SolverCollider {
public:
    // What is out of date. Each includes those before it.
    enum Staleness { Fresh, Place, Placement, Settings };

    SolverCollider(PhysicsWorld& world, Ref<Collider> owner);
    ~SolverCollider();
    SolverCollider(const SolverCollider&) = delete;
    SolverCollider& operator=(const SolverCollider&) = delete;

    static SolverCollider& Of(const b2Fixture& fixture);

    const Ref<Collider>& GetOwner() const { return m_owner; }
    int Id() const { return m_id; }
    int Layer() const { return m_layer; }
    bool IsTrigger() const { return m_trigger; }
    // Null until it is first brought up to date.
    SolverBody* Body() const { return m_body; }
    // Whether it takes part in steps and queries.
    bool IsLive() const { return m_proxy >= 0; }
    const Shape& WorldShape() const { return m_worldShape; }
    const Rect& Bounds() const { return m_bounds; }

    void MarkStale(Staleness staleness);
    void OnTransformChanged();
    // The two stages of bringing it up to date. A step needs only the first.
    void UpdateFixtures();
    void UpdatePlace();
    void UpdateMaterial();
    // After a change of who may touch whom.
    void Refilter();
    void Detach();

private:
    void Attach();
    Matrix PlacementInBody() const;
    void AddFixtures(const Convex& piece);
    void DropFixtures();
    void LeaveTree();

    PhysicsWorld& m_world;
    Ref<Collider> m_owner;
    int m_id;
    int m_layer = 0;
    bool m_trigger = false;
    Staleness m_staleness = Fresh;

    SolverBody* m_body = nullptr;
    std::unique_ptr<SolverBody> m_ownBody;
    std::vector<b2Fixture*> m_fixtures;
    Matrix m_placement;
    Shape m_bodyShape;
    Shape m_worldShape;
    Rect m_bounds;
    int m_proxy = -1;
};
