/*
 * Holds the filters of a team search and shows them in a panel that can be folded away. Each
 * button handler plays a sound, changes one value in m_searchParameters and rewrites only the
 * label that belongs to it. The size handlers together keep the minimum from passing the maximum,
 * and GetServerRequestHashable turns the filters into text pairs for the request.
 */
#include "social/teams/AdvancedTeamSearch.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "social/teams/ChooseRegionPopup.h"
#include "social/teams/TeamCountryMapping.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(AdvancedTeamSearch::AdvancedSearchParameters) {
    FIELDS(RegionCode, MinSize, MaxSize, ShowFull, ShowClosed);
}

DESCRIBE(AdvancedTeamSearch) {
    FIELDS(m_countryMapping, m_advancedParametersContainer, m_showButton, m_closeButton, m_regionText, m_showFullText,
           m_showClosedText, m_minimumMembersText, m_maximumMembersText, m_showLocalizationKey, m_hideLocalizationKey);
    METHODS(ToggleAdvancedSearch, ChooseRegion, IncreaseMinimumMembers, DecreaseMinimumMembers, IncreaseMaximumMembers,
            DecreaseMaximumMembers, ToggleFullTeams, ToggleClosedTeams);
    STATE(m_advancedSearchEnabled, m_searchParameters);
}

namespace {

void PlaySelect() {
    EventManager::Send(Event_UIAudio_Button("select"));
}

// Spelled out because std::to_string would turn a bool into "1" or "0".
std::string TrueOrFalse(bool value) {
    return value ? "true" : "false";
}

} // namespace

// Every value goes out as text, numbers included, under the fixed keys below.
TeamRequest::SearchParameters AdvancedTeamSearch::AdvancedSearchParameters::GetServerRequestHashable() const {
    return {{"country", RegionCode},
            {"minSize", std::to_string(MinSize)},
            {"maxSize", std::to_string(MaxSize)},
            {"showFull", TrueOrFalse(ShowFull)},
            {"showClosed", TrueOrFalse(ShowClosed)}};
}

void AdvancedTeamSearch::OnEnable() {
    // Only the first enabling resets the filters, so hiding the search and showing it again keeps
    // what the player chose.
    if (m_initialized) return;
    m_initialized = true;
    m_searchParameters = {};
    m_advancedParametersContainer->SetActive(m_advancedSearchEnabled);
    m_closeButton->GetSceneObject()->SetActive(m_advancedSearchEnabled);
    // The show and close buttons are opposites: one of them is visible at a time, matching the
    // panel's state.
    m_showButton->GetSceneObject()->SetActive(!m_advancedSearchEnabled);
    RefreshUI();
}

// Writes all five labels at once, for when the whole set of filters has been replaced.
void AdvancedTeamSearch::RefreshUI() {
    m_minimumMembersText->SetText(std::to_string(m_searchParameters.MinSize));
    m_maximumMembersText->SetText(std::to_string(m_searchParameters.MaxSize));
    m_showFullText->SetText(m_searchParameters.ShowFull ? m_showLocalizationKey : m_hideLocalizationKey);
    m_showClosedText->SetText(m_searchParameters.ShowClosed ? m_showLocalizationKey : m_hideLocalizationKey);
    m_regionText->SetText(m_countryMapping->GetLocalizationKey(m_searchParameters.RegionCode, true));
}

// Folding the panel changes only what is visible; the filters keep their values.
void AdvancedTeamSearch::ToggleAdvancedSearch() {
    PlaySelect();
    m_advancedSearchEnabled = !m_advancedSearchEnabled;
    m_advancedParametersContainer->SetActive(m_advancedSearchEnabled);
    m_closeButton->GetSceneObject()->SetActive(m_advancedSearchEnabled);
    m_showButton->GetSceneObject()->SetActive(!m_advancedSearchEnabled);
}

void AdvancedTeamSearch::IncreaseMinimumMembers() {
    PlaySelect();
    AdvancedSearchParameters& search = m_searchParameters;
    // The minimum stops at the maximum: with both at 5 a tap leaves it at 5, and the maximum has
    // to be raised first. The label is rewritten either way.
    if (search.MinSize < TeamManager::MaxMemberCount && search.MinSize < search.MaxSize) ++search.MinSize;
    m_minimumMembersText->SetText(std::to_string(search.MinSize));
}

void AdvancedTeamSearch::DecreaseMinimumMembers() {
    PlaySelect();
    // From 2 it goes down to 1, and at 1 it stays, so the minimum can't be lowered to zero.
    if (m_searchParameters.MinSize >= 2) --m_searchParameters.MinSize;
    m_minimumMembersText->SetText(std::to_string(m_searchParameters.MinSize));
}

void AdvancedTeamSearch::IncreaseMaximumMembers() {
    PlaySelect();
    // Bounded only by the team limit, since raising the maximum can't break its order with the
    // minimum.
    if (m_searchParameters.MaxSize < TeamManager::MaxMemberCount) ++m_searchParameters.MaxSize;
    m_maximumMembersText->SetText(std::to_string(m_searchParameters.MaxSize));
}

void AdvancedTeamSearch::DecreaseMaximumMembers() {
    PlaySelect();
    // Stops at the minimum instead of pushing it down: with 3 and 4, one tap gives 3 and 3, and
    // the next changes nothing.
    if (m_searchParameters.MaxSize > m_searchParameters.MinSize) --m_searchParameters.MaxSize;
    m_maximumMembersText->SetText(std::to_string(m_searchParameters.MaxSize));
}

void AdvancedTeamSearch::ToggleFullTeams() {
    PlaySelect();
    m_searchParameters.ShowFull = !m_searchParameters.ShowFull;
    m_showFullText->SetText(m_searchParameters.ShowFull ? m_showLocalizationKey : m_hideLocalizationKey);
}

void AdvancedTeamSearch::ToggleClosedTeams() {
    PlaySelect();
    m_searchParameters.ShowClosed = !m_searchParameters.ShowClosed;
    m_showClosedText->SetText(m_searchParameters.ShowClosed ? m_showLocalizationKey : m_hideLocalizationKey);
}

void AdvancedTeamSearch::ChooseRegion() {
    PlaySelect();
    const Ref<ChooseRegionPopup> popup = PopupHost::Show<ChooseRegionPopup>();
    if (!popup) return;
    const Ref<AdvancedTeamSearch> self = this;
    // The callback runs when a region is picked, by which time this search may be gone, so it goes
    // through self and tests it first. Until then the old region stays in force.
    popup->Setup(m_searchParameters.RegionCode, true, [self](const std::string& code) {
        if (!self) return;
        self->m_searchParameters.RegionCode = code;
        self->m_regionText->SetText(self->m_countryMapping->GetLocalizationKey(code, true));
    });
}
