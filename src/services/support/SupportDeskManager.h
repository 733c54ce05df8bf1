#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// The help centre and the player's tickets. TODO(support)
class SupportDeskManager : public Object {
    DESCRIBED(SupportDeskManager, Object)
};
