#pragma once

#include "engine/async/Observable.h"
#include "engine/scene/Behaviour.h"
#include "ui/screenshots/ILocalizationScreenshotContentProvider.h"

class TutorialManager;

// Runs the widgets' screenshot providers beneath it, inactive ones too, one after the other in the tree's order.
class GenericScreensotContentProvider : public Behaviour, public ILocalizationScreenshotContentProvider {
    DESCRIBED(GenericScreensotContentProvider, Behaviour)

public:
    void SetActive(bool active) override;
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;
    Observable<> TakeScreenshotsAsObservable(Ref<ILocalizationScreenshots> tool) {
        return TakeScreenshots(std::move(tool)).AsObservable();
    }
};

// Does so for the active providers beneath the tutorial runner, and registers the tutorial popups beneath itself so
// that they exist for the pictures.
class TutorialScreenshotContentProvider : public Behaviour, public ILocalizationScreenshotContentProvider {
    DESCRIBED(TutorialScreenshotContentProvider, Behaviour)

public:
    void SetActive(bool active) override;
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

private:
    void OnAwake() override;

    Ref<TutorialManager> m_tutorialManager;
};
