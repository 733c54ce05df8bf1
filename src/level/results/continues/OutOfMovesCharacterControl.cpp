#include "level/results/continues/OutOfMovesCharacterControl.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(OutOfMovesCharacterControl) {
    FIELDS(m_default, m_seasonal);
}

void OutOfMovesCharacterControl::InitCharacter(const std::string& character, bool isSeasonal) {
    m_default->GetSceneObject()->SetActive(!isSeasonal);
    m_seasonal->GetSceneObject()->SetActive(isSeasonal);

    OoMCharacterLogic::InitCharacter(isSeasonal ? *m_seasonal : *m_default, character);
}

void OoMCharacterLogic::InitCharacter(const Transform& container, const std::string& character) {
    const std::string name = Strings::ToLower(Strings::Trim(character));
    bool isFound = false;
    for (const Ref<Transform>& figure : container.Children()) {
        const bool isNamed = Strings::EqualsIgnoreCase(figure->Name(), name);
        figure->GetSceneObject()->SetActive(isNamed);
        isFound |= isNamed;
    }
    if (const std::string voice = GetAudio(name); isFound && !voice.empty()) AudioWrapper::Instance().PostEvent(voice);
}

std::string OoMCharacterLogic::GetAudio(const std::string& character) {
    if (character == "hatchlings") return "cha_outofmoves_hatchling_convincing";
    return character == "pigs" ? "cha_outofmoves_pig_scared" : "";
}
