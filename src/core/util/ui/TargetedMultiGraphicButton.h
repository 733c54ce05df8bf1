#pragma once

#include "core/util/ui/MultiGraphicButton.h"

// Lists the graphics that the TargetedMultiGraphicButton beside it tints.
class MultiGraphicButtonTargets : public Behaviour {
    DESCRIBED(MultiGraphicButtonTargets, Behaviour)

public:
    const std::vector<Ref<Graphic>>& Targets() const { return m_targets; }

private:
    std::vector<Ref<Graphic>> m_targets;
};

// A button that tints only the graphics listed beside it.
class TargetedMultiGraphicButton : public MultiGraphicButton {
    DESCRIBED(TargetedMultiGraphicButton, MultiGraphicButton)

private:
    std::vector<Ref<Graphic>> FindTargetGraphics() const override;
};
