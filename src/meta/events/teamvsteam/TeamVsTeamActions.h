#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

class TeamVsTeamEventButton;
class TeamVsTeamEventManager;

// Offers a new event: the question of its round, and so a side to join.
class TeamVsTeamEventStartAction : public MessageAction {
    DESCRIBED(TeamVsTeamEventStartAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<TeamVsTeamEventManager> m_eventManager;
};

// Winds up an event that the server has paid out.
class TeamVsTeamEventEndAction : public MessageAction {
    DESCRIBED(TeamVsTeamEventEndAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<TeamVsTeamEventManager> m_eventManager;
};

// Flies the tokens of the last levels into the map's button.
class TeamVsTeamTokenFlowAction : public MessageAction {
    DESCRIBED(TeamVsTeamTokenFlowAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    InjectOptional<TeamVsTeamEventButton> m_button;
};

// On every visit to the map: a round that is over is concluded, and a new round asks for a side.
class TeamVsTeamRewardMessageAction : public MessageAction {
    DESCRIBED(TeamVsTeamRewardMessageAction, MessageAction)

public:
    bool ShouldLockButtons() const override;
    Observable<> Run() override;
    static bool HasActiveEvent(const std::shared_ptr<struct TeamVsTeamEventResponse>& event);

private:
    Inject<TeamVsTeamEventManager> m_eventManager;
};
