#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/animation/keys/Schedule.h"
#include "engine/async/Subject.h"

class ClipPlayer;

// Gives the start and the end of a clip player's clips, and their events named "OnAnimationEventInternal", as streams.
// They run from this script's start, and complete when it is destroyed.
class StreamAnimationEventListener : public SceneBehaviour {
    DESCRIBED(StreamAnimationEventListener, SceneBehaviour)

public:
    Observable<TimedEvent> OnAnimationStart() const { return m_onAnimationStartSubject; }
    Observable<TimedEvent> OnAnimationEvent() const { return m_onAnimationEventSubject; }
    Observable<TimedEvent> OnAnimationEnd() const { return m_onAnimationEndSubject; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnClipEvent(const TimedEvent& event);
    // A clip may only name a method that exists, but the whole event arrives through the player's signal.
    void OnAnimationEventInternal() {}

    Ref<ClipPlayer> m_animation;
    Subject<TimedEvent> m_onAnimationStartSubject;
    Subject<TimedEvent> m_onAnimationEventSubject;
    Subject<TimedEvent> m_onAnimationEndSubject;
};
