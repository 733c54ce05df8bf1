/*
 * Holds one factor per TimeScaleType and, on each SetTimeScale, applies the product of them all to
 * the engine and publishes it. With Gameplay at 0.5 and Tutorial at 0.5 the scale is 0.25; Pause
 * makes it 0, and UnPause brings back 0.25 without having stored it.
 */
#include "core/util/runtime/TimeManager.h"

#include "engine/async/ReactiveValue.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"

#include <array>
#include <numeric>

namespace Lumo {
namespace {

struct Scales {
    // One entry per TimeScaleType, in its order. A new kind needs its own 1 here: an entry left
    // out would start at 0 and stop time.
    std::array<float, 4> customTimeScalesDict{1, 1, 1, 1};
    ReactiveValue<float> currentTimeScale{1};
};

PerRun<Scales> s_scales;

float& Factor(TimeManager::TimeScaleType kind) {
    return s_scales->customTimeScalesDict.at(static_cast<size_t>(kind));
}

void SetTimeScaleInternal(float scale) {
    // The engine comes first, so that observers of the new value already find it in force.
    Time::SetScale(scale);
    s_scales->currentTimeScale.SetValue(scale);
}

} // namespace

float TimeManager::DeltaTime() {
    return Time::Delta();
}

float TimeManager::TimeScale() {
    // The 1.f makes the running product a float; an int 1 would cut 0.5 down to 0.
    return std::accumulate(s_scales->customTimeScalesDict.begin(), s_scales->customTimeScalesDict.end(), 1.f,
                           std::multiplies());
}

Observable<float> TimeManager::TimeScaleObservable() {
    return s_scales->currentTimeScale;
}

bool TimeManager::IsPaused() {
    // Looks at one factor only, so a Gameplay scale of 0 stops time without counting as paused.
    return Factor(TimeScaleType::Pause) == 0;
}

void TimeManager::Pause() {
    if (!IsPaused()) {
        SetTimeScale(TimeScaleType::Pause, 0);
    }
}

void TimeManager::UnPause() {
    SetTimeScale(TimeScaleType::Pause, 1);
}

float TimeManager::GetTimeScale(TimeScaleType kind) {
    return Factor(kind);
}

void TimeManager::SetTimeScale(TimeScaleType kind, float value) {
    Factor(kind) = value;
    SetTimeScaleInternal(TimeScale());
}

} // namespace Lumo
