#pragma once

#include <vector>

#include "engine/reflect/Enum.h"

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

// What a frame-rate counter shows. The key d steps it on, from the graph back to hidden.
enum class FPSShowState { Hide, FPS, FPSExtended };
ENUM_NAMES(FPSShowState, Hide, FPS, FPSExtended)

inline FPSShowState NextShowState(FPSShowState state) {
    switch (state) {
        case FPSShowState::Hide: return FPSShowState::FPS;
        case FPSShowState::FPS: return FPSShowState::FPSExtended;
        case FPSShowState::FPSExtended: break;
    }
    return FPSShowState::Hide;
}
