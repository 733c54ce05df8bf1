#pragma once

#include <optional>
#include <string>

#include "backend/responses/TeamRecords.h"
#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class BadgeSpriteMapping;
class Button;
class CoreProgressBase;
class FrameBadge;
class Label;
class LocalizedRichText;
class MetaGameParameters;
class TeamCountryMapping;
class TeamManager;
class TextInput;

// The form of a team's details, for founding one and for its leader's changes: name, description, who may join,
// the level asked for, and the emblem.
class TeamDetails : public Behaviour {
    DESCRIBED(TeamDetails, Behaviour)

public:
    // Loads the form into the record.
    Teams::Team& Team();
    // Ends once the name and the description hold nothing that no font can show, which may wait for the fonts of
    // their letters: a tap that ends their editing can come before their own cleaning has.
    Observable<> Cleaned();
    // Shows a record, or an empty form for none.
    void SetTeam(Teams::Team* team);
    void LoadValues();
    void SaveValues();
    void ResetValues();
    void Refresh();
    void SetNameInput(const std::string& text);
    void SetDescriptionInput(const std::string& text);
    const Ref<FrameBadge>& Badge() const { return m_emblem; }
    void IncreaseRequiredLevel();
    void DecreaseRequiredLevel();
    void ToggleTeamType();
    void ChooseEmblem();
    void ChooseRegion();
    void ValidateTeamName();
    void ValidateTeamDescription();

private:
    void OnEnable() override;
    // Takes out of the input what no font can show, emoji among it, once the fonts that its letters need have come.
    static Observable<> Filter(const Ref<TextInput>& input);

    Inject<TeamManager> m_teamManager;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<BadgeSpriteMapping> m_badgeSpriteMapping;
    Ref<Label> m_name;
    Ref<TextInput> m_nameInput;
    Ref<TextInput> m_descriptionInput;
    Ref<FrameBadge> m_emblem;
    Ref<Label> m_requiredLevelString;
    Ref<LocalizedRichText> m_teamTypeString;
    Ref<Label> m_teamCreationCostText;
    Ref<Button> m_decreaseLevelButton;
    Ref<Button> m_increaseLevelButton;
    Ref<Button> m_decreaseTeamModeButton;
    Ref<Button> m_increaseTeamModeButton;
    Ref<Button> m_browseEmblemsButton;
    Ref<Button> m_browseRegionsButton;
    Ref<LocalizedRichText> m_regionText;
    Ref<TeamCountryMapping> m_countryMapping;
    int m_teamType = 0;
    int m_requiredPlayerLevel = 0;
    int m_teamEmblem = 1;
    std::string m_selectedRegion;
    Teams::Team m_ownRecord;
    Teams::Team* m_team = &m_ownRecord;
};
