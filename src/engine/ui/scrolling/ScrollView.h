#pragma once

#include "engine/reflect/Enum.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerEvent.h"

// A window onto a larger rectangle, moved by dragging and by the wheel. The content is its first child unless set, and
// the viewport is the content's parent. When that is the scroll view itself it cuts its children to its rectangle; a
// separate viewport needs a Mask. It moves in unscaled time.
class ScrollView : public Widget, public IDragListener, public IWheelListener {
    DESCRIBED(ScrollView, Widget)

public:
    // What happens at the content's ends.
    enum class Movement { Unrestricted, Elastic, Clamped };
    friend ENUM_NAMES(Movement, Unrestricted, Elastic, Clamped);

    Ref<RectTransform> Content() const;
    Ref<RectTransform> Viewport() const;

    bool IsHorizontal() const { return m_horizontal; }
    bool IsVertical() const { return m_vertical; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    Movement GetMovement() const { return m_movement; }
    void SetMovement(Movement movement) { m_movement = movement; }

    // 0 at the left or bottom end and 1 at the other; beyond them while it is pulled past an end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetHorizontalPosition(float position) { SetAxisPosition(0, position); }
    void SetVerticalPosition(float position) { SetAxisPosition(1, position); }

    // In viewport units a second.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2(0); }
    bool IsDragging() const { return m_isDragging; }
    // The content's anchored position when the drag began. Code that moves the content during a drag moves this too.
    Vector2 DragStartPosition() const { return m_dragStartContent; }
    void SetDragStartPosition(Vector2 position) { m_dragStartContent = position; }

    // Once in each frame in which the content moved or changed its size.
    Signal<Vector2>& ValueChanged() { return m_valueChanged; }
    Signal<>& DragBegan() { return m_dragBegan; }
    Signal<>& DragEnded() { return m_dragEnded; }

    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;
    void BeforeChildren(DrawList& list) override;
    void AfterChildren(DrawList& list) override;
    bool AdmitsHit(Vector2 point) const override;
    bool TakesHit(Vector2 point) const override { return GetRect()->LocalRect().Contains(point); }

private:
    void ReadAxes(const std::string& axes);
    bool Scrolls(int axis) const { return axis == 0 ? m_horizontal : m_vertical; }
    bool ClipsItself() const;
    // In the viewport's space, and at least as large as the viewport.
    Rect ContentBounds() const;
    // How far the content would have to go back to cover the viewport, after moving by `shift`.
    Vector2 WayBack(Vector2 shift) const;
    void MoveContentTo(Vector2 anchoredPosition);
    void SetAxisPosition(int axis, float position);
    void Coast(float seconds);

    bool m_horizontal = false;
    bool m_vertical = true;
    Ref<RectTransform> m_content;
    Movement m_movement = Movement::Elastic;
    bool m_inertia = true;

    Vector2 m_velocity{0};
    bool m_isDragging = false;
    Vector2 m_dragStartPointer{0};
    Vector2 m_dragStartContent{0};
    Vector2 m_draggedThisFrame{0};
    Rect m_lastBounds;
    Signal<Vector2> m_valueChanged;
    Signal<> m_dragBegan;
    Signal<> m_dragEnded;
};
