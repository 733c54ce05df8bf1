/*
 * Describes the layer before the order, as in the authored pair.
 */
#include "ui/layout/SortingSettings.h"

#include "engine/reflect/Describe.h"

DESCRIBE(SortingSettings) {
    FIELDS(layer, order);
}
