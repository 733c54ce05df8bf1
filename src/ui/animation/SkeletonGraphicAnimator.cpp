/*
 * Plays animations from a stack whose top entry is the one to play. An entry stays on the stack
 * while it plays; when the rig reports completion, a finished one-shot is popped and the entry
 * beneath takes over, while a loop stays and may get a randomly drawn clip on top. The playing
 * entry is also kept as a copy in m_current, which the completion handler reads. Completion is
 * heard only after OnStart has subscribed to a renderer that has its rig.
 */
#include "ui/animation/SkeletonGraphicAnimator.h"

#include "core/util/logging/Debug.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(SkeletonGraphicAnimator::Animation) {
    FIELDS(name, loop, loopProbability, loopClips);
    OPTIONAL_FIELDS(animatorOverride);
}

DESCRIBE(SkeletonGraphicAnimator) {}

Ref<RigRenderer> SkeletonGraphicAnimator::SkeletonGraphic() const {
    // Inactive children count too, so the rig is found while its object is hidden.
    return GetComponentInChildren<RigRenderer>(Inactive::Include);
}

void SkeletonGraphicAnimator::OnStart() {
    if (const Ref<RigRenderer> rig = SkeletonGraphic(); rig && rig->GetRig()) {
        rig->Player().Completed.Add(this, &SkeletonGraphicAnimator::OnAnimationComplete);
    }
    m_hasInitialized = true;
}

void SkeletonGraphicAnimator::PushAnimation(const Animation& animation, int track, bool clearTracks) {
    m_animationStack.push_back({animation, track, clearTracks});
}

void SkeletonGraphicAnimator::SetAnimation(const Animation& animation, int track, bool clearTracks,
                                           const std::string& audioEvent) {
    PushAnimation(animation, track, clearTracks);
    PlayNextAnimation(audioEvent);
}

void SkeletonGraphicAnimator::PlayNextAnimation(const std::string& audioEvent) {
    m_current.reset();
    if (!m_animationStack.empty()) {
        Play(m_animationStack.back());
    }
    // The sound is posted even when the stack was empty and nothing plays.
    if (!audioEvent.empty()) {
        AudioWrapper::Instance().PostEvent(audioEvent);
    }
}

void SkeletonGraphicAnimator::Play(const StackedAnimation& entry) {
    // Works on a copy, so that pushing to or popping from the stack later cannot disturb what is
    // recorded as playing.
    StackedAnimation& current = m_current.emplace(entry);
    const Animation& animation = current.animation;
    RigPlayer& player = (animation.animatorOverride ? animation.animatorOverride : SkeletonGraphic())->Player();
    current.hasStarted = true;
    // An unknown name counts as ended at once: it is logged, and the tracks and pose stay as they
    // were.
    current.hasEnded = !player.HasAnimation(animation.name);
    if (current.hasEnded) {
        Debug::LogError("Unable to find animation " + animation.name);
        return;
    }
    // Has to come before SetAnimation, or it would wipe the animation just set.
    if (entry.clearTracks) {
        player.ClearTracks();
        player.SetToSetupPose();
    }
    player.SetAnimation(entry.track, animation.name, animation.loop);
    player.Apply();
}

void SkeletonGraphicAnimator::OnAnimationComplete() {
    if (m_current) {
        AnimationCompleteCallback();
    }
    // The callback may have played something else, or nothing.
    if (m_current && m_current->animation.loop) {
        // The loop keeps its place on the stack, so a one-shot clip pushed above it plays through
        // and then uncovers it again.
        TryPushLoopClip(m_current->animation);
    } else if (m_current && !m_animationStack.empty()) {
        m_animationStack.pop_back();
    }
    // Starts whatever is on top now, which is the same loop once more when no clip was drawn.
    PlayNextAnimation();
}

void SkeletonGraphicAnimator::TryPushLoopClip(const Animation& loop) {
    if (loop.loopClips.empty()) {
        return;
    }
    // The weights are relative and need not add up to 1; the loop's own weight is the chance of no
    // clip. With 3 for the loop and two clips of 1 each, the total is 5: a draw of 0.5 picks the
    // first clip, 1.5 the second, and 4 leaves 2 over, so nothing is pushed.
    float total = loop.loopProbability;
    for (const Animation& clip : loop.loopClips) {
        total += clip.loopProbability;
    }
    float draw = Random::Range(0.0f, total);
    for (const Animation& clip : loop.loopClips) {
        draw -= clip.loopProbability;
        if (draw <= 0) {
            PushAnimation(clip);
            return;
        }
    }
}

float SkeletonGraphicAnimator::GetCurrentTrackProgress(int track) const {
    const TrackEntryPtr entry = SkeletonGraphic()->Player().Current(track);
    // An empty track or an animation of no length gives 0 instead of a division by zero. Half a
    // second into a two-second animation gives 0.25.
    return entry && entry->Duration() > 0 ? entry->AnimationTime() / entry->Duration() : 0;
}

void SkeletonGraphicAnimator::AddTrackEntryEventHandler(const std::string& eventName, Delegate<> handler) {
    // The player reports all its events here, so the name is compared at each one. Name and
    // handler are captured by value, as they must outlast this call.
    SkeletonGraphic()->Player().Event.Add(this, [eventName, handler](TrackEntry&, const TimedEvent& event) {
        if (event.name == eventName) {
            handler();
        }
    });
}
