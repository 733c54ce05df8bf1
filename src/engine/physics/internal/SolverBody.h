#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/internal/Convert.h"

#include <box2d/b2_body.h>
#include <cstdint>
#include <optional>
#include <vector>

class PhysicsBody;
class PhysicsWorld;
class SolverCollider;
class SolverJoint;
class Transform;

// Keeps a solver body and a transform in step. It stands for a PhysicsBody or, without an owner, holds one collider
// that has no body.
class SolverBody {
public:
    SolverBody(PhysicsWorld& world, Ref<Transform> transform, Ref<PhysicsBody> owner);
    ~SolverBody();
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;

    b2Body& Raw() const { return *m_body; }
    const Ref<PhysicsBody>& GetOwner() const { return m_owner; }
    const Ref<Transform>& GetTransform() const { return m_transform; }
    Vector2 Position() const { return FromSolver(m_body->GetPosition()); }
    // False only for static bodies; a frozen one counts.
    bool CanMove() const { return m_body->GetType() != b2_staticBody; }
    // How far the last step took it.
    Vector2 Travel() const { return m_travel; }
    // Counts its moves, and its changes of type or of whether it is enabled, so that its colliders can tell whether
    // they must be placed again without being told of each.
    std::uint32_t Moves() const { return m_moves; }

    // Takes over the owner's settings.
    void Configure();
    // Whether its owner glides between steps, as of the last time that it was told.
    bool Glides() const { return m_glides; }
    void SetGlides(bool glides);
    void OnTransformChanged();
    void PullPose();
    void Teleport(Vector2 position, float degrees);
    void MoveDuringNextStep(Vector2 target) { m_target = target; }
    void WakeWithNeighbours();

    void MarkMassStale();
    // Makes it heavier than its stored mass, so that it can carry a heavy load as a link of a chain.
    void SetLeastMass(float mass);
    void UpdateMass();

    void BeforeStep(float seconds);
    // Whether it has moved.
    bool AfterStep(float seconds);
    // Writes its place to the transform: 0 is before the last step, 1 after it.
    void Show(float fraction);

    std::vector<SolverCollider*> colliders;
    std::vector<SolverJoint*> joints;

private:
    struct Pose {
        Vector2 position{0};
        float degrees = 0;
    };

    Pose SolverPose() const;
    void SetSolverPose(const Pose& pose);
    bool IsSolid() const { return m_body->GetFixtureList() != nullptr; }

    PhysicsWorld& m_world;
    Ref<Transform> m_transform;
    Ref<PhysicsBody> m_owner;
    b2Body* m_body;
    // What the transform held when the two last agreed.
    Pose m_shown;
    Pose m_beforeStep;
    Vector2 m_travel{0};
    Vector2 m_ownVelocity{0};
    std::optional<Vector2> m_target;
    float m_leastMass = 0;
    std::uint32_t m_moves = 0;
    // The owner's, as of the last time that it was told, so that a step need not visit the owner.
    float m_drag = 0;
    bool m_poseStale = false;
    bool m_massStale = false;
    bool m_glides = false;
};
