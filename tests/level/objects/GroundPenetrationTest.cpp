#include "engine/base/Math.h"
#include "engine/physics/PhysicsBody.h"
#include "level/characters/firefly/FireflyComponent.h"
#include "level/flow/GameManager.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "support/LevelTest.h"

namespace {

using GroundPenetrationTest = LevelTest;

// A body that has ended a step deep inside the ground is found there and lifted out a unit a frame toward the middle
// of the view; the firefly is told while it is inside, and told again once it is out.
TEST_F(GroundPenetrationTest, ABodyInsideTheGroundIsPutBackOutAndAFireflyIsTold) {
    Open("fireflies");
    RunSeconds(0.5);
    const auto firefly = All<FireflyComponent>().front();
    const auto block = At<BlockComponent>(17, 0);
    ASSERT_TRUE(firefly && block);
    const auto bodyOf = [](const Component* part) { return Ref(part)->GetComponent<PhysicsBody>(); };
    ASSERT_NE(bodyOf(block)->Type(), BodyType::Static);

    const auto inside = [&] { return firefly->IsInsideCollider(); };
    EXPECT_FALSE(inside());

    const Vector2 buried = InWorld({20, -4});
    block->GetLevelObject()->SetPosition(buried);
    firefly->GetLevelObject()->SetPosition(InWorld({24, -4}));
    RunFrames(1);
    EXPECT_TRUE(inside());
    EXPECT_GT(block->GetLevelObject()->Position().y, buried.y + 0.5f);

    // Out of flat ground is out of the outline's box too: it must hear that, or it would never fly again.
    ASSERT_TRUE(RunUntil([&] { return !inside(); }, 3));
    EXPECT_GT(PlaceOf(firefly.Get()).y, 0);
    EXPECT_GT(PlaceOf(block.Get()).y, 0);
}

} // namespace
