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

    // Real time since start-up when it was started, while it runs; what it showed when it was stopped.
    struct Stopwatch {
        std::optional<double> runningSince;
        double stoppedAfter = 0;
    };

    Stopwatch m_stopwatch;
    std::string m_block;
};
