/*
 * Alpha, tint and the interactable flag are stored here, and a setter asks for work only when its
 * value really changes: a repaint for the first two, a refresh of the controls beneath for the
 * third. Influence folds tint and alpha into the state that is handed down while painting. The
 * static queries instead walk up from a transform on each call, and a disabled group has no say in
 * them.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Selectable.h"

DESCRIBE(CanvasGroup) {
    FIELDS(m_alpha, m_interactable, m_hit, m_tint, m_dims);
    METHODS(SetAlpha, SetInteractable, SetTakesHits);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping comes before the comparison, so setting 1.5 on a group that is already at 1
    // repaints nothing.
    const float clamped = Math::Clamp01(alpha);
    if (std::exchange(m_alpha, clamped) != clamped) {
        Canvas::Repaint();
    }
}

void CanvasGroup::SetTint(Color tint) {
    if (std::exchange(m_tint, tint) != tint) {
        Canvas::Repaint();
    }
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) != interactable) {
        RefreshControls();
    }
}

// One enabled group that is off is enough to block; a group nearer to the control cannot lift
// that.
bool CanvasGroup::AllowsInteraction(const Transform& transform) {
    return std::ranges::none_of(transform.GetComponentsInParent<CanvasGroup>(Inactive::Include),
                                [](const auto& group) { return group->IsEnabled() && !group->m_interactable; });
}

bool CanvasGroup::DimsControls(const Transform& transform) {
    return std::ranges::any_of(transform.GetComponentsInParent<CanvasGroup>(Inactive::Include), [](const auto& group) {
        return group->IsEnabled() && !group->m_interactable && group->m_dims;
    });
}

float CanvasGroup::AlphaAt(const Transform& transform) {
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : transform.GetComponentsInParent<CanvasGroup>(Inactive::Include)) {
        // Groups at 0.5 and 0.4 give 0.2; with the first disabled, it counts as 1 and the result
        // is 0.4.
        alpha *= group->IsEnabled() ? group->m_alpha : 1;
    }
    return alpha;
}

void CanvasGroup::Influence(PaintState& state) const {
    state.tint = state.tint * m_tint.WithAlpha(m_tint.a * m_alpha);
}

void CanvasGroup::RefreshControls() {
    for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) {
        control->RefreshState();
    }
}
