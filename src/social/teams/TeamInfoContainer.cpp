/*
 * Hands the player's own team and the chat switch to the conditions, and passes TeamManager's
 * update signal on to them as its own.
 */
#include "social/teams/TeamInfoContainer.h"

#include "config/parameters/MetaGameParameters.h"
#include "engine/reflect/Describe.h"
#include "social/teams/TeamManager.h"

DESCRIBE(TeamInfoContainer) {
    INJECTS(m_teamManager, metaGameParameters);
}

const std::optional<Teams::Team>& TeamInfoContainer::Team() const {
    return m_teamManager->OwnTeam();
}

bool TeamInfoContainer::ChatEnabled() const {
    return metaGameParameters->Data().teamChatEnabled;
}

void TeamInfoContainer::OnStart() {
    // Gives the conditions a first look without waiting for the team to change.
    Changed();
}

void TeamInfoContainer::OnEnable() {
    // Joining, leaving or being made leader changes what the conditions show.
    m_teamManager->OnTeamUpdated.Add(this, &TeamInfoContainer::Changed);
}

void TeamInfoContainer::OnDisable() {
    m_teamManager->OnTeamUpdated.Remove(this, &TeamInfoContainer::Changed);
}
