#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

class BonfireEventButton;
class BonfireEventManager;

// What the map's mailbox does for the bonfire.

// Shows the start of the current bonfire, once.
class BonfireStartAction : public MessageAction {
    DESCRIBED(BonfireStartAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<BonfireEventManager> m_bonfireEventManager;
};

// Shows the end of the bonfire that is over, and hands out its rewards.
class BonfireEndAction : public MessageAction {
    DESCRIBED(BonfireEndAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<BonfireEventManager> m_bonfireEventManager;
};

// Flies the leaves of the level just won into the bonfire's button.
class BonfireTokenFlowAction : public MessageAction {
    DESCRIBED(BonfireTokenFlowAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    Inject<BonfireEventButton> m_bonfireButton;
};
