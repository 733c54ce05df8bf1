/*
 * Registers the two tutorial analytics types for reflection, without any fields.
 */
#include "services/analytics/TutorialsAnalytics.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CoreTutorialsAnalytics) {}
DESCRIBE(MetaTutorialsAnalytics) {}
