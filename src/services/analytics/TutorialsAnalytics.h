#pragma once

#include "engine/base/Object.h"
#include "engine/reflect/Described.h"

// Reports the steps of the tutorials in a level. TODO(tutorials): there are none to report.
class CoreTutorialsAnalytics : public Object {
    DESCRIBED(CoreTutorialsAnalytics, Object)
};

// The same on the map. TODO(tutorials): there are none to report.
class MetaTutorialsAnalytics : public Object {
    DESCRIBED(MetaTutorialsAnalytics, Object)
};
