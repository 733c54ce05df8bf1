/*
 * Records how long each frame took while running, and works out rates from the record when asked.
 * StartAnalyze empties the record, while pausing and resuming keep it. ResumeAnalyze restarts the
 * clock, so that the time spent paused isn't taken for one long frame.
 */
#include "services/analytics/FPSAnalytics.h"

#include <numeric>
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(FPSAnalytics) {}

namespace {

constexpr float ShortestTime = 1.0f / 60;

float RateOf(float frames, float seconds) {
    // The floor prevents a division by zero and caps single frames: 0.05 seconds gives 20, 0.01
    // gives 60.
    return frames / std::max(seconds, ShortestTime);
}

} // namespace

void FPSAnalytics::StartAnalyze() {
    m_framesRendered = 0;
    m_timeElapsed = m_lastFrameTime = 0;
    m_minFrameTime = std::numeric_limits<float>::max();
    m_maxFrameTime = -std::numeric_limits<float>::max();
    m_frameTimes.clear();
    // Reserved up front, so that growing the vector doesn't disturb the frames being measured.
    m_frameTimes.reserve(MAX_FRAMETIMES_RECORDED);
    ResumeAnalyze();
}

void FPSAnalytics::ResumeAnalyze() {
    m_lastUpdateTime = Time::RealNow();
    m_isRunning = true;
}

float FPSAnalytics::AverageFps() const {
    return RateOf(static_cast<float>(m_framesRendered), m_timeElapsed);
}

float FPSAnalytics::MedianFps() const {
    std::vector<float> sorted = m_frameTimes;
    std::ranges::sort(sorted);
    return RateOf(1, sorted.empty() ? 0 : sorted[sorted.size() / 2]);
}

float FPSAnalytics::MinFps() const {
    return RateOf(1, m_maxFrameTime);
}

float FPSAnalytics::MaxFps() const {
    return RateOf(1, m_minFrameTime);
}

float FPSAnalytics::FirstAveragePercentile() const {
    // Of 1000 frames the 10 slowest count. With 40 the number rounds to 0, and the result is the
    // cap of 60.
    const int count = std::min(Math::RoundToInt(m_framesRendered / 100.0f), static_cast<int>(m_frameTimes.size()));
    std::vector<float> slowestFirst = m_frameTimes;
    std::ranges::sort(slowestFirst, std::greater());
    return RateOf(1,
                  count == 0 ? 0 : std::accumulate(slowestFirst.begin(), slowestFirst.begin() + count, 0.0f) / count);
}

void FPSAnalytics::OnUpdate() {
    // Once the record is full, the totals stop too, so all rates cover the same frames.
    if (!m_isRunning || m_frameTimes.size() >= MAX_FRAMETIMES_RECORDED) return;
    m_lastFrameTime = static_cast<float>(Time::RealNow() - m_lastUpdateTime);
    m_frameTimes.push_back(m_lastFrameTime);
    m_timeElapsed += m_lastFrameTime;
    m_minFrameTime = std::min(m_minFrameTime, m_lastFrameTime);
    m_maxFrameTime = std::max(m_maxFrameTime, m_lastFrameTime);
    m_lastUpdateTime = Time::RealNow();
    ++m_framesRendered;
}

void FPSAnalytics::OnAppPause(bool paused) {
    if (paused && m_isRunning) {
        m_wasRunning = true;
        PauseAnalyze();
    } else if (!paused && m_wasRunning) {
        ResumeAnalyze();
    }
}
