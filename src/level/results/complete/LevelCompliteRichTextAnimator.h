#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

class Label;
class LocalizedRichText;
class RichTextArch;

// Steps a shine once across the label beside it, each time that is shown, and starts the label's arch. Offsets are
// those of TextShine.
class LevelCompliteRichTextAnimator : public Behaviour {
    DESCRIBED(LevelCompliteRichTextAnimator, Behaviour)

public:
    // One step of the shine; the last puts it back at its start.
    Routine IterateAnimationSequence();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    Routine Sweep();
    void SetOffset(float offset);
    Ref<Label> Title() const;

    Ref<LocalizedRichText> m_richTextLocalized;
    Ref<RichTextArch> m_arch;
    float m_matTotalOffsetTime = 0.5f;
    // Each step moves the shine by this, towards the finish.
    float m_matOffsetStep = -0.05f;
    float m_matStartOffset = 1;
    float m_matFinishOffset = -1;

    float m_stepTime = 0;
    float m_currentFaceTexOffset = 0;
    float m_currentOutlineTexOffset = 0;
    bool m_doAnim = true;
    bool m_textAnimStarted = false;
};
