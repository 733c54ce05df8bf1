/*
 * Tests reuse of pooled objects through the static calls New, Dispose and PreAllocate. One
 * template serves all the tests, and the number of children under the pool shows whether objects
 * were reused or newly made.
 */
#include "core/util/pools/SceneObjectPool.h"

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

class SceneObjectPoolTest : public EngineTest {
protected:
    // The template has to be registered before it can be loaded, and each test then asks the pool
    // for copies of it.
    SceneObjectPoolTest() {
        AssetLibrary::AddFile("TestPuff.template.json", "{}");
        m_puff = AssetLibrary::Load<SceneObject>("TestPuff");
    }

    // Without the pool's own copy of the template.
    static int InstancesUnderThePool() { return SceneObjectPool::Instance()->GetTransform()->ChildCount() - 1; }

    Ref<SceneObject> m_puff;
};

} // namespace

TEST_F(SceneObjectPoolTest, HandsOutTheLongestIdleAndEachOnlyOnce) {
    const auto first = SceneObjectPool::New(m_puff);
    const auto second = SceneObjectPool::New(m_puff);
    const auto holder = SceneObject::Create("Holder");
    holder->GetTransform()->SetLocalPosition({5, 0, 0});
    // Keeping the local position puts the object at x 5 in the world, so the zero checked later
    // shows that it left the holder.
    second->GetTransform()->SetParent(holder->GetTransform(), Keep::Local);
    // The second object is disposed of twice. The repeat must not queue it again, or two users
    // would later share one object.
    for (const auto& object : {second, first, second}) {
        SceneObjectPool::Dispose(object);
    }
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(second->GetTransform()->Position(), Vector3(0));
    // Objects return in the order they were given back, so second comes before first. The third
    // request finds nothing idle and gets a new object.
    EXPECT_EQ(SceneObjectPool::New(m_puff), second);
    EXPECT_EQ(SceneObjectPool::New(m_puff), first);
    EXPECT_NE(SceneObjectPool::New(m_puff), second);
    EXPECT_TRUE(second->IsActive());
}

TEST_F(SceneObjectPoolTest, ARingTakesBackItsOldestAndReplacesWhatWasDestroyed) {
    const auto first = SceneObjectPool::New(m_puff, 2);
    // The limit of 2 from the first call stays in force, and the 9 is ignored. Otherwise the next
    // request would make a new object instead of taking back the oldest.
    const auto second = SceneObjectPool::New(m_puff, 9);
    // Moved out of the pool on purpose: when the ring takes the object back, it must also return
    // under the pool for the final count to be 2.
    first->GetTransform()->SetParent(nullptr);
    DestroyNow(second);
    EXPECT_EQ(SceneObjectPool::New(m_puff), first);
    // The turn has come to the destroyed object, whose place is filled by a new one.
    EXPECT_TRUE(SceneObjectPool::New(m_puff, 2));
    EXPECT_EQ(InstancesUnderThePool(), 2);
}

TEST_F(SceneObjectPoolTest, PreloadsComeWithTheSceneAndStrangersAreDestroyed) {
    AssetLibrary::AddFile("Pooled.scene.json", R"({"/Pool": {
        "SceneObjectPool": {"preloadConfigs": [{"template": "TestPuff", "instances": 2}]}}})");
    Scenes::LoadNow("Pooled");
    // The number is a total, not an addition: with 2 already loaded by the scene, asking for 1
    // adds nothing and asking for 3 adds one.
    SceneObjectPool::PreAllocate(m_puff, 1);
    EXPECT_EQ(InstancesUnderThePool(), 2);
    SceneObjectPool::PreAllocate(m_puff, 3);
    EXPECT_EQ(InstancesUnderThePool(), 3);

    const auto stranger = SceneObject::Create("Stranger");
    // An object the pool did not make cannot be queued, so it is destroyed, which takes effect
    // within the next frame.
    SceneObjectPool::Dispose(stranger);
    RunFrames(1);
    EXPECT_FALSE(stranger);
}
