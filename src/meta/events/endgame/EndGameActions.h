/*
 * Declares three mailbox actions, each returning from Run an observable that ends with its work.
 * Starting and ending an event lock the buttons meanwhile, but the token flow leaves them usable.
 * Collaborators are injected, so an action needs no set-up of its own here.
 */
#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

class EndGameEventManager;
class UIEndGameEventStatus;

// What the map's mailbox does for the end-game event.

class EndGameEventStartAction : public MessageAction {
    DESCRIBED(EndGameEventStartAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<EndGameEventManager> m_endGameEventManager;
};

class EndGameEventEndAction : public MessageAction {
    DESCRIBED(EndGameEventEndAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<EndGameEventManager> m_endGameEventManager;
};

class EndGameTokenFlowAction : public MessageAction {
    DESCRIBED(EndGameTokenFlowAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    Inject<EndGameEventManager> m_endGameEventManager;
    // Shows the new points and calls back when done.
    Inject<UIEndGameEventStatus> m_uiEndGameEventStatus;
};
