#pragma once

#include "engine/scene/Behaviour.h"

// Sweeps a shine once across the label beside it, when that is shown. Offsets are those of TextShine.
class LevelCompliteRichTextAnimator : public Behaviour {
    DESCRIBED(LevelCompliteRichTextAnimator, Behaviour)

    void OnEnable() override;
    void SetOffset(float offset) const;

    float m_matTotalOffsetTime = 1;
    float m_matStartOffset = 1;
    float m_matFinishOffset = -1;
};
