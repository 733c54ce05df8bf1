/*
 * Shows one figure out of one of two casts and plays its voice line if it has one.
 * OutOfMovesCharacterControl hides both casts and picks one, then OoMCharacterLogic looks the name
 * up among that cast's figures and turns on the match together with its container.
 */
#include "level/results/continues/OutOfMovesCharacterControl.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(OutOfMovesCharacterControl::CharacterCustom) {
    FIELDS(m_container, m_skeletons);
}

DESCRIBE(OutOfMovesCharacterControl) {
    FIELDS(m_default, m_seasonal);
}

void OutOfMovesCharacterControl::InitCharacter(const std::string& character, bool isSeasonal) {
    m_default.SetActive(false);
    m_seasonal.SetActive(false);
    m_current = isSeasonal ? &m_seasonal : &m_default;
    OoMCharacterLogic::InitCharacter(m_current->m_container, m_current->m_skeletons, character);
}

void OoMCharacterLogic::InitCharacter(const Ref<SceneObject>& container, const std::vector<Ref<SceneObject>>& skeletons,
                                      const std::string& character) {
    if (!container || skeletons.empty()) return;
    // Hidden before the name is looked at, so an empty or unknown name leaves nothing of the cast
    // in view.
    container->SetActive(false);
    if (character.empty()) return;
    for (const Ref<SceneObject>& figure : skeletons) {
        figure->SetActive(false);
    }
    // Both sides are trimmed and lowercased, so "Pigs " finds a figure called "pigs". GetAudio
    // gets this same form, which its comparisons with lowercase names need.
    const std::string name = Strings::ToLower(Strings::Trim(character));
    const auto found = std::ranges::find_if(skeletons, [&](const Ref<SceneObject>& figure) {
        return Strings::ToLower(Strings::Trim(figure->Name())) == name;
    });
    if (found == skeletons.end()) return;
    container->SetActive(true);
    (*found)->SetActive(true);
    if (const std::string voice = GetAudio(name); !voice.empty()) AudioWrapper::Instance().PostEvent(voice);
}

std::string OoMCharacterLogic::GetAudio(const std::string& character) {
    if (character == "hatchlings") return "cha_outofmoves_hatchling_convincing";
    return character == "pigs" ? "cha_outofmoves_pig_scared" : "";
}
