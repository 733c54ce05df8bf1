#pragma once

#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

// Keeps the device from dimming its screen while the game runs.
class ApplicationInitializer : public Object, public IStartable {
    DESCRIBED(ApplicationInitializer, Object)

public:
    void OnContextStart() override;
};
