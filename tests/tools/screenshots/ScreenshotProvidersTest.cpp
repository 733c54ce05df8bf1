/*
 * Runs the screenshot routines and counts the frames they take, which shows how many widgets they
 * waited for without a look at any picture. The observable form is checked by its values and its
 * completion.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "tools/screenshots/LocalizationScreenshots.h"
#include "tools/screenshots/ScreenshotContentProviders.h"

namespace {

class ScreenshotProvidersTest : public EngineTest {
protected:
    // The frames that a routine takes to end.
    int FramesOf(Routine routine) {
        const TaskHandle<> run = std::move(routine).Start(Owner::Run());
        int frames = 0;
        // The limit of ten frames keeps a routine that does not end from hanging the test; one
        // that is over at its start gives 0.
        for (; run.IsRunning() && frames < 10; ++frames)
            RunFrames(1);
        return frames;
    }
};

TEST_F(ScreenshotProvidersTest, AContentProviderRunsTheWidgetsBeneathItOneAfterTheOtherInactiveOnesToo) {
    const Ref<SceneObject> empty = Spawn(R"({"GenericScreensotContentProvider": {}})");
    EXPECT_EQ(FramesOf(empty->GetComponent<GenericScreensotContentProvider>()->TakeScreenshots({})), 0);

    const Ref<SceneObject> screen = Spawn(R"({
        "GenericScreensotContentProvider": {},
        "/Bar": {"GenericScreenshotProvider": {}},
        "/Hidden": {"active": false, "/Menu": {"GenericScreenshotProvider": {"onlyInfoScreenshots": true}}}
    })");
    const Ref<GenericScreensotContentProvider> provider = screen->GetComponent<GenericScreensotContentProvider>();
    // One frame for each of the two widgets; the one beneath the inactive Hidden counts too.
    EXPECT_EQ(FramesOf(provider->TakeScreenshots({})), 2);

    provider->SetActive(false);
    EXPECT_FALSE(screen->IsActive());
    provider->SetActive(true);
    EXPECT_TRUE(screen->IsActive());
}

TEST_F(ScreenshotProvidersTest, TheToolNeverRunsAndFinishesEachRequestAtOnce) {
    const Ref<SceneObject> object = Spawn(R"({"LocalizationScreenshots": {}, "/Cheats": {}})");
    const Ref<LocalizationScreenshots> tool = object->GetComponent<LocalizationScreenshots>();
    EXPECT_FALSE(LocalizationScreenshots::IsRunning());

    bool localeChanged = false;
    const Observable<> pictures =
        tool->TakeScreenshotAsObservable({"Map", {}}, {Owner::Run(), [&] { localeChanged = true; }}, true);
    // Subscribed twice to show that each subscriber gets a value and the completion, both within
    // the call, as no frame runs in between.
    for (int time = 0; time < 2; ++time) {
        int values = 0;
        bool completed = false;
        pictures.Subscribe(
            Owner::Run(), [&](Unit) { ++values; }, {}, [&] { completed = true; });
        EXPECT_EQ(values, 1);
        EXPECT_TRUE(completed);
    }
    EXPECT_EQ(FramesOf(tool->TakeScreenshots({"Map", {}}, {}, false)), 1);
    // Neither the first request nor its two subscribers called the locale callback.
    EXPECT_FALSE(localeChanged);

    // The child named Cheats is still there after the call.
    tool->DestroyCheats(object);
    EXPECT_EQ(object->GetTransform()->Children().size(), 1u);
}

} // namespace
