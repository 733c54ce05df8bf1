#pragma once

#include "core/util/routines/ClockRoutine.h"
#include "core/util/runtime/SingletonSceneBehaviour.h"
#include "engine/base/Signal.h"

// Owns the running clock routines, and updates each once a frame, those started during the pass included.
class RoutineRunner : public SingletonSceneBehaviour<RoutineRunner, SingletonScopeGame> {
    DESCRIBED(RoutineRunner, SceneBehaviour)

public:
    // At start-up, before the first scene: a run starts without an instance.
    static void RunOnStart() { ResetStaticValues(); }

    // The body runs up to its first yield inside the call.
    void Run(const ClockRoutinePtr& routine);
    // These tell whether there was such a routine. A stopped routine is not reported as finished.
    bool Stop(ClockRoutinePtr routine);
    bool Stop(const Ref<SceneObject>& host, const std::string& id);
    // With an empty id, all of the host's; the latest first.
    void StopAll(const Ref<SceneObject>& host, const std::string& id);

    // The routine whose step is running, if any.
    const ClockRoutinePtr& Current() const { return m_currentRoutine; }
    const std::vector<ClockRoutinePtr>& RunningRoutines() const { return m_routines; }

    void PrintState() const;
    void PrintStack() const;
    static std::string GetStack(const ClockRoutine& routine);

    Signal<const ClockRoutinePtr&> RoutineStarted;
    Signal<const ClockRoutinePtr&> RoutineFinished;
    Signal<const ClockRoutinePtr&> RoutineStopped;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void UpdateRoutine(ClockRoutinePtr routine);
    bool Remove(const ClockRoutinePtr& routine);

    std::vector<ClockRoutinePtr> m_routines;
    ClockRoutinePtr m_currentRoutine;
    // The next position of the pass, which removals keep on its routine.
    std::size_t m_next = 0;
};
