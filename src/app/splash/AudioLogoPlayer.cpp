/*
 * Posts the logo's sound when its scene starts, if no mute key is set, and then removes its own
 * object.
 */
#include "app/splash/AudioLogoPlayer.h"

#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(AudioLogoPlayer) {
    FIELD(m_sound).Sound();
}

bool AudioLogoPlayer::CheckForMute() {
    // A single key at 1 or more silences the logo.
    return std::ranges::all_of(
        std::array{MusicMuteKey, SFXMuteKey, AudioWrapper::MUTE_MUSIC_KEY, AudioWrapper::MUTE_SFX_KEY},
        [](const char* key) { return KeyValueStore::GetInt(key) < 1; });
}

// Without an emitter the sound outlasts this object, and the scene.
void AudioLogoPlayer::OnStart() {
    if (CheckForMute()) AudioWrapper::Instance().PostEvent(m_sound);
    Destroy(GetSceneObject());
}
