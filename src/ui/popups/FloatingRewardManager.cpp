/*
 * Describes the class to the reflection system, with no fields.
 */
#include "ui/popups/FloatingRewardManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(FloatingRewardManager) {}
