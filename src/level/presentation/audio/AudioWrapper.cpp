/*
 * Keeps the one audio implementation that callers reach through Instance. While SetInstance has
 * supplied none, a default-built EngineAudioWrapper stands in, so callers need no null check.
 */
#include "level/presentation/audio/AudioWrapper.h"

#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"
#include "level/presentation/audio/EngineAudioWrapper.h"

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
