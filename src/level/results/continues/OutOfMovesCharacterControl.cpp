#include "level/results/continues/OutOfMovesCharacterControl.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/presentation/audio/AudioWrapper.h"

DESCRIBE(OutOfMovesCharacterControl) {
    FIELDS(m_default, m_seasonal);
}

void OutOfMovesCharacterControl::InitCharacter(const std::string& character, bool isSeasonal) {
    m_default->GetSceneObject()->SetActive(!isSeasonal);
    m_seasonal->GetSceneObject()->SetActive(isSeasonal);

    const std::string name = Strings::ToLower(Strings::Trim(character));
    for (const Ref<Transform>& figure : (isSeasonal ? m_seasonal : m_default)->Children()) {
        figure->GetSceneObject()->SetActive(Strings::EqualsIgnoreCase(figure->Name(), name));
    }
    if (name == "hatchlings") {
        AudioWrapper::Instance().PostEvent("cha_outofmoves_hatchling_convincing");
    } else if (name == "pigs") {
        AudioWrapper::Instance().PostEvent("cha_outofmoves_pig_scared");
    }
}
