#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

class Animator;
class RichText;

// What shows over a block that broke in a combo. It goes back to its pool by itself.
class BlockDestructionCalloutEffect : public Behaviour {
    DESCRIBED(BlockDestructionCalloutEffect, Behaviour)
public:
    void DisplayFadeEffect(const std::string& text);
    // The badge of that step of the combo, which flies to the anger meter.
    void DisplayFlyEffect(int comboCount, Ref<Transform> meter);

private:
    Routine Fly(Ref<Transform> meter);
    Routine Finish(std::string state);

    Ref<Animator> m_animator;
    Ref<RichText> m_text;
    float m_flyDelay = 0;
    float m_flyTime = 0;
};
