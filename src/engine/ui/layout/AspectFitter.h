#pragma once

#include "engine/reflect/Enum.h"
#include "engine/ui/Widget.h"

// Keeps its rectangle at one ratio of width to height.
class AspectFitter : public Widget {
    DESCRIBED(AspectFitter, Widget)

public:
    // CoverScreen covers the screen around the place that its anchors give it, however small its parent, as the
    // backdrop of a scene that stands on a point needs.
    enum class Mode { FitInParent, CoverParent, HeightFromWidth, WidthFromHeight, CoverScreen };
    friend ENUM_NAMES(Mode, FitInParent, CoverParent, HeightFromWidth, WidthFromHeight, CoverScreen);

    // That of the least size, where one is given.
    float Ratio() const;
    void SetRatio(float ratio);
    void SetMode(Mode mode);

protected:
    void UpdateLayout() override;
    void OnResized() override { InvalidateLayout(); }

private:
    // At its ratio, the size that fits in the room or covers it, and then grows to the least size.
    Vector2 SizeFor(Vector2 room, bool fits) const;
    // Follows the size of the canvas at the top, which is that of the screen.
    void WatchScreen();

    float m_ratio = 1;
    Mode m_mode = Mode::FitInParent;
    // In the modes that fit or cover it grows, keeping its ratio, to at least this size, so that a backdrop painted
    // larger than the screen keeps its size wherever that still covers the screen. It gives the ratio too.
    Vector2 m_least{0};
    Ref<RectTransform> m_screen;
};
