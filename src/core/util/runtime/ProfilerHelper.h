#pragma once

#include <optional>
#include <string>

// A named stopwatch on real time.
class ProfilerHelper {
public:
    explicit ProfilerHelper(std::string block) : m_block(std::move(block)) {}

    // Starts again from zero.
    void Start();
    void Stop();
    // "1m 1.500s", "2.050s" or "42ms".
    std::string FormattedTime() const;

private:
    double ElapsedSeconds() const;

    std::string m_block;
    std::optional<double> m_runningSince;
    double m_stoppedAfter = 0;
};
