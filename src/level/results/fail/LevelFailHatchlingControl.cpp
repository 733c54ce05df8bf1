/*
 * Dresses the hatchling for the level and alternates two looping idles at random intervals until a
 * reaction is asked for.
 */
#include "level/results/fail/LevelFailHatchlingControl.h"

#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(LevelFailHatchlingControl) {
    FIELDS(m_hatchlingHeartRed, m_hatchilingHeartBlue, m_infiniteLives, m_minus1Life, m_skeleton, m_random);
}

void LevelFailHatchlingControl::SetHatchling(bool isSLTLevel, bool isInfiniteLives) {
    m_hatchilingHeartBlue->SetActive(isSLTLevel);
    m_hatchlingHeartRed->SetActive(!isSLTLevel);
    m_infiniteLives->SetActive(!isSLTLevel && isInfiniteLives);
    // Depends on unlimited lives alone, so it can appear with either heart, while the infinity
    // mark needs the red one.
    m_minus1Life->SetActive(!isInfiniteLives);
    SwitchAnimation();
}

void LevelFailHatchlingControl::SwitchAnimation() {
    m_isThinking = !m_isThinking;
    m_skeleton->Play(m_isThinking ? "Thinking_Idle" : "Reaction_idle", true);
    // Each switch schedules the next, so the idling goes on until the slot is cleared.
    m_nextSwitch = After(this, Seconds(Random::Range(m_random.x, m_random.y)), [this] { SwitchAnimation(); });
}

void LevelFailHatchlingControl::SetReaction(Delegate<> onComplete) {
    // A pending switch would otherwise replace the reaction with an idle.
    m_nextSwitch.Clear();
    m_skeleton->Play("Reaction")->Completed.Add(this, [onComplete] { onComplete(); });
}
