#pragma once

#include "engine/base/Curve.h"
#include "level/results/complete/RichTextComponentProcessor.h"

// Keeps the label beside it bent along a curve.
class RichTextArch : public RichTextComponentProcessor {
    DESCRIBED(RichTextArch, RichTextComponentProcessor)

public:
    static constexpr float CURVE_SCALE = 1000;

    // From then on it keeps the text bent.
    void StartBending();
    static Curve CopyAnimationCurve(const Curve& curve) { return curve; }

private:
    void OnLateFrame() override {
        if (m_isBending) BendText();
    }
    bool DisableArch() const;
    void BendText();

    // The baseline's height in thousands of units, from the text's left end at 0 to its right end at 1.
    Curve m_positionCurve;
    // For scripts whose letters join.
    std::vector<std::string> m_disableForLocalizations;
    bool m_isBending = false;
};
