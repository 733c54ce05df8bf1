#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "level/results/winstreak/IWinStreakPanel.h"

class CanvasGroup;

// The streak as three stages that light up one after the other.
class WinStreakStage : public Behaviour, public IWinStreakPanel {
    DESCRIBED(WinStreakStage, Behaviour)

public:
    struct EnableState {
        DESCRIBED(EnableState)

        Ref<CanvasGroup> canvas;
        Ref<SceneObject> vfx;
        // Shown on the highest lit stage only.
        Ref<SceneObject> holder;
        Ref<CanvasGroup> lossCanvas;
        std::string sfx;
        std::vector<Ref<SceneObject>> orbs;
    };

    void Init(float, int level) override;
    // Lights the next stage, if there is one.
    Routine UpdateSequence();
    // Shows the lit stages as lost, and then fades those away.
    void SetLoss();
    Routine SetLossCanvasOffAsync();

    // Those of the highest lit stage.
    std::vector<Ref<SceneObject>> AngerObjects() const override;
    void SetActive(bool active) override;

private:
    std::vector<EnableState> m_enableStates;
    // The highest lit stage, or -1.
    int m_currentState = -1;
};
