#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

// Shows a fraction by shrinking its rectangle from the size, or the anchor, that it woke with.
class SizeFill : public Behaviour {
    DESCRIBED(SizeFill, Behaviour)

public:
    enum class Direction { Horizontal, Vertical };
    friend ENUM_NAMES(Direction, Horizontal, Vertical);

    void SetFill(float fill);
    float GetCurrentFill() const { return m_currentFill; }
    // The size, or the anchor, that a fill would give.
    float GetHorizontalFill(float fill) { return Full().x * fill; }
    float GetVerticalFill(float fill) { return Full().y * fill; }

private:
    void OnAwake() override { Full(); }
    Vector2 Full();

    Direction m_fillDirection = Direction::Horizontal;
    bool m_useAnchors = false;
    std::optional<Vector2> m_full;
    float m_currentFill = 1;
};
