/*
 * Puts the figures of a round on screen and handles the choice between them. The config is
 * searched by round and then by side, and the loader fetches the template it names and
 * instantiates it under its own transform. Choosing is separate: the button announces its team
 * through the event manager and does not touch the figures or the panels.
 */
#include "meta/events/teamvsteam/TeamVsTeamCharacters.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IAddressableCache.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "ui/effects/ImageShine.h"

DESCRIBE(TeamVsTeamCharactersConfig::TeamConfig) {
    FIELDS(characterReference, skin);
    OPTIONAL_FIELDS(avatar);
}

DESCRIBE(TeamVsTeamCharactersConfig::RoundConfig) {
    FIELDS(round, teamA, teamB);
}

DESCRIBE(TeamVsTeamCharactersConfig) {
    FIELDS(m_rounds);
}

DESCRIBE(TeamVsTeamCharacterLoader) {
    FIELDS(m_team, m_config);
    INJECTS(m_addressableCache);
}

DESCRIBE(ChooseTeamElement) {
    FIELDS(m_team, m_chooseButton);
    METHODS(OnChooseClicked);
}

DESCRIBE(TeamInfoElement) {
    OPTIONAL_FIELDS(m_vfx, m_shiny);
    STATE(m_isSelected);
}

const TeamVsTeamCharactersConfig::TeamConfig* TeamVsTeamCharactersConfig::RoundConfig::GetTeamConfig(
    TvT::Team team) const {
    switch (team) {
        case TvT::Team::TeamA: return &teamA;
        case TvT::Team::TeamB: return &teamB;
        default: return nullptr;
    }
}

const TeamVsTeamCharactersConfig::RoundConfig* TeamVsTeamCharactersConfig::GetConfigForRound(int round) const {
    // The result points into the list, so it holds only while the list is unchanged.
    const auto found = std::ranges::find(m_rounds, round, &RoundConfig::round);
    return found != m_rounds.end() ? &*found : nullptr;
}

void TeamVsTeamCharacterLoader::CreateCharacter(int round) {
    // Clears the old figure before the lookup, so a round or side without a figure leaves the
    // place empty and not showing the last one.
    RemoveCharacter();
    // Gives up a load still under way. If round 2 is asked for while round 1 loads, the late
    // figure of round 1 must not replace it.
    m_loading.Reset();
    const auto* config = m_config ? m_config->GetConfigForRound(round) : nullptr;
    const auto* side = config ? config->GetTeamConfig(m_team) : nullptr;
    if (!side || !side->characterReference.IsSet()) return;
    LoadTemplate(*side).Start(m_loading);
}

void TeamVsTeamCharacterLoader::RemoveCharacter() {
    if (m_characterObject) Destroy(m_characterObject);
    // Both references are cleared, so a second call finds nothing to destroy.
    m_characterObject = nullptr;
    m_character = nullptr;
}

// The config is taken by value, as it is read again after the wait for the asset.
Routine TeamVsTeamCharacterLoader::LoadTemplate(TeamVsTeamCharactersConfig::TeamConfig config) {
    const Ref<SceneObject> original =
        co_await m_addressableCache->LoadAsset<SceneObject>(config.characterReference, AutoRelease::WhenEnteringLevel)
            .First();
    // The load may yield nothing, and this object may be gone by the time it ends.
    if (!original || !GetSceneObject()) co_return;
    RemoveCharacter();
    m_characterObject = Instantiate(original, GetTransform());
    m_character = m_characterObject->GetComponentInChildren<RigRenderer>();
    // A skin that the rig does not have is passed over, and the figure keeps the template's own.
    if (m_character && !config.skin.empty() && m_character->Player().HasSkin(config.skin)) {
        // The new skin, posed as the tracks stand, from the first frame.
        m_character->Player().SetSkin(config.skin);
        // Comes after the skin and before Apply, since resetting last would wipe out the pose of
        // the tracks.
        m_character->Player().SetToSetupPose();
        m_character->Player().Apply();
    }
}

void ChooseTeamElement::OnEnable() {
    // OnEnable runs again whenever the object is switched back on. Without this flag one press
    // would be handled twice, and the second handling would disable the button.
    if (m_subscribed) return;
    m_subscribed = true;
    m_chooseButton->Clicks().Subscribe(m_disposables, [this] { OnChooseClicked(); });
}

void ChooseTeamElement::OnChooseClicked() {
    if (m_chosen) {
        m_chooseButton->SetInteractable(false);
        return;
    }
    // Set before the event is sent, so that a press caused by a listener already counts as the
    // second.
    m_chosen = true;
    ::EventManager::Send(Event_CelebritySelected(m_team));
}

void TeamInfoElement::SetIsSelected(bool selected) {
    m_isSelected = selected;
    for (const Ref<SceneObject>& effect : m_vfx) {
        if (effect) effect->SetActive(selected);
    }
    // Values are reset first, so each selection plays the shine from its beginning.
    if (selected && m_shiny) {
        m_shiny->ResetValues();
        m_shiny->StartAnimation();
    }
}
