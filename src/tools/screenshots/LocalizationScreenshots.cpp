/*
 * Answers each request without a picture: the routine ends after one frame, the observable gives
 * its value without that wait, and the locale callback is not called.
 */
#include "tools/screenshots/LocalizationScreenshots.h"

#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"

DESCRIBE(LocalizationScreenshots) {}

Routine LocalizationScreenshots::TakeScreenshots(LocalizedScreen, Delegate<>, bool) {
    co_await NextFrame();
}

Observable<> LocalizationScreenshots::TakeScreenshotAsObservable(LocalizedScreen, Delegate<>, bool) {
    return Streams::Just();
}

void LocalizationScreenshots::DestroyCheats(const Ref<SceneObject>&) {}
