/*
 * Keeps either a start time or a final reading, and ElapsedSeconds picks between them, so
 * FormattedTime works both during and after a measurement.
 */
#include "core/util/runtime/ProfilerHelper.h"

#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Time.h"

void ProfilerHelper::Start() {
    m_stopwatch.runningSince = Time::RealNow();
}

void ProfilerHelper::Stop() {
    // Read before the reset, since ElapsedSeconds needs runningSince. A second Stop keeps the
    // first reading.
    m_stopwatch.stoppedAfter = ElapsedSeconds();
    m_stopwatch.runningSince.reset();
}

std::string ProfilerHelper::FormattedTime() const {
    const TimeSpan elapsed = TimeSpan::FromSeconds(ElapsedSeconds());
    if (elapsed.TotalMinutes() >= 1) {
        return Format("{0}m {1}.{2:D3}s", elapsed.Minutes(), elapsed.Seconds(), elapsed.Milliseconds());
    }
    if (elapsed.TotalSeconds() >= 1) {
        // Three digits keep the fraction right: 2.05 s gives "2.050s", not "2.50s".
        return Format("{0}.{1:D3}s", elapsed.Seconds(), elapsed.Milliseconds());
    }
    return Format("{0}ms", elapsed.Milliseconds());
}

double ProfilerHelper::ElapsedSeconds() const {
    return m_stopwatch.runningSince ? Time::RealNow() - *m_stopwatch.runningSince : m_stopwatch.stoppedAfter;
}
