#pragma once

#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

// Sets the frame rate, again each time the player enters the map or a level.
class QualitySettingManager : public Object, public IStartable {
    DESCRIBED(QualitySettingManager, Object)

public:
    void OnContextStart() override;
    void SetTargetFrameRate(int frameRate);
};
