/*
 * Turns a target's place in the viewport into a normalized scroll position and eases the view
 * there. A request stops the running routine, looks up the view and its rect if they are unset,
 * computes the goal once and starts Scroll. A target that moves afterwards is not followed.
 */
#include "core/util/ui/UIScrollToSelectionXY.h"

#include "engine/async/Ease.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace {

constexpr int Horizontal = 0;
constexpr int Vertical = 1;

} // namespace

DESCRIBE(UIScrollToSelectionXY) {
    FIELDS(m_scrollLength, m_offset);
    OPTIONAL_FIELDS(m_scroll, m_scrollRect);
}

void UIScrollToSelectionXY::ScrollRectToSelection(const Ref<RectTransform>& target, Delegate<> onComplete) {
    m_activeRoutine.Stop();
    if (!m_scroll) {
        m_scroll = GetComponent<ScrollView>();
    }
    if (!m_scrollRect) {
        m_scrollRect = m_scroll->GetRect();
    }
    const int axis = m_scroll->IsVertical() ? Vertical : Horizontal;
    m_activeRoutine = Scroll(axis, WantedPosition(*target, axis), std::move(onComplete)).Start(WhileActive());
}

Observable<> UIScrollToSelectionXY::ScrollRectToSelection(const Ref<RectTransform>& target) {
    const Subject<> ended;
    ScrollRectToSelection(target, {this, [ended] { ended.Complete(); }});
    return ended;
}

float UIScrollToSelectionXY::WantedPosition(const RectTransform& target, int axis) const {
    const float current = m_scroll->NormalizedPosition()[axis];
    const float range = m_scroll->Content()->Size()[axis] - m_scrollRect->Size()[axis];
    // A range of 0 would divide by zero below. The horizontal axis is also what a view that
    // scrolls neither way gets, and that one stays put.
    if (range == 0 || (axis == Horizontal && !m_scroll->IsHorizontal())) {
        return current;
    }
    // Dividing by the range makes the distance normalized. With content 1000 long, a view of 400
    // and no offset, the range is 600, so a child 150 from the pivot moves 0.5 to 0.75.
    const float distance = m_scroll->Viewport()->InverseTransformPoint(target.Position())[axis] + m_offset[axis];
    const float wanted = current + distance / range;
    return m_scroll->GetMovement() == ScrollView::Movement::Unrestricted ? wanted : Math::Clamp01(wanted);
}

Routine UIScrollToSelectionXY::Scroll(int axis, float wanted, Delegate<> onComplete) {
    const float from = m_scroll->NormalizedPosition()[axis];
    const double start = Time::Now();
    while (Time::Now() < start + m_scrollLength) {
        const float progress = static_cast<float>(Time::Now() - start) / m_scrollLength;
        SetPosition(axis, Math::Lerp(from, wanted, Ease::Quadratic::InOut(progress)));
        co_await NextFrame();
    }
    // The loop stops short of the full length, so the exact end is set here, before the caller
    // hears of it.
    SetPosition(axis, wanted);
    onComplete();
}

void UIScrollToSelectionXY::SetPosition(int axis, float position) {
    if (axis == Vertical) {
        m_scroll->SetVerticalPosition(position);
    } else {
        m_scroll->SetHorizontalPosition(position);
    }
}
