#pragma once

#include "engine/async/Observable.h"
#include "engine/async/Streams.h"
#include "engine/reflect/Described.h"
#include "meta/map/mailbox/MessageAction.h"

// The mailbox action of a feature that is still to be made. It has nothing to show, and so completes at once.
class IdleAction : public MessageAction {
    DESCRIBED(IdleAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override { return Streams::Just(); }
};

// TODO(team-vs-team)
class TeamVsTeamEventEndAction : public IdleAction {
    DESCRIBED(TeamVsTeamEventEndAction, IdleAction)
};
class TeamVsTeamEventStartAction : public IdleAction {
    DESCRIBED(TeamVsTeamEventStartAction, IdleAction)
};
class TeamVsTeamTokenFlowAction : public IdleAction {
    DESCRIBED(TeamVsTeamTokenFlowAction, IdleAction)
};
class TeamVsTeamRewardMessageAction : public IdleAction {
    DESCRIBED(TeamVsTeamRewardMessageAction, IdleAction)
};
