#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "level/presentation/scenery/parallax/PaperSky.h"
#include "support/RenderTest.h"

#include <gmock/gmock.h>

using PaperSkyTest = RenderTest;

// The sky's rows above its sheets' reaches are painted by cheaper variants of its shader, each in a draw call of its
// own, and the picture stays the same to the last byte.
TEST_F(PaperSkyTest, RowsAboveTheSheetsArePaintedByCheaperVariantsAndLookTheSame) {
    Screen::SetSize({1920, 1080});
    AddSprite("block", Color::White);
    AssetStore::Current().Add("material", "Sky", R"({"shader": "paper_sky", "blend": "Opaque", "_Top": "#8FD0E4",
                                                     "_High": "#ADDDE6", "_Low": "#D2ECE4", "_Horizon": "#FDEFD2"})");
    const Ref<Material> material = Adopt(AssetLibrary::Load<Material>("Sky")->Copy());
    material->SetFloat("_CamPosX", 3.7f);
    const auto spawnSky = [&](const char* renderer) {
        const auto sky =
            Spawn(fmt::format(R"({{"pos": [1.3, 6], "{}": {{"sprite": "block", "size": [120, 80]}}}})", renderer));
        sky->GetComponent<SpriteRenderer>()->SetMaterial(material);
        return sky;
    };
    const auto whole = spawnSky("SpriteRenderer");
    const auto pieces = spawnSky("PaperSky");

    // The view reaches from below the horizon's sheet to above the high one, and a little aside.
    for (const float top : {14.f, 11.5f}) {
        m_camera->GetTransform()->SetPosition({0.37f, top - 7, -10});
        m_camera->SetSize(7);
        whole->SetActive(true);
        pieces->SetActive(false);
        const Bitmap expected = Graphics::CaptureScreen();
        const int wholeCalls = Graphics::FrameCounts().drawCalls;
        whole->SetActive(false);
        pieces->SetActive(true);
        const Bitmap picture = Graphics::CaptureScreen();
        EXPECT_GT(Graphics::FrameCounts().drawCalls, wholeCalls) << top;
        int differing = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x)
                differing += picture.Pixel(x, y) != expected.Pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << top;
    }

    // On a small screen a piece would not be worth its draw call.
    Screen::SetSize({320, 180});
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::FrameCounts().drawCalls, 1);
}
