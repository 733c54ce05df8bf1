/*
 * Shows a key in its variant's skin with a looping idle animation, and turns the two ways it can
 * end into events: OnDestroyed sends the one for a key, OnKilled the general one for a level
 * object.
 */
#include "level/objects/locks/KeyComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "engine/reflect/Describe.h"
#include "level/model/LevelObject.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/locks/Lock.h"

#include <utility>

DESCRIBE(KeyComponent) {
    FIELDS(m_animations, m_idleAnimation, m_flyAnimation, m_unlockAnimation, m_breakOutAnimation);
    INJECTS(m_audioComponent);
}

void KeyComponent::SetVariant(LockVariant variant) {
    m_animations->SetSkin(Lock::VariantToSkin(variant));
}

void KeyComponent::Initialize() {
    m_animations->PlayAnimation(m_idleAnimation, true);
}

void KeyComponent::OnDestroyed() {
    EventManager::Send(Event_OnKeyDestroyed(GetLevelObject()));
    PlayDestroyAudio();
}

void KeyComponent::OnKilled() {
    EventManager::Send(Event_LevelObjectDestroy(GetLevelObject()));
    PlayDestroyAudio();
}

// Once for each key, whichever asks first. The audio component plays its destroy sound by itself.
void KeyComponent::PlayDestroyAudio() {
    // The exchange sets the flag and returns its old value, so when OnDestroyed and OnKilled both
    // run, the second finds true and leaves the sound alone.
    if (std::exchange(m_hasPlayedDestroyedAudio, true)) return;
    m_audioComponent->OnActivation();
}
