#pragma once

#include "engine/async/Task.h"

class ILocalizationScreenshots;

// A widget that readies itself for the screenshot tool's pictures: the resource bar, the booster menu, the HUD, the
// star chest's bar, the pause menu, or any text.
class IGenericScreenshotProvider {
public:
    virtual ~IGenericScreenshotProvider() = default;

    virtual Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) = 0;
};
