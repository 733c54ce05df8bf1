/*
 * Bends a label by giving each glyph a height and a tilt read from a curve. StartBending does it
 * once and sets the flag that makes OnLateFrame do it again each frame, so changed text is bent
 * too.
 */
#include "level/results/complete/RichTextArch.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "ui/localization/Localizer.h"

DESCRIBE(RichTextArch) {
    FIELDS(m_positionCurve, m_disableForLocalizations);
}

bool RichTextArch::DisableArch() const {
    const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance();
    return localizer && std::ranges::count(m_disableForLocalizations, localizer->CurrentLocale()) > 0;
}

void RichTextArch::StartBending() {
    m_positionCurve = CopyAnimationCurve(m_positionCurve);
    m_isBending = true;
    BendText();
}

void RichTextArch::BendText() {
    constexpr float TangentStep = 0.001f;
    if (DisableArch()) return m_textComponent->SetGlyphPoses({});

    CacheRichTextData();
    std::vector<GlyphPose> poses;
    for (const Rect& glyph : m_textInfo) {
        // The floor of 1 keeps the division below from meeting a zero width.
        const float width = std::max(m_textInfo.back().x + m_textInfo.back().width - m_textInfo.front().x, 1.0f);
        const float along = (glyph.Center().x - m_textInfo.front().x) / width;
        const float height = m_positionCurve.Evaluate(along) * CURVE_SCALE;
        // The tilt follows a short chord of the curve. At a width of 500 the chord runs 0.5
        // across, so a rise of 0.5 tilts the glyph by 45 degrees.
        const float rise = m_positionCurve.Evaluate(along + TangentStep) * CURVE_SCALE - height;
        poses.push_back({{0, height}, Math::SignedAngle({1, 0}, Vector2(TangentStep * width, rise))});
    }
    m_textComponent->SetGlyphPoses(std::move(poses));
}
