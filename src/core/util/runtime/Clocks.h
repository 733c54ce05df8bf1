#pragma once

#include "core/util/runtime/SingletonSceneBehaviour.h"

#include <deque>
#include <string>

namespace Managers {

// Holds the named clocks that routines run on, and advances them with game time before any other script's update.
class TimeManager : public SingletonSceneBehaviour<TimeManager, SingletonScopeGame> {
    DESCRIBED(TimeManager, SceneBehaviour)

public:
    // At start-up, before the first scene: a run starts without an instance.
    static void RunOnStart() { ResetStaticValues(); }

    // Runs at its own scale times those of its ancestors, and stands still while it or any of them is paused.
    class Clock : public Object {
    public:
        Clock(std::string name, Clock* parent) : m_name(std::move(name)), m_parent(parent) {}

        const std::string& Name() const { return m_name; }
        Ref<Clock> Parent() const { return m_parent; }
        // This frame's step and the sum of all steps, in seconds.
        float Dt() const { return m_dt; }
        float Time() const { return m_time; }
        float TimeScale() const { return m_timeScale; }
        void SetTimeScale(float scale) { m_timeScale = scale; }
        // Its own flag only.
        bool IsPaused() const { return m_isPaused; }
        void SetIsPaused(bool paused) { m_isPaused = paused; }

        float GetCumulativeTimeScale(bool& isPaused) const;
        void Update(float dt);

    private:
        std::string m_name;
        Ref<Clock> m_parent;
        float m_dt = 0;
        float m_time = 0;
        float m_timeScale = 1;
        bool m_isPaused = false;
    };

    Ref<Clock> DefaultClock() const { return m_defaultClock; }
    const std::deque<Clock>& Clocks() const { return m_clocks; }
    Ref<Clock> NewClock(std::string name, Clock* parent = nullptr);
    void PrintState() const;

private:
    void OnAwake() override;
    void OnUpdate() override;

    std::deque<Clock> m_clocks;
    Ref<Clock> m_defaultClock;
};

} // namespace Managers
