/*
 * Finds a team's token by a linear search over the configured pairs; the first entry for a team
 * counts, and an unlisted team gives null.
 */
#include "economy/sprites/TeamVsTeamSpriteMapping.h"

#include <algorithm>
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

DESCRIBE(TeamVsTeamSpriteMapping::TeamSpriteMapping) {
    FIELDS(team, token);
}

DESCRIBE(TeamVsTeamSpriteMapping) {
    FIELDS(m_spriteMapping);
}

Ref<Sprite> TeamVsTeamSpriteMapping::GetTokenSprite(TvT::Team team) const {
    const auto found = std::ranges::find(m_spriteMapping, team, &TeamSpriteMapping::team);
    return found != m_spriteMapping.end() ? found->token : nullptr;
}
