/*
 * Posts the chosen event on enabling, with or without its own object as emitter, and stays silent
 * without an event name.
 */
#include "level/presentation/audio/AudioTrigger.h"

#include "engine/reflect/Describe.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(AudioTrigger) {
    FIELD(m_audioEvent).Sound();
    FIELDS(m_trigger, m_fromOwnObject);
}

void AudioTrigger::OnEnable() {
    if (m_trigger != Trigger::OnEnable || m_audioEvent.empty()) return;
    AudioWrapper::Instance().PostEvent(m_audioEvent, m_fromOwnObject ? GetSceneObject() : nullptr);
}
