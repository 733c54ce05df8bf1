#pragma once

#include "engine/async/Observable.h"
#include "engine/reflect/Enum.h"

namespace Lumo {

// Sets the engine's time scale to the product of named factors, so that features can slow, speed up or pause the game
// without undoing each other. Nothing resets a factor but its users.
class TimeManager {
public:
    enum class TimeScaleType { Pause, Gameplay, Tutorial, TestRunner };
    friend ENUM_NAMES(TimeScaleType, Pause, Gameplay, Tutorial, TestRunner)

        static float DeltaTime();
    static float TimeScale();
    // The scale last applied, then each change.
    static Observable<float> TimeScaleObservable();

    static bool IsPaused();
    static void Pause();
    static void UnPause();

    static float GetTimeScale(TimeScaleType kind);
    static void SetTimeScale(TimeScaleType kind, float value);
    static void SetTimeScale(float value) { SetTimeScale(TimeScaleType::Gameplay, value); }
};

} // namespace Lumo
