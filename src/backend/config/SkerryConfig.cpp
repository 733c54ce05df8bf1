/*
 * Registers SkerryConfig for reflection, with no fields named here.
 */
#include "backend/config/SkerryConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SkerryConfig) {}
