#pragma once

#include <limits>
#include <vector>
#include "core/util/runtime/SingletonSceneBehaviour.h"

// Samples frame times during a level, for its summary. Rates from single frames are capped at 60.
class FPSAnalytics : public SingletonSceneBehaviour<FPSAnalytics, SingletonScopeGame> {
    DESCRIBED(FPSAnalytics, SceneBehaviour)

public:
    void StartAnalyze();
    void PauseAnalyze() { m_isRunning = false; }
    void ResumeAnalyze();

    float AverageFps() const;
    float MedianFps() const;
    float MinFps() const;
    float MaxFps() const;
    // Over the slowest hundredth of the frames.
    float FirstAveragePercentile() const;

private:
    static constexpr size_t MAX_FRAMETIMES_RECORDED = 65536;

    void OnAwake() override { RegisterUpdate(); }
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override { OnAppPause(!focused); }

    std::vector<float> m_frameTimes;
    double m_lastUpdateTime = 0;
    float m_timeElapsed = 0;
    float m_lastFrameTime = 0;
    int m_framesRendered = 0;
    float m_minFrameTime = std::numeric_limits<float>::max();
    float m_maxFrameTime = -std::numeric_limits<float>::max();
    bool m_isRunning = false;
    bool m_wasRunning = false;
};
