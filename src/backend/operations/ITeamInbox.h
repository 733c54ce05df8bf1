#pragma once

#include "backend/responses/InboxRecords.h"

#include <vector>

// What the player state hands to the team inbox: the messages that the server holds for the player.
class ITeamInbox {
public:
    virtual ~ITeamInbox() = default;

    virtual void SetInboxMessages(std::vector<Teams::InboxMessage> messages) = 0;
};
