#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// Finds what a tutorial step points at. TODO(tutorials): nothing asks it.
class TutorialTargetController : public Object {
    DESCRIBED(TutorialTargetController, Object)
};
