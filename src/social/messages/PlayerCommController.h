#pragma once

#include <memory>
#include <vector>
#include "app/loader/IdleService.h"

// One message from the maker to the player. TODO(player-messages)
struct MessageData {
    bool read = false;
    // Whether the player is taken back to the map to see it.
    bool back_to_lobby = false;
};

class IPlayerCommController {
public:
    virtual ~IPlayerCommController() = default;

    virtual int UnreadCount() const = 0;
    // In the order in which they are shown.
    virtual std::vector<std::shared_ptr<MessageData>> SortedMessages() const = 0;
};

// The feed of messages from the maker. TODO(player-messages): it is always empty.
class PlayerCommController : public IdleService, public IPlayerCommController {
    DESCRIBED(PlayerCommController, IdleService)

public:
    int UnreadCount() const override { return 0; }
    std::vector<std::shared_ptr<MessageData>> SortedMessages() const override { return {}; }
};
