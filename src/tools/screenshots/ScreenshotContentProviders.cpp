/*
 * Collects the screenshot providers under a root and runs them in turn through one shared routine.
 * One class searches beneath itself, the other beneath the tutorial manager. The list is gathered
 * when TakeScreenshots is called, so a provider added later is not in that run.
 */
#include "tools/screenshots/ScreenshotContentProviders.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "tools/screenshots/IGenericScreenshotProvider.h"
#include "tutorial/TutorialManager.h"
#include "ui/inlevel/LevelPopup.h"

DESCRIBE(GenericScreensotContentProvider) {}
DESCRIBE(TutorialScreenshotContentProvider) {
    FIELDS(m_tutorialManager);
}

namespace {

// Each provider's routine runs to its end before the next begins.
Routine RunProviders(std::vector<Ref<IGenericScreenshotProvider>> providers, Ref<ILocalizationScreenshots> tool) {
    // The list and the tool are parameters by value, so the routine keeps its own copies while it
    // is suspended, after the caller has returned.
    for (const Ref<IGenericScreenshotProvider>& provider : providers) {
        if (provider) co_await provider->TakeScreenshots(tool);
    }
}

} // namespace

void GenericScreensotContentProvider::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}

Routine GenericScreensotContentProvider::TakeScreenshots(Ref<ILocalizationScreenshots> tool) {
    return RunProviders(GetComponentsInChildren<IGenericScreenshotProvider>(Inactive::Include), std::move(tool));
}

void TutorialScreenshotContentProvider::OnAwake() {
    // Inactive popups are registered too, since a popup may be hidden when this object awakes.
    for (const Ref<Lumo::IPopup>& popup : GetComponentsInChildren<Lumo::IPopup>(Inactive::Include))
        popup->Register();
}

void TutorialScreenshotContentProvider::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}

Routine TutorialScreenshotContentProvider::TakeScreenshots(Ref<ILocalizationScreenshots> tool) {
    // Inactive providers are left out here, so what is active under the manager at the call
    // decides which pictures are asked for.
    return RunProviders(m_tutorialManager->GetComponentsInChildren<IGenericScreenshotProvider>(Inactive::Skip),
                        std::move(tool));
}
