#pragma once

#include "engine/scene/Behaviour.h"

// Picks a character among a container's children by its name, in any case. An unknown name shows nobody.
struct OoMCharacterLogic {
    static void InitCharacter(const Transform& container, const std::string& character);
    // Empty for one who says nothing.
    static std::string GetAudio(const std::string& character);
};

// Shows one of the characters beside the out-of-moves popup, and lets it speak.
class OutOfMovesCharacterControl : public Behaviour {
    DESCRIBED(OutOfMovesCharacterControl, Behaviour)

public:
    void InitCharacter(const std::string& character, bool isSeasonal);

private:
    // Each has one child for each character.
    Ref<Transform> m_default;
    Ref<Transform> m_seasonal;
};
