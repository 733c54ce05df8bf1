#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/MessageAction.h"

class ShopEventButton;
class ShopEventManager;

// What the map's mailbox does for the kiosk.

// Shows that the kiosk is open, once for each event.
class ShopEventStartAction : public MessageAction {
    DESCRIBED(ShopEventStartAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<ShopEventManager> m_shopEvent;
};

// Winds up the kiosk that has closed.
class ShopEventEndAction : public MessageAction {
    DESCRIBED(ShopEventEndAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override;

private:
    Inject<ShopEventManager> m_shopEvent;
};

// Flies the leaves of the level just won into the kiosk's button.
class ShopEventTokenFlowAction : public MessageAction {
    DESCRIBED(ShopEventTokenFlowAction, MessageAction)

public:
    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override;

private:
    Inject<ShopEventButton> m_button;
};
