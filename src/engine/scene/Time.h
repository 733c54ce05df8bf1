#pragma once

#include <cstdint>

// The run's clocks, in seconds. Game time follows the time scale; unscaled and real time do not. Inside a fixed
// step, Delta() and Now() are those of the step.
class Time {
public:
    static float Delta();
    static float UnscaledDelta();
    // Since the run began, as of the start of this frame.
    static double Now();
    static double UnscaledNow();
    // Since the run began, time in the background included. On a virtual clock it only moves between frames.
    static double RealNow();
    // The device's calendar clock, in milliseconds since 1970 (UTC).
    static std::int64_t UtcMilliseconds();
    // 1 during the first frame.
    static int FrameCount();

    // At 0, frames go on with a Delta() of 0 and no fixed steps. A change shows from the next frame.
    static float Scale();
    static void SetScale(float scale);

    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    static double FixedNow();
    static bool InFixedStep();
    // How far game time has run past the last fixed step, from 0 to 1.
    static float FixedStepFraction();

    // Lets real and calendar time pass without any frame, as when the app is in the background.
    static void Skip(double seconds);
    // Holds up the calling thread for that long. On a virtual clock nothing waits, and the time passes on the clock
    // instead, as it would have for a thread that was held up.
    static void Block(double seconds);

private:
    friend class Engine;

    static void BeginRun(bool virtualClock, std::int64_t startUtcMilliseconds);
    static void BeginFrame(double realSeconds);
    static bool BeginFixedStep();
};
