/*
 * Ties together an animator, which receives the direction, and a rig renderer, which decides
 * whether the rig is seen.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Animator;
class RigRenderer;

// Steers a rig whose animation is chosen by an animator.
class SkeletonAnimatorController : public Behaviour {
    DESCRIBED(SkeletonAnimatorController, Behaviour)

public:
    static constexpr const char* Looking = "Looking";
    // SetDirection writes x and y under these names, so the animator's parameters must be spelled
    // the same.
    static constexpr const char* DirX = "DirX";
    static constexpr const char* DirY = "DirY";

    void SetDirection(Vector2 direction);
    bool Visible() const;
    void SetVisible(bool visible);

private:
    Ref<RigRenderer> m_renderer;
    Ref<Animator> m_animator;
};
