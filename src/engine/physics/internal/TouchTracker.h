#pragma once

#include "engine/physics/Collision.h"

#include <box2d/b2_world_callbacks.h>
#include <unordered_map>

class PhysicsWorld;
class SolverBody;
class SolverCollider;

// Follows which colliders touch, and tells the listeners once the step is over. The solver's contacts come and go
// per piece, and whenever a body is rebuilt, so only what differs from one step's end to the next is told.
class TouchTracker : public b2ContactListener {
public:
    explicit TouchTracker(PhysicsWorld& world) : m_world(world) {}

    // After the step, before anything else has changed.
    void Gather();
    void Deliver();
    // Ends a collider's touches at once.
    void EndTouchesOf(const Collider& collider);

    // The solid touches of a body, or of one of its colliders.
    static std::vector<Collision> ContactsOf(const SolverBody& body, const Collider* only);

private:
    // The instance ids of the older and the younger collider, and whether one is a trigger. Touches are told in the
    // order of their keys.
    using Key = std::tuple<int, int, bool>;
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };
    enum class Phase { Begin, Stay, End };

    // As the first collider sees it.
    struct Touch {
        Key key;
        Ref<Collider> first;
        Ref<Collider> second;
        int solverContacts = 0;
        bool seenThisStep = false;
        bool told = false;
        bool wantsStay = false;
        // How far into the step it began.
        float fraction = 1;
        Vector2 relativeVelocity{0};
        std::vector<ContactPoint> points;
    };

    struct Notice {
        Key key;
        Phase phase;
        float fraction;
    };

    struct Bodies {
        Ref<PhysicsBody> first;
        Ref<PhysicsBody> second;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static Key KeyOf(const SolverCollider& a, const SolverCollider& b);
    Touch* Find(const Key& key);
    Touch& TouchOf(const SolverCollider& a, const SolverCollider& b);
    void Erase(const Key& key);
    void FindOverlaps(const SolverCollider& trigger);
    void TestOverlap(const SolverCollider& trigger, const SolverCollider& other);
    void Deliver(const Notice& notice);
    static Bodies BodiesOf(const Touch& touch);
    static void TellBoth(const Touch& touch, bool trigger, Phase phase, Bodies bodies);

    PhysicsWorld& m_world;
    // Side by side, so that the walk at the end of each step is quick, and found by key.
    std::vector<Touch> m_touches;
    std::unordered_map<Key, size_t, KeyHash> m_touchIndex;
    // For each solver contact that began a touch in this step, where its points start in the touch's list.
    std::unordered_map<const b2Contact*, std::pair<size_t, size_t>> m_newContacts;
    std::vector<Notice> m_notices;
    // What a trigger may overlap, kept for its allocation.
    std::vector<SolverCollider*> m_near;
};
