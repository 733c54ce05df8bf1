#pragma once

#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

// Sets the frame rate, again each time the player enters the map or a level, and the rate at which the screen may
// rest: on the map, and in a level while it is paused.
class QualitySettingManager : public Object, public IStartable {
    DESCRIBED(QualitySettingManager, Object)

public:
    void OnContextStart() override;
    void SetTargetFrameRate(int frameRate);

private:
    void SetRestingFrameRate() const;

    bool m_onMap = false;
    bool m_levelPaused = false;
};
