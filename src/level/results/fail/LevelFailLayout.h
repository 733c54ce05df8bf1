#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class IWinStreakManager;
class SLTLifeManager;
class TimeCounter;
class WinStreakStage;

// The lower part of the fail popup: the way to try again, and the streak that was lost. All of it starts hidden.
class LevelFailLayout : public Behaviour {
    DESCRIBED(LevelFailLayout, Behaviour)

public:
    void SetActive(bool active);
    void SetRetry();
    // Offers a retry while there is an SLT life, and else counts down to the next.
    void SetSLT();
    void SetWinStreak(bool showsLostStages);

private:
    void OnAwake() override;
    void ShowNoLife(bool shown);
    Routine FadeLostStages();

    Ref<WinStreakStage> m_winStreakStage;
    Ref<SceneObject> m_tryAgainText;
    Ref<SceneObject> m_retryButton;
    Ref<SceneObject> m_noLifeButton;
    Ref<TimeCounter> m_timeCounter;
    Inject<SLTLifeManager> m_sltLifeManager;
    Inject<IWinStreakManager> m_winStreakManager;
};
