/*
 * Sweeps a shine across the title by moving its face and outline offsets in timed steps. OnEnable
 * sets the start offset and runs Sweep, which repeats single steps until one finds the finish
 * passed, resets the offset and clears m_doAnim. The label's own shine holds the progress between
 * steps.
 */
#include "level/results/complete/LevelCompliteRichTextAnimator.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"
#include "level/results/complete/RichTextArch.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include <cmath>

DESCRIBE(LevelCompliteRichTextAnimator) {
    FIELDS(m_matTotalOffsetTime, m_matOffsetStep, m_matStartOffset, m_matFinishOffset);
    OPTIONAL_FIELDS(m_richTextLocalized, m_arch);
    STATE(m_doAnim, m_textAnimStarted);
}

Ref<Label> LevelCompliteRichTextAnimator::Title() const {
    return m_richTextLocalized ? Ref<Label>(m_richTextLocalized) : GetComponent<Label>();
}

void LevelCompliteRichTextAnimator::OnAwake() {
    m_doAnim = true;
    // The time for one step, if the whole sweep covers an offset of 1: a total of 2 seconds and a
    // step of -0.1 make 10 steps of 0.2 seconds.
    m_stepTime = m_matTotalOffsetTime / (1 / std::abs(m_matOffsetStep));
    const TextShine& shine = Title()->Shine();
    m_currentFaceTexOffset = shine.face.value_or(m_matStartOffset);
    m_currentOutlineTexOffset = shine.outline.value_or(m_matStartOffset);
}

void LevelCompliteRichTextAnimator::OnEnable() {
    m_doAnim = true;
    SetOffset(m_matStartOffset);
    Sweep().Start(WhileEnabled());
}

void LevelCompliteRichTextAnimator::OnLateFrame() {
    // The flag is never cleared here, so enabling the title again repeats the sweep but not the
    // bending.
    if (std::exchange(m_textAnimStarted, true)) return;
    if (m_arch) m_arch->StartBending();
}

Routine LevelCompliteRichTextAnimator::Sweep() {
    while (m_doAnim) {
        co_await IterateAnimationSequence();
    }
}

Routine LevelCompliteRichTextAnimator::IterateAnimationSequence() {
    if (!m_doAnim) co_return;
    const TextShine& shine = Title()->Shine();
    m_currentFaceTexOffset = shine.face.value_or(m_matStartOffset);
    m_currentOutlineTexOffset = shine.outline.value_or(m_matStartOffset);
    // Not yet past the finish, in the direction that the steps go.
    if ((m_currentFaceTexOffset - m_matFinishOffset) * -m_matOffsetStep > 0) {
        // With a step of -0.1 and a finish of 0, an offset of 0.3 goes on and one of -0.1 ends the
        // sweep.
        co_await Seconds(m_stepTime);
        SetOffset(m_currentFaceTexOffset + m_matOffsetStep);
    } else {
        m_doAnim = false;
        SetOffset(m_matStartOffset);
    }
}

void LevelCompliteRichTextAnimator::SetOffset(float offset) {
    Title()->SetShine({.face = offset, .outline = offset});
}
