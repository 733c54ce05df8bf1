#pragma once

#include "engine/scene/Behaviour.h"

// The map button of a kind of event that is still to be made: it stays hidden. Each goes over to
// EventButtonBase<T> once its event is made.
class IdleEventButton : public Behaviour {
    DESCRIBED(IdleEventButton, Behaviour)

protected:
    void OnStart() override { GetSceneObject()->SetActive(false); }
};

// TODO(team-vs-team)
class TeamVsTeamEventButton : public IdleEventButton {
    DESCRIBED(TeamVsTeamEventButton, IdleEventButton)
};
