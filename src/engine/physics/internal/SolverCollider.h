#pragma once

#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"
#include "engine/physics/geometry/Shape.h"

#include <cstdint>
#include <memory>

class b2Fixture;
class Collider;
class IContactListener;
class IContactStayListener;
class PhysicsWorld;
class SceneObject;
class SolverBody;

// The components that hear of a collider's touches: those on its own object, then those on its body's. They are
// found again only when the components of either object change, or the collider moves to another body.
struct ContactListeners {
    template <class Listener>
    using List = std::shared_ptr<const std::vector<Ref<Listener>>>;

    const SceneObject* object = nullptr;
    std::uint64_t objectStamp = 0;
    const SceneObject* bodyObject = nullptr;
    std::uint64_t bodyStamp = 0;
    // Shared, so that whoever walks one keeps it while a listener has it found anew.
    List<IContactListener> touches;
    List<IContactStayListener> stays;
};

// An enabled collider as the world knows it: its fixtures, which a trigger has none of, its shape in the world and,
// for a trigger, its entry in the world's tree. Changes are noted, and worked off together before the next step or
// query; its shape in the world is worked out only when a query or a trigger reaches it.
class SolverCollider {
public:
    // What is out of date. Each includes those before it.
    enum Staleness { Fresh, Place, Placement, Settings };

    SolverCollider(PhysicsWorld& world, Ref<Collider> owner);
    ~SolverCollider();
    SolverCollider(const SolverCollider&) = delete;
    SolverCollider& operator=(const SolverCollider&) = delete;

    static SolverCollider& Of(const b2Fixture& fixture);
    // Null while the collider is disabled.
    static SolverCollider* Of(const Collider& collider);

    const Ref<Collider>& GetOwner() const { return m_owner; }
    int Id() const { return m_id; }
    int Layer() const { return m_layer; }
    bool IsTrigger() const { return m_trigger; }
    // Null until it is first brought up to date.
    SolverBody* Body() const { return m_body; }
    // Whether it takes part in steps and queries, as of when it was last placed.
    bool IsLive() const { return m_live; }
    const Shape& WorldShape() const { return m_worldShape; }
    const Rect& Bounds() const { return m_bounds; }

    void MarkStale(Staleness staleness);
    void OnTransformChanged();
    // The two stages of bringing it up to date. A step needs only the first.
    void UpdateFixtures();
    void UpdatePlace();
    // Places it if it or its body has moved since it was last placed; its fixtures must be up to date.
    void PlaceIfStale();
    void UpdateMaterial();
    // After a change of who may touch whom.
    void Refilter();
    void Detach();

    ContactListeners listeners;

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
    bool m_live = false;
    Staleness m_staleness = Fresh;

    SolverBody* m_body = nullptr;
    std::unique_ptr<SolverBody> m_ownBody;
    std::vector<b2Fixture*> m_fixtures;
    Matrix m_placement;
    Shape m_bodyShape;
    Shape m_worldShape;
    Rect m_bounds;
    // Its body's count of moves when it was last placed.
    std::uint32_t m_placedAt = 0;
    // Its entry in the world's tree, which holds the triggers.
    int m_proxy = -1;
};
