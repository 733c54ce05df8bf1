#pragma once

#include "engine/reflect/Enum.h"
#include "engine/ui/Widget.h"

// Keeps its rectangle at one ratio of width to height.
class AspectFitter : public Widget {
    DESCRIBED(AspectFitter, Widget)

public:
    enum class Mode { FitInParent, CoverParent, HeightFromWidth, WidthFromHeight };
    friend ENUM_NAMES(Mode, FitInParent, CoverParent, HeightFromWidth, WidthFromHeight);

    float Ratio() const { return m_ratio; }
    void SetRatio(float ratio);
    void SetMode(Mode mode);

protected:
    void UpdateLayout() override;
    void OnResized() override { InvalidateLayout(); }

private:
    float m_ratio = 1;
    Mode m_mode = Mode::FitInParent;
    // In the two modes that follow the parent it grows, keeping its ratio, to at least this size, so that a backdrop
    // painted larger than the screen keeps its size wherever that still covers the screen.
    Vector2 m_least{0};
};
