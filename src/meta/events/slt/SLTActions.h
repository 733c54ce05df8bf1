#pragma once

#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

class GenericPlayButton;
class SLTEventButton;
class SLTEventManager;

// The SLT event's start: its popup opens by itself for the first event that the player meets.
class SLTEventStartAction : public MessageAction {
    DESCRIBED(SLTEventStartAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<SLTEventManager> m_sltManager;
};

// After a won SLT level a token flies to the event's button, and the popup then opens to show the way on, unless the
// player has gone for a play button meanwhile. A waiting chest opens the popup all the same. The map goes on with the
// popup open.
class SLTMapTokenFlowAction : public MessageAction {
    DESCRIBED(SLTMapTokenFlowAction, MessageAction)

public:
    bool ShouldLockButtons() const override;
    Observable<> Run() override;

private:
    Routine Flow();

    Inject<SLTEventButton> m_sltEventButton;
    Inject<SLTEventManager> m_sltManager;
    InjectAll<GenericPlayButton> m_playButtons;
};

// Opens the SLT popup, and ends when it closes.
class SLTShowPopupAction : public MessageAction {
    DESCRIBED(SLTShowPopupAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Routine Show();

    Inject<SLTEventManager> m_sltManager;
};

// Hands out the chests that the server has granted: in the popup while it shows the finished set, else one by one.
class SLTCheckRewardsAction : public MessageAction {
    DESCRIBED(SLTCheckRewardsAction, MessageAction)

public:
    bool ShouldLockButtons() const override;
    Observable<> Run() override;

private:
    Routine Claim();

    Inject<SLTEventManager> m_sltManager;
};
