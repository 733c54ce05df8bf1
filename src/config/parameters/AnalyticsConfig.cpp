/*
 * Registers the tracking switch for reflection, so configuration data can set it.
 */
#include "config/parameters/AnalyticsConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AnalyticsConfig) {
    FIELDS(trackUiActions);
}
