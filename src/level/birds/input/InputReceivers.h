#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

class GameManager;
class ICoreCheatManager;
class IInputTypeImplementation;

// The scripts on a level's full-screen panels, which catch whatever no button does.
class InputReceiverBase : public Behaviour {
    DESCRIBED(InputReceiverBase, Behaviour)
};

// Hands the pointer to the shooting input, while the game takes input.
class InputDragReceiver : public InputReceiverBase, public IPressListener, public IDragListener {
    DESCRIBED(InputDragReceiver, InputReceiverBase)

    enum class Phase { Began, Moved, Ended };

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    static std::optional<Vector2> GetInputWithPhase(Phase phase);
    void Forward(Phase phase, void (IInputTypeImplementation::*handler)(Vector2));

    Inject<GameManager> m_gameManager;
    Inject<IInputTypeImplementation> m_inputImplementation;
};

// Announces presses and taps on the scene.
class InputClickReceiver : public InputReceiverBase, public IPressListener, public IClickListener {
    DESCRIBED(InputClickReceiver, InputReceiverBase)

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { m_pointerDown = false; }
    void OnPointerClick(const PointerEvent&) override;

    Inject<ICoreCheatManager> m_cheatManager;
    bool m_pointerDown = false;
};

// Announces every tap on its panel, or only the second of two quick ones.
class FullscreenTap : public Behaviour, public IClickListener {
    DESCRIBED(FullscreenTap, Behaviour)

    void OnPointerClick(const PointerEvent&) override;

    bool doubleTap = false;
    float doubleTapTimeWindow = 0.3f;
    double m_lastTimeTapped = 0;
};
