#include "core/events/streams/StreamAnimationEventListener.h"
#include "core/util/streams/SkeletonExtensions.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "support/AsyncTest.h"

using AnimationStreamsTest = AsyncTest;

TEST_F(AnimationStreamsTest, AClipReportsItsStartItsEventsAndItsEnd) {
    const Ref<SceneObject> object = Spawn(R"json({
        "ClipPlayer": {"clips": {"Open": {"length": 2, "scale": "1 2", "events": "0.5:OnAnimationEventInternal(lid)"}}},
        "StreamAnimationEventListener": {"m_animation": "."}})json");
    const auto listener = object->GetComponent<StreamAnimationEventListener>();
    const auto tenths = [](const TimedEvent& event) { return static_cast<int>(event.time * 10); };
    const auto lid = listener->OnAnimationEvent().Filter([](const TimedEvent& event) { return event.text == "lid"; });
    const auto heard = Record(listener->OnAnimationStart().Merge(lid).Merge(listener->OnAnimationEnd()).Map(tenths));
    object->GetComponent<ClipPlayer>()->Play();
    RunSeconds(3);
    DestroyNow(object);
    EXPECT_EQ(*heard, "0 5 20 |");
}

TEST_F(AnimationStreamsTest, ARigAnimationStartsAtTheCallAndTicksOnce) {
    AssetLibrary::AddFile("testWaver.rig.json", R"({
        "bones": {"arm": "at 80,0"}, "animations": {"Wave": {"arm.turn": "0 90", "events": "0.5:half"}}})");
    const Ref<RigTracks> tracks = &Spawn(R"({"RigRenderer": "testWaver"})")->GetComponent<RigRenderer>()->Player();
    const auto played = SkeletonExtensions::PlayAnimationAsObservable(tracks, "Wave").Map([] { return 2; });
    const auto events = Record(SkeletonExtensions::EventAsObservable(tracks).Map([] { return 1; }));
    RunSeconds(0.75);
    const auto heard = Record(played);
    RunSeconds(0.5);
    EXPECT_EQ(*events, "1 ");
    EXPECT_EQ(*heard, "2 |");
}
