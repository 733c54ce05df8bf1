/*
 * Lists trackUiActions as the config's field for the engine's reflection.
 */
#include "services/analytics/AnalyticsConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AnalyticsConfig) {
    FIELDS(trackUiActions);
}
