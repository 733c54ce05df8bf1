/*
 * Times frames on the real clock and derives the frame rate from a ring of their durations. Create
 * must run first, since it gives the ring its slots; UpdateFrame then writes one slot and
 * refreshes the figures.
 */
#include "tools/cheats/FrameStats.h"

#include <limits>

#include "engine/scene/Time.h"

FrameStats FrameStats::Create() {
    FrameStats stats;
    stats.frameTimeCache.assign(CACHED_FRAMETIME_COUNT, 1 / TARGET_FRAME_RATE);
    stats.frameStarted = float(Time::RealNow());
    return stats;
}

void FrameStats::UpdateFrame() {
    const float now = float(Time::RealNow());
    frameTimeCache[currentFrame] = now - frameStarted;
    frameStarted = float(Time::RealNow());
    CalculateAvgFps();
    // Moves on only now, because the statistics start from the slot just written.
    currentFrame = (currentFrame + 1) % int(frameTimeCache.size());
}

int FrameStats::SlotBefore(int frames) const {
    const int count = int(frameTimeCache.size());
    // From slot 3, five back is -2, which the added count turns into slot 998 of 1000.
    return ((currentFrame - frames) % count + count) % count;
}

void FrameStats::CalculateAvgFps() {
    constexpr int AveragedFrames = 10;
    float sum = 0;
    highestFrameTime = std::numeric_limits<float>::lowest();
    for (int frame = 0; frame < SHOWED_FRAMES_COUNT; ++frame) {
        const float duration = frameTimeCache[SlotBefore(frame)];
        if (frame < AveragedFrames) sum += duration;
        if (duration > highestFrameTime) highestFrameTime = duration;
    }
    avgFps = 1 / (sum / AveragedFrames);
}
