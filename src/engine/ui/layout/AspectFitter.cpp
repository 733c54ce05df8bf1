#include "engine/ui/layout/AspectFitter.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

DESCRIBE(AspectFitter) {
    FIELDS(m_ratio, m_mode, m_least);
}

void AspectFitter::SetRatio(float ratio) {
    m_ratio = ratio;
    InvalidateLayout();
}

void AspectFitter::SetMode(Mode mode) {
    m_mode = mode;
    InvalidateLayout();
}

void AspectFitter::UpdateLayout() {
    RectTransform& rect = *GetRect();
    const Ref<RectTransform> parent = RectTransform::Of(rect.Parent());
    if (m_ratio <= 0) {
        return;
    }
    if (m_mode == Mode::HeightFromWidth) {
        rect.SetHeight(rect.Width() / m_ratio);
    } else if (m_mode == Mode::WidthFromHeight) {
        rect.SetWidth(rect.Height() * m_ratio);
    } else if (parent) {
        const Vector2 room = parent->Size();
        const bool widthRules = (room.x < room.y * m_ratio) == (m_mode == Mode::FitInParent);
        rect.SetAnchors(Vector2(0), Vector2(1));
        rect.SetAnchoredPosition(Vector2(0));
        const Vector2 size = widthRules ? Vector2(room.x, room.x / m_ratio) : Vector2(room.y * m_ratio, room.y);
        const bool grows = size.x > 0 && size.y > 0;
        rect.SetSize(grows ? size * std::max({1.f, m_least.x / size.x, m_least.y / size.y}) : size);
    }
}
