#include "level/results/complete/LevelCompliteRichTextAnimator.h"

#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"

DESCRIBE(LevelCompliteRichTextAnimator) {
    FIELDS(m_matTotalOffsetTime, m_matStartOffset, m_matFinishOffset);
}

void LevelCompliteRichTextAnimator::OnEnable() {
    Tween::Value(WhileEnabled(), m_matStartOffset, m_matFinishOffset, m_matTotalOffsetTime, [this](float offset) {
        SetOffset(offset);
    }).OnComplete([this] { SetOffset(m_matStartOffset); });
}

void LevelCompliteRichTextAnimator::SetOffset(float offset) const {
    GetComponent<Label>()->SetShine({.face = offset, .outline = offset});
}
