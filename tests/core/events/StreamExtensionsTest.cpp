#include "core/events/streams/StreamExtensions.h"

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleProvider.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Describe.h"
#include "support/AssetProject.h"
#include "support/AsyncTest.h"

class UpdateCounter : public SceneBehaviour {
    DESCRIBED(UpdateCounter, SceneBehaviour)

public:
    int updates = 0;

private:
    void OnAwake() override { RegisterUpdate(); }
    void OnUpdate() override { ++updates; }
};

DESCRIBE(UpdateCounter) {}

using StreamExtensionsTest = AsyncTest;

TEST_F(StreamExtensionsTest, TheFrameStreamGoesOnWhileTheAppIsPaused) {
    const auto script = SceneObject::Create("Script")->AddComponent<UpdateCounter>();
    const auto pauses = Record(StreamExtensions::OnApplicationPauseAsObservable().Map([](bool on) { return +on; }));
    const auto frames = Record(StreamExtensions::OnUpdateAsObservable().Map(Time::FrameCount));
    RunFrames(1);
    m_engine->SetPaused(true);
    RunFrames(2);
    m_engine->SetPaused(false);
    EXPECT_EQ(*pauses, "1 0 ");
    EXPECT_EQ(*frames, "1 2 3 ");
    EXPECT_EQ(script->updates, 1);
}

TEST_F(StreamExtensionsTest, AKeyedLoadReportsItsProgressEachFrameUntilItIsDoneOrDisposed) {
    struct SlowProvider : BundleProvider {
        void Provide(Ref<BundleRequest> asked) override { request = asked; }
        Ref<BundleRequest> request;
    };
    AssetProject project;
    project.Write("forest/packaging.json", R"({"bundle": "forest", "remote": true, "provider": "Slow"})");
    project.Write("forest/oak.txt", "Oak");
    ASSERT_EQ(project.Build(), "");
    AssetStore::Current().SetShippedFolder(project.Folders().output);
    const auto provider = std::make_shared<SlowProvider>();
    KeyedAssets::SetProvider("Slow", provider);

    const auto load = KeyedAssets::Load<TextAsset>("oak");
    std::vector<float> kept, dropped;
    std::string text;
    StreamExtensions::AsObservable(load, {Owner::Run(), [&](float part) { kept.push_back(part); }})
        .Subscribe(Owner::Run(), [&](const auto& handle) { text = handle.Result()->Text(); });
    const Subscription halfWay =
        StreamExtensions::AsObservable(load, {Owner::Run(), [&](float part) { dropped.push_back(part); }})
            .Subscribe(Owner::Run(), [] { FAIL(); });
    provider->request->SetProgress({50, 100});
    RunFrames(1);
    halfWay.Dispose();
    RunFrames(1);
    provider->request->Complete(
        AssetPackage::OpenBundle(Files::Join(project.Folders().served, provider->request->Location().primaryKey)));
    RunFrames(2);
    EXPECT_EQ(kept, std::vector({0.0f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(dropped, std::vector({0.0f, 0.5f}));
    EXPECT_EQ(text, "Oak");
    EXPECT_TRUE(Record(StreamExtensions::AsObservable(AssetHandle()).Map([] { return 0; }))->starts_with("!Invalid"));
}
