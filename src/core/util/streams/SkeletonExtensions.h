#pragma once

#include "engine/animation/rig/RigTracks.h"
#include "engine/async/Observable.h"

// What a rig's animations report, as streams. The entries that they carry are good for the call only.
namespace SkeletonExtensions {

// At the end of the entry's animation, and of each loop.
Observable<TrackEntry*> CompleteAsObservable(const TrackEntryPtr& trackEntry);
Observable<std::pair<TrackEntry*, TimedEvent>> EventAsObservable(const Ref<RigTracks>& animationState);
// Starts the animation on track 0 now, not at the subscription, and ticks when it has played once.
Observable<> PlayAnimationAsObservable(const Ref<RigTracks>& animationState, std::string_view animation);

} // namespace SkeletonExtensions
