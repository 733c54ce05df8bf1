/*
 * Checks the shortcut by which a ground fill skips its colour grading when the grading would
 * change nothing. Configurations are applied to copies of the ground's materials to see which get
 * the ungraded keyword. One shape is then drawn with the keyword and without it, and the two
 * pictures are compared pixel by pixel.
 */
#include "engine/render/Material.h"
#include "engine/render/spline/SplineShape.h"
#include "level/presentation/scenery/ground/LevelGroundConfig.h"
#include "support/RenderTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using GroundLookTest = RenderTest;

TEST_F(GroundLookTest, AFillThatItsGradingWouldLeaveAsItIsIsDrawnUngradedAndLooksTheSame) {
    // Stripes of many colours, so that any change to the grading shows.
    Bitmap pixels({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            pixels.SetPixel(x, y, Color(x / 63.f, y / 63.f, ((x + y) % 7) / 6.f));
    }
    // The lambda owns the encoded bytes, so the texture can read them at any later time.
    const auto readPng = [png = pixels.EncodePng()] { return png; };
    AssetLibrary::Add(TypeOf<Texture>(), "stripes",
                      Adopt(std::make_unique<Texture>("stripes", pixels.Size(), readPng)));
    AssetLibrary::AddFile("Plain.data.json", R"({"$type": "LevelGroundConfig", "groundTex": "stripes", "tile": 0.25})");
    AssetLibrary::AddFile("Tinted.data.json",
                          R"({"$type": "LevelGroundConfig", "groundTex": "stripes", "tile": 0.25,
                              "centerHighlight": "#FF000040"})");
    AssetLibrary::AddFile("Grey.data.json", R"({"$type": "LevelGroundConfig", "groundTex": "stripes", "tile": 0.25,
                                               "centerSaturation": 0.5})");

    // Works on fresh copies, so that a keyword set for one configuration cannot carry over to the
    // next or into the library's materials.
    const auto looks = [](const std::string& config) {
        const Ref<Material> fill = Adopt(AssetLibrary::Load<Material>("GroundFill")->Copy());
        const Ref<Material> border = Adopt(AssetLibrary::Load<Material>("GroundBorder")->Copy());
        AssetLibrary::Load<LevelGroundConfig>(config)->ApplyTo(*fill, *border);
        return fill;
    };
    EXPECT_FALSE(looks("Tinted")->HasKeyword(LevelGroundConfig::UngradedKeyword));
    EXPECT_FALSE(looks("Grey")->HasKeyword(LevelGroundConfig::UngradedKeyword));
    const Ref<Material> plain = looks("Plain");
    // Must hold before the pictures are taken: without the keyword both would be graded, and would
    // agree whatever the shortcut did.
    ASSERT_TRUE(plain->HasKeyword(LevelGroundConfig::UngradedKeyword));

    const auto ground = Spawn(R"({"SplineShape": {"outline": [[-8, -1], [0, 2], [8, -1], [8, -4], [-8, -4]]}})");
    ground->GetComponent<SplineShape>()->SetMaterial(plain);
    const Bitmap ungraded = Graphics::CaptureScreen();
    plain->SetKeyword(LevelGroundConfig::UngradedKeyword, false);
    const Bitmap graded = Graphics::CaptureScreen();
    int differing = 0, striped = 0;
    for (int y = 0; y < graded.Height(); ++y) {
        for (int x = 0; x < graded.Width(); ++x) {
            const Color a = ungraded.Pixel(x, y), b = graded.Pixel(x, y);
            // Lets a channel be off by one step of 255, as rounding may cause, but not by two.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1.5f / 255;
            // Counts what is not white in the ungraded picture, since two empty pictures would
            // agree as well.
            striped += a != Color::White;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(striped, graded.Width() * graded.Height() / 3) << "the ground is drawn";
}
