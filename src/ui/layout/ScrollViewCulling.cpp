/*
 * Turns scroll events into a flag, so that several in one frame lead to a single check in the late
 * update. Refresh checks at once, without waiting for a scroll.
 */
#include "ui/layout/ScrollViewCulling.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/layout/CullTarget.h"

DESCRIBE(ScrollViewCulling) {}

Ref<ScrollView> ScrollViewCulling::GetScrollView() const {
    return GetComponentInParent<ScrollView>(Inactive::Include);
}

void ScrollViewCulling::OnStart() {
    if (const Ref<ScrollView> scrollView = GetScrollView()) {
        scrollView->ValueChanged().Add(this, [this] { m_shouldUpdate = true; });
    }
    Refresh();
    RegisterLateUpdate();
}

void ScrollViewCulling::OnLateUpdate() {
    if (std::exchange(m_shouldUpdate, false)) {
        CheckCulling();
    }
}

void ScrollViewCulling::Refresh() {
    if (GetScrollView()) {
        CheckCulling();
    }
}

void ScrollViewCulling::CheckCulling() {
    // Walks a copy, because a check can switch objects on or off, and a target that starts or goes
    // meanwhile would change the list.
    for (const Ref<CullTarget>& target : std::vector(m_cullTargets)) {
        if (target) {
            target->CheckCulling();
        }
    }
}
