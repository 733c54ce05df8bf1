#pragma once

#include "engine/scene/Behaviour.h"

// Brings in the fonts of what the player types into the field beside it while it is typed, so that letters of a script
// that the game's language needs nowhere else, as Arabic ones in an English game, show at once rather than only once
// the field is left.
class TypedLetters : public Behaviour {
    DESCRIBED(TypedLetters, Behaviour)

private:
    void OnStart() override;
};
