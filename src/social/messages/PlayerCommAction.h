#pragma once

#include "services/mailbox/MessageAction.h"

class IPlayerCommController;
class Inventory;

// Runs the feed's landing sequence in its turn among the map's actions: the server's gifts with their messages,
// claimed rewards, then at most one message that opens by itself. The play buttons wait only while such a message must
// be seen before the next level.
class PlayerCommAction : public MessageAction {
    DESCRIBED(PlayerCommAction, MessageAction)

public:
    bool ShouldLockButtons() const override;
    Observable<> Run() override;

private:
    Inject<IPlayerCommController> m_playerComm;
    Inject<Inventory> m_inventory;
};
