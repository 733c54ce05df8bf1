#pragma once

#include <vector>

// What the frame-rate counters measure: a ring of the last frame durations, in seconds, read on real time.
struct FrameStats {
    static constexpr int CACHED_FRAMETIME_COUNT = 1000;
    // The frames that the statistics and the graph look at.
    static constexpr int SHOWED_FRAMES_COUNT = 200;
    static constexpr float TARGET_FRAME_RATE = 60.0f;

    // Every slot at full rate, measuring from now.
    static FrameStats Create();

    // Stores the frame that ends now, and works out the statistics.
    void UpdateFrame();
    // The statistics from the slot last written, walking backwards.
    void CalculateAvgFps();
    // The slot so many frames before `currentFrame`, wrapping round the ring.
    int SlotBefore(int frames) const;

    std::vector<float> frameTimeCache;
    float frameStarted = 0;
    int currentFrame = 0;
    // Over the last 10 frames.
    float avgFps = 0;
    // The longest of the last 200.
    float highestFrameTime = 0;
    // The duration of a frame at full rate.
    float targetFrameTime = 1 / TARGET_FRAME_RATE;
};
