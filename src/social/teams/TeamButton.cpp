/*
 * Opens the team popup and, for a player who has reached the required level, has no team and is
 * not yet marked as shown the first steps, puts those steps up after it.
 */
#include "social/teams/TeamButton.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"
#include "social/teams/TeamManager.h"
#include "social/teams/TeamPopup.h"
#include "social/teams/TeamsUnlockedPopup.h"
#include "ui/popups/PopupHost.h"

namespace {
constexpr const char* kFirstStepsShown = "TEAMS_FIRST_STEPS_SHOWN";
}

DESCRIBE(TeamButton) {
    INJECTS(m_metaGameParameters, m_coreProgress, m_teamManager, m_userPrefs);
    METHODS(OpenTeamPopup);
}

void TeamButton::OpenTeamPopup() {
    PopupHost::Show<TeamPopup>();
    const bool open = m_coreProgress->CurrentSagaLevel() >= m_metaGameParameters->Data().TeamRequiredPlayerLevel;
    if (!open || m_teamManager->HasTeam() || m_userPrefs->GetInt(kFirstStepsShown) != 0) return;
    if (const Ref<TeamsUnlockedPopup> steps = PopupHost::Show<TeamsUnlockedPopup>()) {
        const Inject<IUserPrefs> prefs = m_userPrefs;
        // The callback holds the preferences and not the button, so it does not rely on the button
        // still existing. Until it runs, the steps can appear again at the next opening.
        steps->Setup([prefs] { prefs->SetInt(kFirstStepsShown, 1); });
    }
}
