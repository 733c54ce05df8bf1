/*
 * Adapts the callbacks of rig animations to streams, adding a listener for each subscriber that is
 * tied to that subscriber's lifetime. Playing an animation combines a call that starts it with the
 * stream of its completions.
 */
#include "core/util/streams/SkeletonExtensions.h"

#include "engine/async/Streams.h"

namespace SkeletonExtensions {

Observable<TrackEntry*> CompleteAsObservable(const TrackEntryPtr& trackEntry) {
    return Streams::Create<TrackEntry*>([trackEntry](const Observer<TrackEntry*>& out) {
        trackEntry->Completed.Add(out.AsOwner(), [out](TrackEntry& entry) { out.Emit(&entry); });
    });
}

Observable<std::pair<TrackEntry*, TimedEvent>> EventAsObservable(const Ref<RigTracks>& animationState) {
    using Report = std::pair<TrackEntry*, TimedEvent>;
    return Streams::Create<Report>([animationState](const Observer<Report>& out) {
        animationState->Event.Add(out.AsOwner(), [out](TrackEntry& entry, const TimedEvent& event) {
            out.Emit({&entry, event});
        });
    });
}

Observable<> PlayAnimationAsObservable(const Ref<RigTracks>& animationState, std::string_view animation) {
    // The animation is set while this expression is built, but the listener is added only on
    // subscription. `First` then ends the stream after one completion.
    return CompleteAsObservable(animationState->SetAnimation(0, animation, false)).First().AsUnit();
}

} // namespace SkeletonExtensions
