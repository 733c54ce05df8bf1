#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/results/fail/ILevelFailLayout.h"

class IWinStreakManager;
class ISLTLives;
class TimeCounter;
class WinStreakStage;

// The lower part of the fail popup: the way to try again, and the streak that was lost. All of it starts hidden.
class LevelFailLayout : public Behaviour, public ILevelFailLayout {
    DESCRIBED(LevelFailLayout, Behaviour)

public:
    void SetActive(bool active) override;
    void SetWinStreak(bool showsLostStages) override;
    void SetRetry() override;
    void SetSLTNoLife() override { ShowNoLife(true); }
    void SetSLT(int lives) override;

private:
    void OnAwake() override;
    void ShowNoLife(bool shown);
    Routine FadeLostStages();

    Ref<WinStreakStage> m_winStreakStage;
    Ref<SceneObject> m_tryAgainText;
    Ref<SceneObject> m_retryButton;
    Ref<SceneObject> m_noLifeButton;
    Ref<TimeCounter> m_timeCounter;
    Inject<ISLTLives> m_sltLifeManager;
    Inject<IWinStreakManager> m_winStreakManager;
};
