#pragma once

#include "engine/async/Task.h"
#include "ui/view/ContentTable.h"

class ILocalizationScreenshots;

// A popup that the localization screenshot tool can open and photograph.
class IPopupHostScreenshotProvider {
public:
    virtual ~IPopupHostScreenshotProvider() = default;

    virtual bool SupportsLocalizationScreenshots() const = 0;
    virtual Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) = 0;
    virtual ContentTable GetScreenshotsContent() const = 0;
};
