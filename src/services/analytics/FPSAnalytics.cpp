#include "services/analytics/FPSAnalytics.h"

#include <numeric>
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(FPSAnalytics) {}

namespace {

constexpr float ShortestTime = 1.0f / 60;

float RateOf(float frames, float seconds) {
    return frames / std::max(seconds, ShortestTime);
}

} // namespace

void FPSAnalytics::StartAnalyze() {
    m_frameTimes.clear();
    m_frameTimes.reserve(MAX_FRAMETIMES_RECORDED);
    ResumeAnalyze();
}

void FPSAnalytics::ResumeAnalyze() {
    m_lastUpdateTime = Time::RealNow();
    m_isRunning = true;
}

float FPSAnalytics::AverageFps() const {
    return RateOf(m_frameTimes.size(), std::accumulate(m_frameTimes.begin(), m_frameTimes.end(), 0.0f));
}

float FPSAnalytics::MedianFps() const {
    std::vector<float> sorted = m_frameTimes;
    std::ranges::sort(sorted);
    return RateOf(1, sorted.empty() ? 0 : sorted[sorted.size() / 2]);
}

float FPSAnalytics::MinFps() const {
    return RateOf(1, m_frameTimes.empty() ? 0 : std::ranges::max(m_frameTimes));
}

float FPSAnalytics::MaxFps() const {
    return RateOf(1, m_frameTimes.empty() ? std::numeric_limits<float>::max() : std::ranges::min(m_frameTimes));
}

float FPSAnalytics::FirstAveragePercentile() const {
    const int count = Math::RoundToInt(m_frameTimes.size() / 100.0f);
    std::vector<float> slowestFirst = m_frameTimes;
    std::ranges::sort(slowestFirst, std::greater());
    return RateOf(1,
                  count == 0 ? 0 : std::accumulate(slowestFirst.begin(), slowestFirst.begin() + count, 0.0f) / count);
}

void FPSAnalytics::OnUpdate() {
    if (!m_isRunning || m_frameTimes.size() >= MAX_FRAMETIMES_RECORDED) return;
    const double now = Time::RealNow();
    m_frameTimes.push_back(static_cast<float>(now - std::exchange(m_lastUpdateTime, now)));
}

void FPSAnalytics::OnAppPause(bool paused) {
    if (paused && m_isRunning) {
        m_wasRunning = true;
        PauseAnalyze();
    } else if (!paused && m_wasRunning) {
        ResumeAnalyze();
    }
}
