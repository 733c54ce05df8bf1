#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

class CoreLevelBase;

// The input layer of the casual template's one-tap games.

class TouchableObject : public Behaviour, public IPressListener, public IHoverListener {
    DESCRIBED(TouchableObject, Behaviour)

public:
    // One switch for all of them.
    static inline PerRun<bool> TouchingEnabled;

    void ResetPosition();
    // A whole tap, even while touching is off.
    void OnTouch();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Delegate<> OnTouchStarted;
    // False when the pointer slid off.
    Delegate<void(bool)> OnTouchEnded;

private:
    void OnAwake() override;

    Vector3 originalPosition{0};
    bool isTouching = false;
};

// Hands a press on the HUD to the touchable object of the level that lies under it.
class InputPassthrough : public Behaviour, public IPressListener {
    DESCRIBED(InputPassthrough, Behaviour)

public:
    void OnPointerDown(const PointerEvent& event) override;

    Delegate<void(Ref<TouchableObject>)> onTouchableObjectTapped;
    Delegate<> onTouchedScreen;

private:
    void OnAwake() override;

    Ref<CoreLevelBase> m_oneTapLevel;
};
