#pragma once

#include "engine/async/Observable.h"
#include "ui/screenshots/LocalizationScreenshotsBase.h"

// The tool that would photograph every screen in every language. It stands idle: it never runs, and it finishes each
// request at once, without changing the language.
class LocalizationScreenshots : public LocalizationScreenshotsBase {
    DESCRIBED(LocalizationScreenshots, LocalizationScreenshotsBase)

public:
    static bool IsRunning() { return false; }

    Routine TakeScreenshots(LocalizedScreen screen, Delegate<> onLocaleChange, bool yieldAfterLocaleChange) override;
    // One value and the completion, on each subscription; no routine runs.
    Observable<> TakeScreenshotAsObservable(LocalizedScreen screen, Delegate<> onLocaleChange,
                                            bool yieldAfterLocaleChange);
    // Would take the testers' tools out of the pictures; leaves the tree as it is.
    virtual void DestroyCheats(const Ref<SceneObject>& root);
};
