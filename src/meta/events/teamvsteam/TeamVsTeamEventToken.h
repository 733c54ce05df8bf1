#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/events/teamvsteam/Team.h"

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
