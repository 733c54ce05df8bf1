/*
 * Switches between the locked panel and the two sets of tabs, following the saga level and the own
 * team. OnEnable and each team update lead to Refresh, which compares the team's tag and the
 * availability with what it last showed, and rebuilds the view only on a difference.
 */
#include "social/teams/TeamNavigation.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "social/teams/TabSystem.h"
#include "social/teams/TeamInfoPopup.h"
#include "social/teams/TeamManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamNavigation) {
    FIELDS(m_tabSystem, m_unavailable, m_available, m_teamUnavailableTabs, m_teamAvailableTabs, m_spinner);
    INJECTS(metaGameParameters, m_coreProgress, m_teamManager);
    METHODS(OpenTeamInfo, OnScreenScrollEvent);
    STATE(m_lastTeamTag, m_teamsEnabled);
}

void TeamNavigation::OnEnable() {
    m_teamManager->OnTeamUpdated.Add(this, &TeamNavigation::Refresh);
    // Catches up on changes that were announced while this object was disabled and not listening.
    Refresh();
}

void TeamNavigation::OnDisable() {
    m_teamManager->OnTeamUpdated.Remove(this, &TeamNavigation::Refresh);
}

void TeamNavigation::Refresh() {
    const bool available = m_coreProgress->CurrentSagaLevel() >= metaGameParameters->Data().TeamRequiredPlayerLevel;
    const auto& team = m_teamManager->OwnTeam();
    const std::string tag = team ? team->tag : "";
    // An update that changes neither, such as a new team mate, returns here, so the tab that the
    // player has open stays selected. The starting tag "does_not_exist" makes the first call
    // differ even without a team, whose tag is "".
    if (tag == m_lastTeamTag && available == m_teamsEnabled) return;
    m_teamsEnabled = available;
    SetVisibility(available, m_teamManager->HasTeam());
    SetSpinnerVisibility(false);
    m_lastTeamTag = tag;
}

void TeamNavigation::SetVisibility(bool available, bool inTeam) {
    m_unavailable->SetActive(!available);
    m_available->SetActive(available);
    // The tabs are left as they are behind the locked panel; they are set once teams become
    // available.
    if (!available) return;
    for (const Ref<SceneObject>& tab : m_teamUnavailableTabs)
        tab->SetActive(!inTeam);
    for (const Ref<SceneObject>& tab : m_teamAvailableTabs)
        tab->SetActive(inTeam);
    // Has to follow both loops, since it chooses among the tabs that they have just made active.
    m_tabSystem->SelectFirstActiveTab();
}

void TeamNavigation::SetSpinnerVisibility(bool visible) {
    if (m_spinner) m_spinner->SetActive(visible);
}

void TeamNavigation::OpenTeamInfo() {
    if (const Ref<TeamInfoPopup> popup = PopupHost::Show<TeamInfoPopup>()) {
        popup->ShowTeamBanner(m_teamManager->OwnTeam(), false, false);
    }
    EventManager::Send(Event_UIAudio_Button("select"));
}

void TeamNavigation::OnScreenScrollEvent(int screenIndex) {
    // Scrolling back and forth does not send a request each time: TeamManager answers by itself
    // within its minimum interval. New data arrives through OnTeamUpdated.
    if (screenIndex == 2) m_teamManager->Refresh({});
}
