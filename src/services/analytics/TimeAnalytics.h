#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

// Counts the real seconds of play, leaving out time in the background.
class TimeAnalytics : public Behaviour {
    DESCRIBED(TimeAnalytics, Behaviour)

public:
    double TimeElapsedInSeconds() const { return m_timeElapsed; }
    void PauseAnalyze() { m_isRunning = false; }
    void ResumeAnalyze();

    // About once a second, with the seconds since the last.
    Signal<double> OneSecondTick;

private:
    void OnStart() override { ResumeAnalyze(); }
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override { OnAppPause(!focused); }

    double m_lastFrameTime = 0;
    double m_lastUpdateTime = 0;
    double m_lastTimeSecondTickWasSent = 0;
    double m_timeElapsed = 0;
    bool m_isRunning = false;
    bool m_wasRunning = false;
};
