#include "backend/profile/CoreProgressBase.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CoreProgressBase) {}
