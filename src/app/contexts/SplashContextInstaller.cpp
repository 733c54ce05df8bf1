/*
 * Registers the splash installer with reflection, describing no fields for it.
 */
#include "app/contexts/SplashContextInstaller.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SplashContextInstaller) {}
