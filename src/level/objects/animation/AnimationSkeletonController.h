#pragma once

#include "engine/async/Subject.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"

#include <string>

class RigPlayer;
class RigRenderer;

// Plays a character's rig for the game's components. Track 0 is the main one; others are laid over it.
class AnimationSkeletonController : public Behaviour {
    DESCRIBED(AnimationSkeletonController, Behaviour)

public:
    // Alone on the main track, shown at once. An empty name plays nothing, and never completes.
    void PlayAnimation(const std::string& animationName, bool loop, Delegate<> onComplete = {});
    // Plays it once, now. The stream ticks at its end, also for those who subscribe later.
    Observable<> PlayAnimationAsObservable(const std::string& animationName);
    // Queues it behind what the track plays.
    void AddAnimation(const std::string& animationName, bool loop, float delay, int track);
    // Queues a fade to nothing.
    void EndAnimation(Delegate<> onComplete, float mixDuration, int track);
    // Empty when nothing plays.
    std::string MainTrackAnimationName() const;
    // Jumps ahead by that many seconds.
    void UpdateAnimation(float time);
    void SetTimeScale(float timescale);

    void SetSkin(const std::string& newSkin);
    virtual void SetSortingLayer(const std::string& layer, int order);
    bool Visible() const;
    void SetVisible(bool visible);
    // The one on its own object.
    Ref<RigRenderer> Skeleton() const;

    // The names of the events that animations fire, and of the animations that start.
    Observable<std::string> SkeletonEventAsObservable() const { return m_skeletonEventSubject; }
    Observable<std::string> SkeletonStartAsObservable() const { return m_skeletonStartEventSubject; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    RigPlayer& Player() const;

private:
    Subject<std::string> m_skeletonEventSubject;
    Subject<std::string> m_skeletonStartEventSubject;
};
