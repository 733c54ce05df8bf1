#pragma once

#include "engine/base/Curve.h"
#include "level/results/complete/RichTextComponentProcessor.h"

// Keeps the label beside it bent along a curve.
class RichTextArch : public RichTextComponentProcessor {
    DESCRIBED(RichTextArch, RichTextComponentProcessor)

public:
    static constexpr float CURVE_SCALE = 1000;

private:
    void OnLateFrame() override { BendText(); }
    bool DisableArch() const;
    void BendText();

    // The baseline's height in thousands of units, from the text's left end at 0 to its right end at 1.
    Curve m_positionCurve;
    // For scripts whose letters join.
    std::vector<std::string> m_disableForLocalizations;
};
