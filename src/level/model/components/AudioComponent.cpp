#include "level/model/components/AudioComponent.h"

#include "engine/reflect/Describe.h"
#include "level/presentation/audio/AudioWrapper.h"

DESCRIBE(AudioComponent) {
    FIELD(m_destroySoundTrigger).Sound();
    FIELD(m_spawnSoundTrigger).Sound();
    FIELD(m_collisionSoundTrigger).Sound();
    FIELD(IdleSoundTrigger).Sound();
    FIELD(m_hitSoundTrigger).Sound();
    FIELD(m_activationSoundTrigger).Sound();
    FIELD(m_customSoundTrigger).Sound();
    METHODS(OnHit, OnActivation, OnCustomTrigger);
}

void AudioComponent::StopSound(const std::string& eventName) {
    if (!eventName.empty()) AudioWrapper::Instance().StopPlayingEvent(eventName, GetSceneObject());
}

void AudioComponent::PlayBasicSoundEvent(const std::string& trigger) {
    if (trigger.empty()) return;
    AudioWrapper::Instance().PostEvent(trigger, GetSceneObject());
    StopSound(IdleSoundTrigger);
    StopSound(m_collisionSoundTrigger);
}

void AudioComponent::OnHit() {
    PlayBasicSoundEvent(m_hitSoundTrigger);
}

void AudioComponent::OnActivation() {
    PlayBasicSoundEvent(m_activationSoundTrigger);
}

void AudioComponent::OnCustomTrigger() {
    PlayBasicSoundEvent(m_customSoundTrigger);
}
