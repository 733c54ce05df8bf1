#pragma once

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class RectTransform;
class ScrollView;

// Scrolls a view, by default the one beside it, until a child lies at the viewport's pivot. Only one axis moves: the
// vertical one if the view has it. A new scroll replaces a running one, which then never reports its end.
class UIScrollToSelectionXY : public Behaviour {
    DESCRIBED(UIScrollToSelectionXY, Behaviour)

public:
    // Added to the child's position.
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset) { m_offset = offset; }

    void ScrollRectToSelection(const Ref<RectTransform>& target, Delegate<> onComplete);
    // Completes, without a value, when the scroll ends.
    Observable<> ScrollRectToSelection(const Ref<RectTransform>& target);

private:
    float WantedPosition(const RectTransform& target, int axis) const;
    Routine Scroll(int axis, float wanted, Delegate<> onComplete);
    void SetPosition(int axis, float position);

    // In seconds of game time.
    float m_scrollLength = 1;
    Vector2 m_offset{};
    Ref<ScrollView> m_scroll;
    Ref<RectTransform> m_scrollRect;
    RoutineHandle m_activeRoutine;
};
