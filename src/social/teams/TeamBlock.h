#pragma once

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class FrameBadge;
class Label;
class TeamJoinHandler;
class TeamManager;

// One team found: emblem, name, members, and buttons for its details and for joining it.
class TeamBlock : public Behaviour {
    DESCRIBED(TeamBlock, Behaviour)

public:
    void Setup(const Teams::Team& team, const Ref<TeamJoinHandler>& joinHandler);
    void UpdateButtonState(const Teams::Team& team, const Ref<TeamJoinHandler>& joinHandler);

private:
    Inject<TeamManager> m_teamManager;
    Ref<FrameBadge> m_badge;
    Ref<Label> m_name;
    Ref<Label> m_memberCount;
    Ref<Button> m_showInfoButton;
    Ref<Button> m_joinButton;
    Teams::Team m_team;
    Ref<TeamJoinHandler> m_joinHandler;
};
