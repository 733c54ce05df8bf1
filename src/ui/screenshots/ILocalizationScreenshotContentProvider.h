#pragma once

#include "engine/async/Task.h"

class ILocalizationScreenshots;

// A part of a localization-screenshot scene that brings its screens before the screenshot tool, one after another.
class ILocalizationScreenshotContentProvider {
public:
    virtual ~ILocalizationScreenshotContentProvider() = default;

    virtual void SetActive(bool active) = 0;
    virtual Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) = 0;
};
