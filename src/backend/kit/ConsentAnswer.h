#pragma once

#include "engine/reflect/Enum.h"

// What the player has said to a consent request.
enum class ConsentAnswer { NotAnswered, Obsolete, Yes, No };
ENUM_NAMES(ConsentAnswer, NotAnswered, Obsolete, Yes, No)
