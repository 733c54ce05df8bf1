/*
 * Each destroyed block adds one to the count and restarts the time window; Tick puts the count
 * back to zero once the window has run out. With a duration of 1, blocks at 10.0 and 10.4 give 1
 * and 2, and the reset comes after 11.4.
 */
#include "level/presentation/audio/AudioPitchManager.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(AudioPitchManager) {
    INJECTS(m_gameParameters);
}

void AudioPitchManager::OnContextStart() {
    EventManager::Connect<Event_OnLevelObjectDestroyed>(
        m_subscriptions, std::bind_front(&AudioPitchManager::OnLevelObjectDestroyed, this));
}

void AudioPitchManager::OnLevelObjectDestroyed(const Event_OnLevelObjectDestroyed& destroyed) {
    // Other kinds of object neither raise the count nor prolong the window.
    if (!destroyed.LevelObject || !destroyed.LevelObject->HasLevelComponent<BlockComponent>()) return;
    m_startDestroyTime = Time::Now();
    SetCount(m_pitchFactorDestroyed + 1);
}

void AudioPitchManager::Tick() {
    if (Time::Now() > m_startDestroyTime + m_gameParameters->Data().DestroyPitchDuration) SetCount(0);
}

void AudioPitchManager::SetCount(int count) {
    m_pitchFactorDestroyed = count;
    AudioWrapper::Instance().SetParameter("pitch_destruction", static_cast<float>(count));
}
