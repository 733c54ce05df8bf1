/*
 * Passes a direction to the animator as two float parameters, and shows or hides the rig through
 * the renderer's enabled state, which is also what Visible reads.
 */
#include "level/objects/animation/SkeletonAnimatorController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SkeletonAnimatorController) {
    FIELDS(m_renderer, m_animator);
}

void SkeletonAnimatorController::SetDirection(Vector2 direction) {
    m_animator->SetFloat(DirX, direction.x);
    m_animator->SetFloat(DirY, direction.y);
}

bool SkeletonAnimatorController::Visible() const {
    return m_renderer->IsEnabled();
}

void SkeletonAnimatorController::SetVisible(bool visible) {
    m_renderer->SetEnabled(visible);
}
