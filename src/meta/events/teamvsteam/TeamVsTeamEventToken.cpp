/*
 * Puts the token sprite of a side on an image; for an undefined side the image keeps the sprite it
 * has.
 */
#include "meta/events/teamvsteam/TeamVsTeamEventToken.h"

#include "economy/sprites/TeamVsTeamSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(TeamVsTeamEventToken) {
    FIELDS(m_image);
}

void TeamVsTeamEventToken::SetTeam(TvT::Team team, const TeamVsTeamSpriteMapping& spriteMapping) {
    if (team != TvT::Team::Undefined) m_image->SetSprite(spriteMapping.GetTokenSprite(team));
}
