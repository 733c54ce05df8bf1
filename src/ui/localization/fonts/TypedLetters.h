#pragma once

#include "engine/scene/Behaviour.h"

// Beside a text field: what the player types may be in letters that the language being shown needs nowhere else, and
// they are fetched as they come, so that they show, and a field that keeps only the letters its font has keeps them.
class TypedLetters : public Behaviour {
    DESCRIBED(TypedLetters, Behaviour)

protected:
    void OnAwake() override;
};
