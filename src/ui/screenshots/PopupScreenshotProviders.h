#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "ui/screenshots/ILocalizationScreenshotContentProvider.h"

class ILocalizationScreenshots;

namespace UI {
class Popup;
}

// Opens popups one after the other for the localization screenshot tool, and lets each take its own pictures.
class PopupHostScreenshotContentProvider : public SceneBehaviour, public ILocalizationScreenshotContentProvider {
    DESCRIBED(PopupHostScreenshotContentProvider, SceneBehaviour)

public:
    static Routine RunScreenshotSequence(Ref<ILocalizationScreenshots> tool, std::vector<Ref<UI::Popup>> popups);

    void SetActive(bool active) override;
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    Observable<> TakeScreenshotsAsObservable(Ref<ILocalizationScreenshots> tool) {
        return TakeScreenshots(tool).AsObservable();
    }
};

// Does so for an authored list.
class CustomPopupScreenshotContentProvider : public PopupHostScreenshotContentProvider {
    DESCRIBED(CustomPopupScreenshotContentProvider, PopupHostScreenshotContentProvider)

public:
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override {
        return RunScreenshotSequence(tool, m_popups);
    }

private:
    std::vector<Ref<UI::Popup>> m_popups;
};
