#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Animator;
class Button;
class GameManager;
class ITapToSpeedup;
class Image;
class SceneObject;
struct Event_FastForwardModeActivate;

// The tint over the screen while the game runs fast.
class FastForwardEffect : public Behaviour {
    DESCRIBED(FastForwardEffect, Behaviour)

public:
    void Show();
    void Hide();

private:
    Ref<Image> m_image;
};

// The button that speeds up the last bird's turn. It also shows while a series of taps has sped up the game.
class UIFastForwardMenu : public Behaviour {
    DESCRIBED(UIFastForwardMenu, Behaviour)

    static constexpr const char* ANIMATE_TRIGGER = "Animate";

    void OnAwake() override;
    void OnFrame() override;
    void OnModeActivate(const Event_FastForwardModeActivate& activate);
    void OnFastForwardButtonClicked();
    void ActivateMode();
    void DisableMode();
    void ShowRunning(bool blockInput);

    Ref<SceneObject> m_fastForwardIcon;
    Ref<Button> m_fastForwardButton;
    Ref<Animator> m_animation;
    Ref<FastForwardEffect> m_fastForwardEffect;
    Ref<SceneObject> m_inputBlocker;
    Inject<GameManager> m_gameManager;
    Inject<ITapToSpeedup> m_tapToSpeedup;
};
