#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

// Picks a character among a cast's figures by its name, in any case. An unknown name hides the whole cast.
struct OoMCharacterLogic {
    static void InitCharacter(const Ref<SceneObject>& container, const std::vector<Ref<SceneObject>>& skeletons,
                              const std::string& character);
    // Empty for one who says nothing.
    static std::string GetAudio(const std::string& character);
};

// Shows one of the characters beside the out-of-moves popup, and lets it speak.
class OutOfMovesCharacterControl : public Behaviour {
    DESCRIBED(OutOfMovesCharacterControl, Behaviour)

public:
    void InitCharacter(const std::string& character, bool isSeasonal);

    // A cast: its container, and a figure for each character, named after it.
    struct CharacterCustom {
        DESCRIBED(CharacterCustom)

        void SetActive(bool active) const {
            if (m_container) m_container->SetActive(active);
        }

        Ref<SceneObject> m_container;
        std::vector<Ref<SceneObject>> m_skeletons;
    };

private:
    CharacterCustom m_default;
    CharacterCustom m_seasonal;
    const CharacterCustom* m_current = nullptr;
};
