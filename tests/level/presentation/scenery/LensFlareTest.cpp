#include "engine/render/SpriteRenderer.h"
#include "level/presentation/scenery/light/LensFlare.h"
#include "support/RenderTest.h"

#include <fmt/format.h>

using LensFlareTest = RenderTest;

// Whatever the physics can find over the light dims its flare, not only ground and blocks: smoke, a kill zone's trigger
// and a passing bird as well.
TEST_F(LensFlareTest, AnythingOverTheLightDimsItsFlare) {
    AddSprite("spot", Color::White, true);
    const Ref<SceneObject> flare = Spawn(R"({
        "/Light": {"pos": [1, 1], "LensFlare": ["Glow"]},
        "/Glow": {"LensFlareLayer": {"Distance": 0.5, "MaxAlpha": 0.2}, "SpriteRenderer": {"sprite": "spot"}}})");
    const Ref<SpriteRenderer> glow = flare->GetTransform()->Find("Glow")->GetComponent<SpriteRenderer>();
    RunFrames();
    ASSERT_TRUE(glow->IsEnabled());
    EXPECT_NEAR(glow->Alpha(), 0.2f, 1e-5);

    for (const char* layer : {"Ground", "Block", "SmokeCloud", "KillZone", "Bird"}) {
        SCOPED_TRACE(layer);
        const Ref<SceneObject> cover =
            Spawn(fmt::format(R"({{"pos": [1, 1], "layer": "{}", "CircleCollider": {{"radius": 0.3, "trigger": {}}}}})",
                              layer, std::string_view(layer) == "KillZone"));
        RunFrames();
        EXPECT_EQ(glow->Alpha(), 0);
        Destroy(cover);
        RunFrames(2);
        EXPECT_NEAR(glow->Alpha(), 0.2f, 1e-5);
    }
}
