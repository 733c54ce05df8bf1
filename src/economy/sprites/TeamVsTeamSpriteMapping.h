#pragma once

#include <vector>
#include "backend/responses/Team.h"
#include "engine/scene/DataAsset.h"

class Sprite;

// The token that each side collects.
class TeamVsTeamSpriteMapping : public DataAsset {
    DESCRIBED(TeamVsTeamSpriteMapping, DataAsset)

public:
    struct TeamSpriteMapping {
        DESCRIBED(TeamSpriteMapping)

        TvT::Team team = TvT::Team::Undefined;
        Ref<Sprite> token;
    };

    // Null for a team that is not listed.
    Ref<Sprite> GetTokenSprite(TvT::Team team) const;

private:
    std::vector<TeamSpriteMapping> m_spriteMapping;
};
