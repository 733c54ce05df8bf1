/*
 * Adds up the real time between frames while it runs; resuming sets both time marks to now, so the
 * time spent paused is left out.
 */
#include "services/analytics/TimeAnalytics.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

DESCRIBE(TimeAnalytics) {}

void TimeAnalytics::ResumeAnalyze() {
    m_lastUpdateTime = m_lastTimeSecondTickWasSent = Time::RealNow();
    m_isRunning = true;
}

void TimeAnalytics::OnFrame() {
    if (!m_isRunning) return;

    m_lastFrameTime = Time::RealNow() - m_lastUpdateTime;
    m_timeElapsed += m_lastFrameTime;
    const double now = m_lastUpdateTime = Time::RealNow();
    if (now - m_lastTimeSecondTickWasSent >= 1) OneSecondTick(now - std::exchange(m_lastTimeSecondTickWasSent, now));
}

void TimeAnalytics::OnAppPause(bool paused) {
    if (paused) {
        // Pause and loss of focus can both arrive; the or keeps the first one's answer when the
        // second finds the count already stopped.
        m_wasRunning |= std::exchange(m_isRunning, false);
    } else if (m_wasRunning) {
        ResumeAnalyze();
    }
}
