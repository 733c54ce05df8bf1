/*
 * Describes the abstract config base, which has no fields itself.
 */
#include "config/remote/SkerryConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SkerryConfig) {}
