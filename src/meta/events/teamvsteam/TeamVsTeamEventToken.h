#pragma once

#include "backend/responses/Team.h"
#include "engine/scene/Behaviour.h"

class Image;
class TeamVsTeamSpriteMapping;

// A token in its side's colour.
class TeamVsTeamEventToken : public Behaviour {
    DESCRIBED(TeamVsTeamEventToken, Behaviour)

public:
    // Keeps the picture it has for no side.
    void SetTeam(TvT::Team team, const TeamVsTeamSpriteMapping& spriteMapping);

private:
    Ref<Image> m_image;
};
