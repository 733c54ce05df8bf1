#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

class PhysicsBody;
class SolverJoint;

// Ties the PhysicsBody on its own object to another body or, when none is given, to the world. It takes hold at the
// next step, as the two lie then, and keeps that hold through changes of body type and simulation. It never breaks,
// and is destroyed with the body it is connected to.
class Joint : public Component {
    DESCRIBED(Joint, Component)

public:
    ~Joint() override;

    Ref<PhysicsBody> AttachedBody() const;
    const Ref<PhysicsBody>& ConnectedBody() const { return m_connectedBody; }
    void SetConnectedBody(Ref<PhysicsBody> body);
    // In its own object's space.
    Vector2 Anchor() const { return m_anchor; }
    void SetAnchor(Vector2 anchor);
    // In the connected object's space, or in the world. Without one, it is where the anchor lies on taking hold.
    void SetConnectedAnchor(std::optional<Vector2> anchor);
    // Keeps the present hold also when the joint is disabled and enabled again.
    void FreezeConnectedAnchor();
    // Whether the two bodies still collide with each other.
    void SetCollideConnected(bool collide);

protected:
    Joint();

private:
    friend class SolverJoint;

    void OnEnable() override;
    void OnDisable() override;
    void Release();

    Ref<PhysicsBody> m_connectedBody;
    Vector2 m_anchor{0};
    std::optional<Vector2> m_connectedAnchor;
    bool m_collideConnected = false;
    // While it is enabled.
    std::unique_ptr<SolverJoint> m_solver;
};

// Lets the two turn freely about the anchor.
class HingeJoint : public Joint {
    DESCRIBED(HingeJoint, Joint)
};

// Makes the two one rigid piece.
class FixedJoint : public Joint {
    DESCRIBED(FixedJoint, Joint)
};

// Pulls the anchor toward a point in the world like a spring. Until it is given one, it holds it where it is.
class TargetJoint : public Joint {
    DESCRIBED(TargetJoint, Joint)

public:
    Vector2 Target() const;
    void SetTarget(Vector2 target);

private:
    friend class SolverJoint;

    std::optional<Vector2> m_target;
    float m_maxForce = 1000;
    // In hertz.
    float m_frequency = 5;
    float m_dampingRatio = 1;
};
