/*
 * Fills a list of teams from two sources that share one way back: recommendations and searches
 * both end in OnAnswer, which hands the teams to CreateTeamList. A search needs text in the input
 * or the advanced search switched on, and otherwise falls back to recommendations. The spinner
 * goes on with a request and off with its answer. The rows are kept in m_created, so that they can
 * be cleared before new ones are built.
 */
#include "social/teams/SearchTab.h"

#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/AddView.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "social/teams/AdvancedTeamSearch.h"
#include "social/teams/TeamBlock.h"
#include "social/teams/TeamJoinHandler.h"
#include "social/teams/TeamManager.h"

DESCRIBE(SearchTab) {
    FIELDS(m_input, m_searchButton, m_teamsRoot, m_teamBlockPrefab, m_spinner, m_joinHandler, m_advancedTeamSearch,
           m_noTeamsFound, m_serverConnectionRequired, m_refreshCooldown, m_floatingTextEvent);
    INJECTS(m_teamManager, m_sceneObjectFactory);
    METHODS(BuildSearchedTeamsList);
}

void SearchTab::OnEnable() {
    m_teamBlockPrefab->GetSceneObject()->SetActive(false);
    // This runs each time the tab is enabled, so without the clearing one click would start
    // several searches.
    m_searchButton->OnClick().ClearListeners();
    m_searchButton->OnClick().Add(this, &SearchTab::BuildSearchedTeamsList);
    // Reopening within the cooldown keeps the rows and the typed text. With the default of 2, a
    // refresh at 100 s means that opening at 101.5 s changes nothing, while 102.5 s refreshes
    // again. A skipped opening does not move the timestamp.
    if (Time::RealNow() - m_lastUpdateTimestamp <= m_refreshCooldown) return;
    m_lastUpdateTimestamp = Time::RealNow();
    ClearTeamList();
    m_input->SetText("");
    GetRecommendedTeams();
}

void SearchTab::GetRecommendedTeams() {
    SetSpinner(true);
    m_teamManager->RecommendTeam({this, &SearchTab::OnAnswer});
}

void SearchTab::BuildSearchedTeamsList() {
    EventManager::Send(Event_UIAudio_Button("select"));
    const bool advanced = m_advancedTeamSearch && m_advancedTeamSearch->AdvancedSearchEnabled();
    if (m_input->Text().empty() && !advanced) {
        // The present rows stay until the answer comes, whereas the search below clears them at
        // once.
        GetRecommendedTeams();
        return;
    }
    ClearTeamList();
    SetSpinner(true);
    // Stays without a value for a search by text alone.
    std::optional<TeamRequest::SearchParameters> parameters;
    if (advanced) parameters = m_advancedTeamSearch->GetSearchParameters().GetServerRequestHashable();
    m_teamManager->SearchTeam(m_input->Text(), parameters, {this, &SearchTab::OnAnswer});
}

void SearchTab::OnAnswer(const std::optional<std::vector<Teams::Team>>& teams) {
    SetSpinner(false);
    // No value and an empty list are told apart: the first gives the connection text and leaves
    // the rows alone, the second clears them and says that no teams were found.
    if (!teams) {
        m_floatingTextEvent->Raise(this, FloatingTextMessage::Create(m_serverConnectionRequired));
        return;
    }
    CreateTeamList(teams);
}

void SearchTab::CreateTeamList(const std::optional<std::vector<Teams::Team>>& teams) {
    ClearTeamList();
    if (!teams || teams->empty()) {
        m_floatingTextEvent->Raise(this, FloatingTextMessage::Create(m_noTeamsFound));
        return;
    }
    if (!m_joinHandler || !m_teamBlockPrefab) return;
    for (const Teams::Team& team : *teams) {
        const Ref<TeamBlock> block = AddView(*m_sceneObjectFactory, m_teamBlockPrefab, m_teamsRoot.Get());
        block->GetSceneObject()->SetName("Team" + team.tag);
        block->Setup(team, m_joinHandler);
        block->GetSceneObject()->SetActive(true);
        m_created.push_back(block->GetSceneObject());
    }
}

void SearchTab::ClearTeamList() {
    // Destroys just the rows built by this tab, so the prefab survives even if it sits under the
    // same root.
    for (const Ref<SceneObject>& row : m_created) {
        if (row) DestroyNow(row);
    }
    m_created.clear();
}

void SearchTab::SetSpinner(bool visible) {
    if (m_spinner) m_spinner->SetActive(visible);
}
