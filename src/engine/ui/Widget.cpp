/*
 * Connects a component to its rectangle, the layout queue and the repainting of the canvas.
 * Starting, stopping and moving each ask for a repaint, while layout is queued only for an active
 * widget.
 */
#include "engine/ui/Widget.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

DESCRIBE(Widget) {}

RectTransform* Widget::GetRect() const {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!rect) {
        throw MissingReference(GetSceneObject()->Path() + " is part of an interface, so it needs a \"rect\"");
    }
    return rect;
}

void Widget::InvalidateLayout() {
    // The flag keeps a widget that already waits from being queued twice.
    if (!m_awaitsLayout && GetSceneObject() && IsActiveAndEnabled()) {
        m_awaitsLayout = true;
        Layout::Enqueue(this);
    }
}

void Widget::OnRunningChanged(bool runs) {
    if (runs && !std::exchange(m_watchesTransform, true)) {
        WatchTransform();
    }
    Canvas::Repaint();
}

bool Widget::Collapses(const Matrix& toWorld) {
    return Vector2(toWorld.columns[0]) == Vector2(0) && Vector2(toWorld.columns[1]) == Vector2(0);
}

void Widget::OnTransformChanged() {
    // One that stays collapsed showed nothing and still shows nothing, however it moves.
    const bool collapsed = Collapses(GetTransform()->LocalToWorld());
    // Collapsing must repaint once to remove the picture, and unfolding to bring it back; only a
    // move from collapsed to collapsed is skipped.
    if (!std::exchange(m_isCollapsed, collapsed) || !collapsed) {
        Canvas::Repaint();
    }
}
