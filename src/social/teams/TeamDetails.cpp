/*
 * Keeps a team's editable values in a form and moves them to and from a record. SetTeam picks the
 * record, either the caller's or the form's own m_ownRecord, and Team writes the form back into
 * it. In between, the buttons and choosers change the members and call Refresh, which draws them,
 * while the name and description live only in their text inputs. Filtering those texts is
 * asynchronous, so Cleaned should have ended before Team reads them.
 */
#include "social/teams/TeamDetails.h"

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/FrameBadge.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "economy/profile/ChooseImagePopup.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/text/Label.h"
#include "social/teams/ChooseRegionPopup.h"
#include "social/teams/TeamCountryMapping.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/fonts/ShowableText.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamDetails) {
    FIELDS(m_emblem, m_requiredLevelString, m_teamTypeString, m_descriptionInput);
    OPTIONAL_FIELDS(m_name, m_nameInput, m_teamCreationCostText, m_decreaseLevelButton, m_increaseLevelButton,
                    m_decreaseTeamModeButton, m_increaseTeamModeButton, m_browseEmblemsButton, m_browseRegionsButton,
                    m_regionText, m_countryMapping);
    METHODS(ValidateTeamName, ValidateTeamDescription);
    INJECTS(m_teamManager, m_coreProgress, m_metaGameParameters, m_badgeSpriteMapping);
    STATE(m_teamType, m_requiredPlayerLevel, m_teamEmblem);
}

namespace {

constexpr int LevelStep = 5;

void PlaySelect() {
    EventManager::Send(Event_UIAudio_Button("select"));
}

} // namespace

void TeamDetails::OnEnable() {
    // Clears the listeners before adding, so that enabling the form a second time does not make
    // one tap act twice. A button that the layout lacks is passed over.
    const auto wire = [this](const Ref<Button>& button, void (TeamDetails::*action)()) {
        if (!button) return;
        button->OnClick().ClearListeners();
        button->OnClick().Add(this, action);
    };
    if (m_decreaseLevelButton && m_increaseLevelButton) {
        wire(m_decreaseLevelButton, &TeamDetails::DecreaseRequiredLevel);
        wire(m_increaseLevelButton, &TeamDetails::IncreaseRequiredLevel);
    }
    // Both arrows do the same, since with two types a step either way lands on the other one.
    if (m_decreaseTeamModeButton && m_increaseTeamModeButton) {
        wire(m_decreaseTeamModeButton, &TeamDetails::ToggleTeamType);
        wire(m_increaseTeamModeButton, &TeamDetails::ToggleTeamType);
    }
    wire(m_browseEmblemsButton, &TeamDetails::ChooseEmblem);
    wire(m_browseRegionsButton, &TeamDetails::ChooseRegion);
    if (m_teamCreationCostText) {
        m_teamCreationCostText->SetText(std::to_string(m_metaGameParameters->Data().TeamCreateCost));
    }
    for (const Ref<TextInput>& input : {m_nameInput, m_descriptionInput}) {
        // What no font can show, emoji among it, never reaches the team's record.
        if (input) input->EditEnded().Add(this, [input](const std::string&) { Filter(input).Subscribe(input); });
    }
    Refresh();
}

// Works from a copy of the text, since the answer may come after the player has changed it; such a
// late answer is dropped. A missing input ends at once, so that Cleaned does not wait for it.
Observable<> TeamDetails::Filter(const Ref<TextInput>& input) {
    if (!input) return Streams::Just(Unit());
    const std::string typed = input->Text();
    return ShowableText::Of(typed, input->TextLabel()->GetFont()).Map([input, typed](const std::string& shown) {
        // Unless the player has typed on meanwhile.
        if (input && shown != typed && input->Text() == typed) input->SetTextWithoutNotify(shown);
        return Unit();
    });
}

Observable<> TeamDetails::Cleaned() {
    return Streams::WhenAll(std::vector{Filter(m_nameInput), Filter(m_descriptionInput)});
}

void TeamDetails::ValidateTeamName() {
    Filter(m_nameInput).Subscribe(this);
}

void TeamDetails::ValidateTeamDescription() {
    Filter(m_descriptionInput).Subscribe(this);
}

Teams::Team& TeamDetails::Team() {
    LoadValues();
    return *m_team;
}

// Keeps the pointer and not a copy, so the caller's record must stay alive for as long as the form
// may write to it.
void TeamDetails::SetTeam(Teams::Team* team) {
    if (team) {
        m_team = team;
        SaveValues();
    } else {
        ResetValues();
    }
}

// Goes from the record to the form, the opposite way to LoadValues. The text inputs are not
// touched here; SetNameInput and SetDescriptionInput fill those.
void TeamDetails::SaveValues() {
    if (m_name) m_name->SetText(m_team->name);
    m_requiredPlayerLevel = m_team->requiredPlayerLevel;
    m_teamType = m_team->type == TeamType::open ? 0 : 1;
    m_teamEmblem = m_team->emblem;
    m_selectedRegion = m_team->country;
    Refresh();
}

// Goes from the form to the record. Without m_nameInput the record keeps its name, and an empty
// m_selectedRegion leaves the country alone.
void TeamDetails::LoadValues() {
    if (m_nameInput) m_team->name = m_nameInput->Text();
    if (m_descriptionInput) m_team->description = m_descriptionInput->Text();
    m_team->type = m_teamType == 0 ? TeamType::open : TeamType::request;
    m_team->requiredPlayerLevel = m_requiredPlayerLevel;
    m_team->emblem = m_teamEmblem;
    if (!m_selectedRegion.empty()) m_team->country = m_selectedRegion;
}

// From here on Team writes to m_ownRecord, and a record set earlier is no longer changed.
void TeamDetails::ResetValues() {
    m_ownRecord = {};
    m_team = &m_ownRecord;
    m_teamType = 0;
    m_requiredPlayerLevel = 0;
    m_teamEmblem = FrameBadge::GetRandomTeamBadge();
    m_selectedRegion = m_countryMapping ? m_countryMapping->GetInternationalCode() : "";
    if (m_nameInput) m_nameInput->SetText("");
    if (m_descriptionInput) m_descriptionInput->SetText("");
    Refresh();
}

void TeamDetails::Refresh() {
    m_teamTypeString->SetText(m_teamType != 0 ? m_teamManager->ClosedTeamType : m_teamManager->OpenTeamType);
    m_requiredLevelString->SetText(std::to_string(m_requiredPlayerLevel));
    m_emblem->SetTeamBadge(m_teamEmblem);
    if (m_regionText && m_countryMapping)
        m_regionText->SetText(m_countryMapping->GetLocalizationKey(m_selectedRegion, false));
}

void TeamDetails::SetNameInput(const std::string& text) {
    if (m_nameInput) m_nameInput->SetText(text);
}

void TeamDetails::SetDescriptionInput(const std::string& text) {
    if (m_descriptionInput) m_descriptionInput->SetText(text);
}

// Steps up by LevelStep but not past the player's own saga level. With a saga level of 23, 15 goes
// to 20, then to 23, and stays there.
void TeamDetails::IncreaseRequiredLevel() {
    PlaySelect();
    m_requiredPlayerLevel = std::min(m_requiredPlayerLevel + LevelStep, m_coreProgress->CurrentSagaLevel());
    Refresh();
}

void TeamDetails::DecreaseRequiredLevel() {
    PlaySelect();
    // Goes down to the next lower multiple of LevelStep, which undoes an uneven last step up: 23
    // has remainder 3 and goes to 20, 20 has remainder 0 and goes to 15. At 0 the result would be
    // -5, and std::max holds it at 0.
    const int remainder = m_requiredPlayerLevel % LevelStep;
    m_requiredPlayerLevel = std::max(0, m_requiredPlayerLevel - (remainder == 0 ? LevelStep : remainder));
    Refresh();
}

void TeamDetails::ToggleTeamType() {
    PlaySelect();
    m_teamType = m_teamType == 0 ? 1 : 0;
    Refresh();
}

void TeamDetails::ChooseRegion() {
    PlaySelect();
    const Ref<ChooseRegionPopup> chooser = PopupHost::Show<ChooseRegionPopup>();
    if (!chooser) return;
    // The form may be gone before the player chooses, so the callback holds a Ref and checks it
    // before use. An empty code changes nothing.
    const Ref<TeamDetails> self = this;
    chooser->Setup(m_selectedRegion, false, [self](const std::string& code) {
        if (!self || code.empty()) return;
        self->m_selectedRegion = code;
        self->Refresh();
    });
}

void TeamDetails::ChooseEmblem() {
    PlaySelect();
    const Ref<ChooseImagePopup> chooser = PopupHost::Show<ChooseImagePopup>();
    if (!chooser) return;
    const Ref<TeamDetails> self = this;
    chooser->Setup(
        &m_badgeSpriteMapping->AllTeamBadges(),
        [self](int id) {
            // A negative id leaves the emblem as it was, while 0 counts as a choice.
            if (!self || id < 0) return;
            self->m_teamEmblem = id;
            self->Refresh();
        },
        false);
}
