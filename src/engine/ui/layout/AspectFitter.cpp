/*
 * Sets the rectangle's width, height or both from Ratio, by the mode, whenever a layout pass calls
 * UpdateLayout. The setters, a resize of the rectangle and, once WatchScreen has run, a resize of
 * the top canvas queue another pass. SizeFor does the arithmetic for the modes that fit or cover.
 */
#include "engine/ui/layout/AspectFitter.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/ui/Canvas.h"

DESCRIBE(AspectFitter) {
    FIELDS(m_ratio, m_mode, m_least);
}

float AspectFitter::Ratio() const {
    return m_least.x > 0 && m_least.y > 0 ? m_least.x / m_least.y : m_ratio;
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
    // SizeFor and the height mode divide by the ratio, so at zero or below the rectangle stays as
    // it is.
    if (Ratio() <= 0) {
        return;
    }
    if (m_mode == Mode::HeightFromWidth) {
        rect.SetHeight(rect.Width() / Ratio());
    } else if (m_mode == Mode::WidthFromHeight) {
        rect.SetWidth(rect.Height() * Ratio());
    } else if (m_mode == Mode::CoverScreen) {
        WatchScreen();
        if (m_screen) {
            rect.SetSize(SizeFor(m_screen->Size(), false));
        }
    } else if (parent) {
        rect.SetAnchors(Vector2(0), Vector2(1));
        rect.SetAnchoredPosition(Vector2(0));
        rect.SetSize(SizeFor(parent->Size(), m_mode == Mode::FitInParent));
    }
}

Vector2 AspectFitter::SizeFor(Vector2 room, bool fits) const {
    const float ratio = Ratio();
    // In a room of 200 by 100 at ratio 1, width is not the tighter side: fitting takes the height
    // and gives 100 by 100, covering takes the width and gives 200 by 200.
    const bool widthRules = (room.x < room.y * ratio) == fits;
    const Vector2 size = widthRules ? Vector2(room.x, room.x / ratio) : Vector2(room.y * ratio, room.y);
    const bool grows = size.x > 0 && size.y > 0;
    // One factor for both axes keeps the ratio. An empty size is returned unchanged, since it
    // would be divided by.
    return grows ? size * std::max({1.f, m_least.x / size.x, m_least.y / size.y}) : size;
}

void AspectFitter::WatchScreen() {
    const Ref<Canvas> canvas = Canvas::Above(this);
    const Ref<RectTransform> screen = canvas ? canvas->Root()->GetRect() : nullptr;
    if (screen != m_screen) {
        if (m_screen) {
            // The old screen is dropped before m_screen is replaced, or its resizes would go on
            // invalidating this widget.
            m_screen->Resized().Remove(this, &AspectFitter::InvalidateLayout);
        }
        m_screen = screen;
        if (m_screen) {
            m_screen->Resized().Add(this, &AspectFitter::InvalidateLayout);
        }
    }
}
