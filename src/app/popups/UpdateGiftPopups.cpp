/*
 * Registers both gift popups with reflection, describing no fields for either.
 */
#include "app/popups/UpdateGiftPopups.h"

#include "engine/reflect/Describe.h"

DESCRIBE(UpdateAvailablePopup) {}
DESCRIBE(UpdateInstalledGiftPopup) {}
