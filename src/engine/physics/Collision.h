#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <vector>

class Collider;
class PhysicsBody;
class SceneObject;

struct ContactPoint {
    Vector2 point{0};
    // From the other surface toward the collider that is told or asked.
    Vector2 normal{0, 1};
    // What the last step needed to keep the two apart here; 0 for triggers.
    float normalImpulse = 0;
};

// A touch between two colliders, as one of them sees it.
struct Collision {
    float TotalImpulse() const;

    Ref<Collider> own;
    Ref<Collider> other;
    // The other collider's own object, and its body, which is empty for a collider without one.
    Ref<SceneObject> otherObject;
    Ref<PhysicsBody> otherBody;
    // The other's velocity less the own one, just before the touch began. Only in OnContactBegin.
    Vector2 relativeVelocity{0};
    // The hardest first. A trigger gives the place of its first touch; an end gives none.
    std::vector<ContactPoint> points;
};

// Derive a component from this to hear of the colliders on its object, or of all colliders of its object's body.
// Both sides are told, once per pair of colliders, after the step: a listener may change anything.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    virtual void OnContactBegin(const Collision& /*collision*/) {}
    virtual void OnContactEnd(const Collision& /*collision*/) {}
    // When either collider is a trigger. At least one of the two needs a body that is not static.
    virtual void OnTriggerEnter(const Collision& /*collision*/) {}
    // Like OnContactEnd, also at the moment when either collider is disabled or destroyed.
    virtual void OnTriggerExit(const Collision& /*collision*/) {}
};

// Told after every further step of a touch, sleeping bodies included. It is apart because that costs time.
class IContactStayListener {
public:
    virtual ~IContactStayListener() = default;

    virtual void OnContactStay(const Collision& /*collision*/) {}
    virtual void OnTriggerStay(const Collision& /*collision*/) {}
};
