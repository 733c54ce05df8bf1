/*
 * Shows a retry, or a countdown while no SLT life is left, and plays the loss of the streak's
 * stages. Everything is hidden on awake, and the setters then switch on what is needed. A refill
 * runs the SLT choice again, so the countdown can turn into a retry by itself.
 */
#include "level/results/fail/LevelFailLayout.h"

#include "backend/operations/ISLTLives.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/results/winstreak/IWinStreakManager.h"
#include "level/results/winstreak/WinStreakStage.h"
#include "ui/widgets/TimeCounter.h"

DESCRIBE(LevelFailLayout) {
    FIELDS(m_winStreakStage, m_tryAgainText, m_retryButton, m_noLifeButton, m_timeCounter);
    INJECTS(m_sltLifeManager, m_winStreakManager);
}

void LevelFailLayout::OnAwake() {
    m_winStreakStage->SetActive(false);
    m_tryAgainText->SetActive(false);
    m_retryButton->SetActive(false);
    ShowNoLife(false);
}

void LevelFailLayout::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}

void LevelFailLayout::SetRetry() {
    m_tryAgainText->SetActive(true);
    m_retryButton->SetActive(true);
}

void LevelFailLayout::SetSLT(int lives) {
    // Clears the countdown left by an earlier pass, since a refill calls this again.
    ShowNoLife(false);
    if ((lives >= 0 ? lives : m_sltLifeManager->Lives()) > 0) {
        return SetRetry();
    }
    SetSLTNoLife();
    m_timeCounter->ShowEndTimeCountdown(m_sltLifeManager->GetTimeToNextLife());
    // Passing -1 reads the lives afresh. First ends the subscription after one refill, and a pass
    // that still finds no life subscribes anew.
    m_sltLifeManager->LifeRefillObservable().First().Subscribe(this, [this] { SetSLT(-1); });
}

void LevelFailLayout::ShowNoLife(bool shown) {
    m_noLifeButton->SetActive(shown);
    m_timeCounter->GetTransform()->Parent()->GetSceneObject()->SetActive(shown);
}

void LevelFailLayout::SetWinStreak(bool showsLostStages) {
    m_winStreakStage->SetActive(showsLostStages);
    if (showsLostStages) {
        StartRoutine(FadeLostStages());
    }
}

Routine LevelFailLayout::FadeLostStages() {
    m_winStreakStage->Init(0, m_winStreakManager->PreviousLevel());
    m_winStreakStage->SetLoss();
    // The stages are emptied only after the loss has faded, or the lost level would vanish at
    // once.
    co_await m_winStreakStage->SetLossCanvasOffAsync();
    m_winStreakStage->Init(0, 0);
}
