#pragma once

#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/scene/Behaviour.h"

class Animator;
class Bird;
class BirdAnimationRandomizer;
struct Event_AnimationBool;
struct Event_AnimationInt;
struct Event_AnimationTrigger;

// Passes the animation events that name its bird to the body's animator, which stands still until the first trigger.
class BirdAnimatorController : public Behaviour {
    DESCRIBED(BirdAnimatorController, Behaviour)

public:
    static constexpr int FlyTrigger = ParameterId("Fly");
    static constexpr int SadTrigger = ParameterId("Sad");
    static constexpr int SlingBool = ParameterId("Sling");
    static constexpr int AngerBool = ParameterId("Anger");

    Ref<Animator> GetAnimator() const { return m_animator; }
    void SetAnimator(Ref<Animator> animator) { m_animator = std::move(animator); }

private:
    void OnStart() override;
    void OnTrigger(const Event_AnimationTrigger& event);
    void OnBool(const Event_AnimationBool& event);
    void OnInt(const Event_AnimationInt& event);
    void OnBirdReleased();

    Ref<Animator> m_animator;
    // These only matter in the sling.
    std::vector<Ref<BirdAnimationRandomizer>> m_slingRandomizers;
    Ref<Bird> m_bird;
};
