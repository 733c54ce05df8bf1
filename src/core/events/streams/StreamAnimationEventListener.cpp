/*
 * Adds a marker to both ends of every clip the player names, then listens to the player's single
 * event signal and sorts what arrives into three streams by event name. Events with other names
 * are dropped. The player must be set before OnStart runs, as it is used unchecked.
 */
#include "core/events/streams/StreamAnimationEventListener.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"

namespace {

constexpr const char* StartEventName = "OnAnimationStartInternal";
constexpr const char* AuthoredEventName = "OnAnimationEventInternal";
constexpr const char* EndEventName = "OnAnimationEndInternal";

} // namespace

DESCRIBE(StreamAnimationEventListener) {
    FIELDS(m_animation);
    METHODS(OnAnimationEventInternal);
}

void StreamAnimationEventListener::OnStart() {
    for (const std::string& clip : m_animation->ClipNames()) {
        m_animation->AddEvent(clip, {.time = 0, .name = StartEventName});
        // The marker sits at the clip's full length, so a clip of length 1.5 gets it at 1.5.
        m_animation->AddEvent(clip, {.time = m_animation->Length(clip), .name = EndEventName});
    }
    m_animation->Event.Add(this, &StreamAnimationEventListener::OnClipEvent);
}

void StreamAnimationEventListener::OnDestroy() {
    SceneBehaviour::OnDestroy();
    m_onAnimationStartSubject.Complete();
    m_onAnimationEventSubject.Complete();
    m_onAnimationEndSubject.Complete();
}

void StreamAnimationEventListener::OnClipEvent(const TimedEvent& event) {
    if (event.name == StartEventName) {
        m_onAnimationStartSubject.Emit(event);
    } else if (event.name == AuthoredEventName) {
        m_onAnimationEventSubject.Emit(event);
    } else if (event.name == EndEventName) {
        m_onAnimationEndSubject.Emit(event);
    }
}
