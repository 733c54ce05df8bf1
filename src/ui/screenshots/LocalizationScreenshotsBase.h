#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "ui/localization/labels/ILocalizedElement.h"

// A screen and its labels, as it is handed to the screenshot tool.
struct LocalizedScreen {
    std::string name;
    std::vector<Ref<ILocalizedElement>> elements;
};

// Photographs a screen once in each language, for translators.
class ILocalizationScreenshots {
public:
    virtual ~ILocalizationScreenshots() = default;

    virtual Routine TakeScreenshots(LocalizedScreen screen, Delegate<> onLocaleChange, bool yieldAfterLocaleChange) = 0;
};

class LocalizationScreenshotsBase : public SceneBehaviour, public ILocalizationScreenshots {
    DESCRIBED(LocalizationScreenshotsBase, SceneBehaviour)

public:
    struct ScreenshotContent {
        std::string path;
        std::vector<LocalizedElementMarker> markers;
    };
};
