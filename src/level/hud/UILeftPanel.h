#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CanvasGroup;
class GameManager;
class ICheatManager;
class IInputTypeImplementation;
struct Event_GameStateChanged;

// The buttons at the left edge. They are there while a checkpoint with goals is played, and fade during a drag.
class UILeftPanel : public Behaviour {
    DESCRIBED(UILeftPanel, Behaviour)

    void OnAwake() override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void FadeButtons(bool dragging);

    Ref<CanvasGroup> m_canvasGroup;
    Inject<GameManager> m_gameManager;
    Inject<ICheatManager> m_cheatManager;
    Inject<IInputTypeImplementation> m_inputImplementation;
};
