/*
 * Runs popups through the screenshot tool in turn: each one that supports it is shown by
 * PopupHost, awaited, left to take its pictures and closed before the next opens. The base
 * provider's own TakeScreenshots only lets a frame pass. The subclass feeds its authored list to
 * the shared static sequence.
 */
#include "ui/screenshots/PopupScreenshotProviders.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PopupHostScreenshotContentProvider) {}

DESCRIBE(CustomPopupScreenshotContentProvider) {
    FIELDS(m_popups);
}

void PopupHostScreenshotContentProvider::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}

Routine PopupHostScreenshotContentProvider::TakeScreenshots(Ref<ILocalizationScreenshots>) {
    co_await NextFrame();
}

Routine PopupHostScreenshotContentProvider::RunScreenshotSequence(Ref<ILocalizationScreenshots> tool,
                                                                  std::vector<Ref<UI::Popup>> popups) {
    for (const Ref<UI::Popup>& original : popups) {
        if (!original->SupportsLocalizationScreenshots()) {
            continue;
        }
        // The list holds originals. What is awaited, photographed and closed is the popup that
        // Show returns.
        const Ref<UI::Popup> popup = PopupHost::Show(original, {}, original->GetScreenshotsContent());
        // A popup that is no longer appearing is not waited for, as the sequence could hang on an
        // event that has already passed.
        if (popup->IsAppearing()) {
            co_await popup->OnAppearedAsObservable().First();
        }
        co_await popup->TakeScreenshots(tool);
        popup->CloseImmediate();
    }
}
