#include "engine/ui/Widget.h"

#include "engine/reflect/Describe.h"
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
    if (!m_awaitsLayout && GetSceneObject() && IsActiveAndEnabled()) {
        m_awaitsLayout = true;
        Layout::Enqueue(this);
    }
}
