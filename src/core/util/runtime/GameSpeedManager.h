#pragma once

#include "engine/async/Task.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/DataAsset.h"

class AnimationCurveVariable;
class Curve;

// Pauses and resumes the game smoothly, for controls to be wired to. Its curves give the time scale over the real
// seconds of a transition. It writes the engine's scale directly, over whatever Lumo::TimeManager last set.
class GameSpeedManager : public DataAsset {
    DESCRIBED(GameSpeedManager, DataAsset)

public:
    enum class SpeedState { Running, Pausing, Paused, Resuming };
    friend ENUM_NAMES(SpeedState, Running, Pausing, Paused, Resuming)

        // During the opposite transition, each waits for that to end.
        void PauseGame();
    void ResumeGame();

    SpeedState State() const { return m_state; }
    void SetState(SpeedState state) { m_state = state; }

private:
    void OnEnable() override;

    Routine Pause();
    Routine Resume();
    static Routine LerpTime(Curve curve, float startStep, float endStep);

    Ref<AnimationCurveVariable> SlowDown;
    Ref<AnimationCurveVariable> SpeedUp;
    SpeedState m_state = SpeedState::Running;
    float m_fixedDeltaTime = 0;
};
