#pragma once

#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/scene/Behaviour.h"

class Animator;
class Bird;
struct Event_AnimationTrigger;

// Passes the triggers that name its bird to a second animator, which squashes and stretches the whole bird.
class BirdAnimationController : public Behaviour {
    DESCRIBED(BirdAnimationController, Behaviour)

public:
    static constexpr int ParameterName = ParameterId("RandomNumber");
    static constexpr int SlingshotPull = ParameterId("SlingshotPull");
    static constexpr int SlingshotAbort = ParameterId("SlingshotAbort");
    static constexpr int SlingshotFire = ParameterId("SlingshotFire");
    static constexpr int SlingshotLoad = ParameterId("SlingshotLoad");
    static constexpr int LevelTransport = ParameterId("CardSelected");
    static constexpr int LevelUp = ParameterId("LevelUp");
    static constexpr int Impact = ParameterId("Impact");
    static constexpr int Anger = ParameterId("Anger");
    static constexpr int Fly = ParameterId("Fly");
    static constexpr int Hit = ParameterId("Hit");

    // For a clip to call. It skips up to five calls between draws.
    void SetRandomNumberOnAnimator();

private:
    void OnStart() override;
    void OnTrigger(const Event_AnimationTrigger& event);

    Ref<Animator> animator;
    Ref<Bird> bird;
    int framesToWait = 0;
};
