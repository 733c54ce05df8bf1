#pragma once

#include "app/loader/IdleService.h"

// The client of the team chat. TODO(team-chat): it never connects.
class MessageManager : public IdleService {
    DESCRIBED(MessageManager, IdleService)
};
