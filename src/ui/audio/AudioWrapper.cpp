#include "ui/audio/AudioWrapper.h"

#include <string_view>

#include "engine/base/PerRun.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/Time.h"
#include "ui/audio/EngineAudioWrapper.h"

namespace {

PerRun<Ref<IAudioWrapper>> s_instance;
PerRun<EngineAudioWrapper> s_neverWoken;

} // namespace

IAudioWrapper& AudioWrapper::Instance() {
    IAudioWrapper* instance = s_instance->Get();
    return instance ? *instance : *s_neverWoken;
}

void AudioWrapper::SetInstance(Ref<IAudioWrapper> wrapper) {
    *s_instance = std::move(wrapper);
}

float AudioWrapper::GetTimeInSeconds() {
    return static_cast<float>(Time::UnscaledNow());
}

bool AudioWrapper::ToggleStoredMute(const char* key) {
    // A stored 0 means audible, so it flips to 1 and the sound is muted.
    const bool muted = KeyValueStore::GetInt(key) == 0;
    KeyValueStore::SetInt(key, muted ? 1 : 0);
    KeyValueStore::Save();
    // Compares the text, not the pointer. Any other key is treated as the one for effects.
    if (std::string_view(key) == MUTE_MUSIC_KEY) {
        Instance().MuteMusic(muted);
    } else {
        Instance().MuteSFX(muted);
    }
    return muted;
}
