#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class AnimationSkeletonController;
class AudioComponent;
class GameManager;

// Plays a level character's idle sound: on a timer, when an idle animation starts, or when an animation asks for it.
class IdleAudioComponent : public Behaviour {
    DESCRIBED(IdleAudioComponent, Behaviour)

public:
    enum class TriggerType { AnimationFree, TriggeredAtAnimStart, TriggeredBySkeletonEvent };
    friend ENUM_NAMES(TriggerType, AnimationFree, TriggeredAtAnimStart, TriggeredBySkeletonEvent);

private:
    void OnAwake() override;
    void OnFrame() override;
    void PlayIdleSound();
    void ScheduleWithin(Vector2 range);

    TriggerType m_triggerType = TriggerType::AnimationFree;
    Ref<AudioComponent> m_audioComponent;
    Ref<AnimationSkeletonController> m_skeletonController;
    std::vector<std::string> m_idleAnimationNames;
    // The least and the most seconds of game time: from the first turn to the first sound, and between later ones.
    Vector2 m_initDelayRange{3, 12};
    Vector2 m_interimDelayRange{10, 25};
    Inject<GameManager> m_gameManager;

    double m_nextTrigger = 0;
    bool m_initDelayPassed = false;
};
