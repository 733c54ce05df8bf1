#pragma once

#include "engine/scene/Behaviour.h"

// Shows one of the characters beside the out-of-moves popup, and lets it speak.
class OutOfMovesCharacterControl : public Behaviour {
    DESCRIBED(OutOfMovesCharacterControl, Behaviour)

public:
    // By its object's name, in any case. An unknown name shows nobody.
    void InitCharacter(const std::string& character, bool isSeasonal);

private:
    // Each has one child for each character.
    Ref<Transform> m_default;
    Ref<Transform> m_seasonal;
};
