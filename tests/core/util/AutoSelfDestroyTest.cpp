#include "core/util/pools/AutoSelfDestroy.h"

#include "core/util/pools/SceneObjectPool.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using AutoSelfDestroyTest = EngineTest;

TEST_F(AutoSelfDestroyTest, AReusedObjectWaitsItsFullDelayAgain) {
    AssetLibrary::AddFile("TestPuff.template.json", R"({"AutoSelfDestroy": 1})");
    const auto original = AssetLibrary::Load<SceneObject>("TestPuff");
    const auto puff = SceneObjectPool::New(original, 1);
    int ticks = 0;
    const Lifetime listening;
    puff->GetComponent<AutoSelfDestroy>()->DestroyAsObservable().Subscribe(listening, [&] { ++ticks; });
    RunFrames(50);
    EXPECT_EQ(SceneObjectPool::New(original, 1), puff);
    RunFrames(55);
    EXPECT_TRUE(puff->IsActive());
    RunFrames(10);
    EXPECT_FALSE(puff->IsActive());
    EXPECT_EQ(ticks, 1);

    const auto unpooled = Instantiate(original.Get());
    RunFrames(65);
    EXPECT_FALSE(unpooled);
}
