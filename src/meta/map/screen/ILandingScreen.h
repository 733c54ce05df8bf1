#pragma once

#include "engine/base/Ref.h"

class Button;

// What the map's features may do with the map's root, which the start-up owns: lock and unlock the play screen's
// buttons, and show or hide the map's interface.
class ILandingScreen {
public:
    virtual ~ILandingScreen() = default;

    virtual void SetPlayScreenButtonsInteractable(bool interactable) = 0;
    // While a play button hands the map over to a level, its buttons stay locked, whoever else would unlock them.
    virtual void SetHandingOver(bool handingOver) = 0;
    virtual void SetUIVisible(bool visible) = 0;
    // For buttons made at run time, which are then locked and unlocked with the rest.
    virtual void RegisterPlayScreenButton(Ref<Button> button) = 0;
    virtual void UnregisterPlayScreenButton(const Ref<Button>& button) = 0;
};
