/*
 * Fills the "level" argument of the panel's text once, at start, with the player level that teams
 * require.
 */
#include "social/teams/TeamsUnavailable.h"

#include "config/parameters/MetaGameParameters.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(TeamsUnavailable) {
    FIELDS(m_levelNumber);
    INJECTS(metaGameParams);
}

void TeamsUnavailable::OnStart() {
    m_levelNumber->SetArgument("level", metaGameParams->Data().TeamRequiredPlayerLevel);
}
