#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/Delegate.h"

class RigRenderer;

// Plays the first rig beneath it from a stack. The top plays; a one-shot is popped when it completes, and the one below
// resumes. So a sequence is pushed in reverse, its final loop first.
class SkeletonGraphicAnimator : public SceneBehaviour {
    DESCRIBED(SkeletonGraphicAnimator, SceneBehaviour)

public:
    struct Animation {
        DESCRIBED(Animation)

        std::string name;
        bool loop = false;
        // Plays there instead, where its completion is not heard.
        Ref<RigRenderer> animatorOverride = {};
        // After each loop, one of the clips or the loop itself is drawn by these weights.
        float loopProbability = 1;
        std::vector<Animation> loopClips = {};
    };

    void PushAnimation(const Animation& animation, int track = 0, bool clearTracks = false);
    // Pushes it and plays it.
    void SetAnimation(const Animation& animation, int track = 0, bool clearTracks = false,
                      const std::string& audioEvent = {});
    // Plays the top of the stack.
    void PlayNextAnimation(const std::string& audioEvent = {});
    // What is showing goes on.
    void ClearStack() { m_animationStack.clear(); }

    bool CurrentAnimationEnded() const { return !m_current || m_current->hasEnded; }
    // From 0 to 1 within one play.
    float GetCurrentTrackProgress(int track = 0) const;
    void AddTrackEntryEventHandler(const std::string& eventName, Delegate<> handler);
    Ref<RigRenderer> SkeletonGraphic() const;
    bool HasInitialized() const { return m_hasInitialized; }

    // At every completion, and after every loop.
    Delegate<> AnimationCompleteCallback;

protected:
    void OnStart() override;

private:
    struct StackedAnimation {
        Animation animation;
        int track = 0;
        bool clearTracks = false;
        bool hasStarted = false;
        bool hasEnded = false;
    };

    void Play(const StackedAnimation& entry);
    void OnAnimationComplete();
    void TryPushLoopClip(const Animation& loop);

    std::vector<StackedAnimation> m_animationStack;
    std::optional<StackedAnimation> m_current;
    bool m_hasInitialized = false;
};
