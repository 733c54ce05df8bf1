#pragma once

#include "engine/scene/Behaviour.h"

// Makes this a slow device: every frame it stalls the main thread, drawing and input included.
class ThreadSleeper : public Behaviour {
    DESCRIBED(ThreadSleeper, Behaviour)

public:
    // `variation` is a share of the sleep, from 0 to 1, by which each frame's sleep varies either way.
    void SetSleepTimeout(int sleepMs, float variation);
    // Blocks the calling thread.
    static void Sleep(int milliseconds);

    int SleepTimeMs() const { return sleepTimeMs; }
    float VariationPercentage() const { return variationPercentage; }
    // This frame's sleep, in milliseconds.
    int NextSleep() const;

private:
    void OnFrame() override;

    int sleepTimeMs = 200;
    float variationPercentage = 0;
};
