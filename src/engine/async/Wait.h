#pragma once

#include "engine/async/Subscription.h"

#include <functional>

class TimeSpan;

// A moment to wait for, counted from when the waiting begins. The same value serves `co_await`, timers and the
// timed stream operators. A wait for time or frames always lasts into the next frame, however short it is.
struct [[nodiscard]] Wait {
    enum class Kind { Seconds, RealSeconds, Frames, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 1;
    std::function<bool()> condition;

    // Calls back once, from the frame loop. It has no owner: game code uses `After`.
    Subscription Schedule(std::function<void()> callback) const;
};

// Game time: stands still at time scale 0.
Wait Seconds(double seconds);
Wait Seconds(TimeSpan span);
// Real time: goes on at any time scale, and while the app is in the background.
Wait RealSeconds(double seconds);
Wait RealSeconds(TimeSpan span);
Wait Frames(int count);
Wait NextFrame();
// After the next physics step and its contact callbacks.
Wait FixedStep();
// After this frame is drawn, before its destruction.
Wait EndOfFrame();
// Tested once a frame. A task does not stop at a condition that already holds.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

// Calls back once when the wait is over, never inside this call.
Subscription After(const Owner& owner, const Wait& wait, std::function<void()> callback);
// Calls back each time the wait is over.
Subscription Every(const Owner& owner, const Wait& wait, std::function<void()> callback);
