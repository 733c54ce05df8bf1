#pragma once

#include "core/events/assets/GameEventListener.h"
#include "level/session/DifficultyContent.h"
#include "ui/popups/generic/ButtonCallbackPopup.h"

class LifeManager;

// Asks before a level is quit, and warns of the life that it costs. Its main button runs `callback`.
class ExitLevelPopup : public ButtonCallbackPopup {
    DESCRIBED(ExitLevelPopup, ButtonCallbackPopup)

public:
    void Init(const ContentTable& content) override;
    bool ShowPopupPreview(int state) override;
    // With a streak, it only asks whether the player is sure.
    void ShowWinStreak(bool hasWinStreak) { ShowLifeWarning(!hasWinStreak); }
    bool HasWinStreak() const { return false; }

private:
    void OnAwake() override;
    void ShowLifeWarning(bool warns);

    GameEventListener m_levelCompleteListener;
    Ref<SceneObject> m_lifeWarningText;
    Ref<SceneObject> m_areYouSureText;
    DifficultyAssets m_difficultyAssets;
    Inject<LifeManager> lifeManager;
    Inject<IDifficultyContent> m_diffContent;
};
