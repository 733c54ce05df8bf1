#include "services/support/SupportDeskManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SupportDeskManager) {}
