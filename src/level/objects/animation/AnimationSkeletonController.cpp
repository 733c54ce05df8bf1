/*
 * Wraps the rig player of the RigRenderer on the same object, which must exist, since Player
 * dereferences it unchecked. Playback calls go straight to that player, and its callbacks come
 * back as delegates or streams. OnStart connects the player's events to the two subjects, so what
 * fires before it is not reported.
 */
#include "level/objects/animation/AnimationSkeletonController.h"

#include "core/util/logging/Debug.h"
#include "engine/animation/keys/Schedule.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/animation/rig/TrackEntry.h"
#include "engine/reflect/Describe.h"

DESCRIBE(AnimationSkeletonController) {
    METHODS(SetSkin);
}

Ref<RigRenderer> AnimationSkeletonController::Skeleton() const {
    return GetComponent<RigRenderer>();
}

RigPlayer& AnimationSkeletonController::Player() const {
    return Skeleton()->Player();
}

void AnimationSkeletonController::OnStart() {
    Player().Event.Add(this, [this](TrackEntry&, const TimedEvent& event) { m_skeletonEventSubject.Emit(event.name); });
    Player().Started.Add(this, [this](TrackEntry& entry) { m_skeletonStartEventSubject.Emit(entry.Name()); });
}

void AnimationSkeletonController::OnDestroy() {
    // Subscribers to the rig's events see their stream end with this object.
    m_skeletonEventSubject.Complete();
}

void AnimationSkeletonController::PlayAnimation(const std::string& animationName, bool loop, Delegate<> onComplete) {
    if (animationName.empty()) {
        Debug::LogError("Attempt to set empty animation to " + Name());
        return;
    }
    RigPlayer& player = Player();
    // Overlays on other tracks go too, so they have to be added again after this call.
    player.ClearTracks();
    player.SetAnimation(0, animationName, loop)->Completed.Add(this, [onComplete] { onComplete(); });
    // Applies the first pose without moving time on, so the former pose does not linger until the
    // next update.
    player.Update(0);
}

Observable<> AnimationSkeletonController::PlayAnimationAsObservable(const std::string& animationName) {
    // The replay buffer of one keeps the tick for late subscribers, and the shared pointer in the
    // callback keeps the subject alive after this method returns.
    const auto done = std::make_shared<ReplaySubject<Unit>>(1);
    PlayAnimation(animationName, false, {this, [done] { done->CompleteWith({}); }});
    return *done;
}

void AnimationSkeletonController::AddAnimation(const std::string& animationName, bool loop, float delay, int track) {
    Player().AddAnimation(track, animationName, loop, delay);
}

void AnimationSkeletonController::EndAnimation(Delegate<> onComplete, float mixDuration, int track) {
    // The callback waits for the empty entry to be disposed of, where PlayAnimation waits for
    // completion.
    Player().AddEmptyAnimation(track, mixDuration)->Disposed.Add(this, [onComplete] { onComplete(); });
}

std::string AnimationSkeletonController::MainTrackAnimationName() const {
    const TrackEntryPtr entry = Player().Current();
    return entry ? entry->Name() : std::string();
}

void AnimationSkeletonController::UpdateAnimation(float time) {
    Player().Update(time);
}

void AnimationSkeletonController::SetTimeScale(float timescale) {
    Player().SetTimeScale(timescale);
}

void AnimationSkeletonController::SetSkin(const std::string& newSkin) {
    Player().SetSkin(newSkin);
}

void AnimationSkeletonController::SetSortingLayer(const std::string& layer, int order) {
    Skeleton()->SetSortingLayer(layer);
    Skeleton()->SetSortingOrder(order);
}

// Visibility is the renderer's enabled flag; the scene object itself stays active.
bool AnimationSkeletonController::Visible() const {
    return Skeleton()->IsEnabled();
}

void AnimationSkeletonController::SetVisible(bool visible) {
    Skeleton()->SetEnabled(visible);
}
