/*
 * Registers the disk error popup with reflection, describing no fields for it.
 */
#include "app/popups/DiskErrorPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(DiskErrorPopup) {}
