#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/Behaviour.h"

// Deactivates those children of the scroll view's content that are out of sight. It suits content that is placed once,
// such as pages: a layout group would close the gaps.
class ScrollOcclusion : public Behaviour {
    DESCRIBED(ScrollOcclusion, Behaviour)

public:
    // Starts, once the content is built, and stops, showing all of it again.
    void Init();
    void Dispose();

private:
    void Refresh();

    // How far outside the viewport a child still counts as seen.
    float m_margin = 100;
    Lifetime m_watching;
};
