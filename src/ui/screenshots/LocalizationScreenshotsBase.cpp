/*
 * Gives the common base of the screenshot tools an empty description.
 */
#include "ui/screenshots/LocalizationScreenshotsBase.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LocalizationScreenshotsBase) {}
