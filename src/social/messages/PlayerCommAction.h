#pragma once

#include "meta/map/mailbox/MessageAction.h"

class IPlayerCommController;

// Runs the feed's landing sequence in its turn among the map's actions: claimed rewards, then at most one message that
// opens by itself. The play buttons wait only while such a message must be seen before the next level.
class PlayerCommAction : public MessageAction {
    DESCRIBED(PlayerCommAction, MessageAction)

public:
    bool ShouldLockButtons() const override;
    Observable<> Run() override;

private:
    Inject<IPlayerCommController> m_playerComm;
};
