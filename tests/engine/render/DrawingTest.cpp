/*
 * Paints small scenes and hand-built draw lists, then checks single pixels, numbers of blended or
 * differing pixels, and how many draw calls and triangles a picture took. The screen is 640 x 360
 * and the usual camera shows 9 units of height, so a unit is 40 pixels, and y runs upwards.
 * Sprites, shaders and materials are added before the scene text that names them. FrameCounts is
 * read after the capture it speaks of, since the next capture gives new numbers. Later tests watch
 * when textures, shader programs and decoding memory are let go.
 */
#include "engine/assets/AssetStore.h"
#include "engine/render/CoverageTexture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/render/internal/DevicePixels.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/spline/SplineShape.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/RenderTest.h"
#include "support/ScopedVariable.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <cstring>
#include <deque>
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#endif
#include <functional>
#include <map>

using DrawingTest = RenderTest;

namespace {

// Pixels of a world rectangle that are neither of two colours.
int BlendedPixels(const Bitmap& picture, const Camera& camera, const Rect& area, Color a, Color b) {
    // The world rectangle becomes whole pixels, with the upper ends left out of the loops. At 40
    // pixels to the unit, Rect{-2, 2, 2, 1.2f} covers about 80 by 48 pixels, from x 240 and y 260
    // on.
    const Vector2Int min(camera.WorldToScreen(area.Min())), max(camera.WorldToScreen(area.Max()));
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x)
            count += picture.Pixel(x, y) != a && picture.Pixel(x, y) != b;
    }
    return count;
}

// Pixels of a world rectangle that are darker than every colour drawn there, pure ones on white.
int DarkPixels(const Bitmap& picture, const Camera& camera, const Rect& area) {
    const Vector2Int min(camera.WorldToScreen(area.Min())), max(camera.WorldToScreen(area.Max()));
    int count = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const Color pixel = picture.Pixel(x, y);
            // The greatest channel tells a dark fringe from a plain soft edge. Red half over white
            // is (1, 0.5, 0.5) and still has a channel at 1, whereas a colour mixed with black
            // falls below 1 in all three. The comparison adds 1 or 0.
            count += std::max({pixel.r, pixel.g, pixel.b}) < 0.99f;
        }
    }
    return count;
}

} // namespace

TEST_F(DrawingTest, PaintsEveryKindOfRenderer) {
    AddSprite("red", Color::Red);
    AddSprite("turf", Color::Green);
    AddSprite("spark", Color::Magenta, true);
    Spawn(R"({"pos": [-6, 3], "SpriteRenderer": "red"})");
    Spawn(
        R"({"SplineShape": {"curve": [[-7, -3], [-4, -1], [-1, -3], [-4, -6]], "fillColor": "#00F", "borders": ["turf"],
                           "maxSlope": 60}})");
    Spawn(
        R"({"pos": [5, -2], "ParticleSystem": {"sprite": "spark", "burst": 12, "speed": 3, "direction": 0, "spread": 30}})");
    const auto comet = Spawn(R"({"pos": [-3, 3], "TrailRenderer": {"width": 0.4, "color": "#0FF"}})");

    AssetLibrary::AddFile("walker.rig.json", R"({"bones": {"body": "red"}, "animations": {"Walk": {"x": "0 480"}}})");
    Spawn(R"({"pos": [0, -3], "RigRenderer": {"rig": "walker", "animation": "Walk"}})");

    // The inset camera shows two units in 64 pixels, which is 32 pixels to the unit. The sprite
    // below uses the same scale, so it is two units wide around (5, 2): the dot is met at (5,
    // 2.5), and the camera's black background at (5, 1.5).
    RenderTarget target({64, 64});
    const auto inset = Spawn(R"({"pos": [100, 0], "Camera": {"size": 1, "background": "#000"},
                                "/Dot": {"pos": [0, 0.5], "SpriteRenderer": "red"}})");
    inset->GetComponent<Camera>()->SetTarget(&target);
    Sprite view(&target, {0.5f, 0.5f}, 32);
    Spawn(R"({"pos": [5, 2], "SpriteRenderer": {}})")->GetComponent<SpriteRenderer>()->SetSprite(&view);

    for (int frame = 1; frame <= 20; ++frame) {
        // The comet goes from (-3, 3) down to (1, 2) in twenty steps. Frame 10 puts it at (-1,
        // 2.5), where the trail's cyan is looked for below.
        comet->GetTransform()->SetPosition2D({-3 + frame * 0.2f, 3 - frame * 0.05f});
        RunFrames(1);
    }
    // Goes through a PNG and back, so the colours checked are those that a saved screenshot would
    // hold.
    const Bitmap picture = Bitmap::Decode(Graphics::CaptureScreen().EncodePng()).value();

    const std::pair<Vector2, const char*> expected[] = {
        {{-6, 3}, "FF0000"},     {{-4, -3}, "0000FF"},   {{-4, -0.7f}, "00FF00"},
        {{-4, -0.3f}, "FFFFFF"}, {{-1, 2.5f}, "00FFFF"}, {{6, -2}, "FF00FF"},
        {{5, 2.5f}, "FF0000"},   {{5, 1.5f}, "000000"},  {{0, 0}, "FFFFFF"}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(ColorAt(picture, point), color) << point.x << ", " << point.y;
    // The walk has carried the rig's body off to the right: the place where the object stands is
    // empty, and the body is met at x 1.8.
    EXPECT_EQ(ColorAt(picture, {0, -3}), "FFFFFF");
    EXPECT_EQ(ColorAt(picture, {1.8f, -3}), "FF0000");
    // The trail's soft edges must give more than a stray pixel or two that is neither white nor
    // cyan.
    EXPECT_GT(BlendedPixels(picture, *m_camera, {-2, 2, 2, 1.2f}, Color::White, Color::Cyan), 80);
    // The sprite, the hill's top, the trail, the burst and the rig, each with its edges on white.
    for (const Rect& area : {Rect{-7, 2, 2, 2}, Rect{-5.5f, -0.95f, 3, 1}, Rect{-3.5f, 1.5f, 4, 2},
                             Rect{4.5f, -3.5f, 3, 3}, Rect{1, -4, 2, 2}})
        EXPECT_EQ(DarkPixels(picture, *m_camera, area), 0) << area.x << ", " << area.y;
    // Just left of the curve's first point at x -7, where the hill must not reach.
    EXPECT_EQ(ColorAt(picture, {-7.3f, -3}), "FFFFFF");
}

TEST_F(DrawingTest, AnImagePaintsWhatACameraSeesWithinItself) {
    AddSprite("red", Color::Red);
    AddSprite("blue", Color::Blue);
    // Far off to the right, where the main camera does not look. The blue one reaches out of the view on three sides.
    const auto portrait = Spawn(R"({"pos": [100, 0], "Camera": {"enabled": false, "size": 1},
                                   "/Dot": {"pos": [0, 0.5], "SpriteRenderer": "red"},
                                   "/Ground": {"pos": [0, -2], "scale": 4, "SpriteRenderer": "blue"}})");
    // A third of a pixel to a unit: the first image covers 100 x 100 pixels about the middle of the screen.
    const auto canvas = Spawn(R"({"Canvas": {}, "/Sharp": {"rect": [300, 300], "RawImage": {}},
                                                "/Faded": {"at": [600, 0], "rect": [300, 300], "RawImage": {}}})");
    for (const char* path : {"Sharp", "Faded"})
        canvas->GetTransform()->Find(path)->GetComponent<RawImage>()->SetCamera(portrait->GetComponent<Camera>());
    canvas->GetTransform()->Find("Faded")->GetComponent<RawImage>()->SetAlpha(0.5f);

    // The Sharp image covers x 270 to 370 and y 130 to 230, and its camera shows two units in
    // those 100 pixels, 50 to the unit. The dot thus fills x 295 to 345 and y 180 to 230, and the
    // ground fills the lower half.
    const Bitmap picture = Graphics::CaptureScreen();
    const auto at = [&](int x, int y) { return picture.Pixel(x, y).ToHexRgb(); };
    // The dot's middle is red. At x 280 the image lies beside the dot, and white shows because the
    // portrait's view has nothing there.
    EXPECT_EQ(at(320, 205), "FF0000");
    EXPECT_EQ(at(280, 205), "FFFFFF");
    EXPECT_EQ(at(320, 155), "0000FF");
    EXPECT_EQ(at(275, 135), "0000FF");
    // Nothing of the ground spills out of the image.
    for (const auto& [x, y] : {std::pair{320, 125}, {260, 155}, {380, 155}})
        EXPECT_EQ(at(x, y), "FFFFFF") << x << ", " << y;
    // The Faded image stands 600 canvas units to the right, which is 200 pixels, so its middle is
    // at x 520. Red at half alpha over white keeps red at 1 and leaves green at a half.
    const Color faded = picture.Pixel(520, 205);
    EXPECT_NEAR(faded.r, 1, 0.01f);
    EXPECT_NEAR(faded.g, 0.5f, 0.02f);
}

TEST_F(DrawingTest, EdgesAreSmoothAndHaveNoDarkFringe) {
    AddSprite("disc", Color::White, true);
    AddSprite("red", Color::Red);
    // White discs on white ought to be invisible. If the clear texels around them leaked their
    // colour into the edge, a darker ring would appear, both when enlarged to 3.3 and when shrunk
    // to 0.4.
    Spawn(R"({"pos": [-4, 0], "scale": 3.3, "SpriteRenderer": "disc"})");
    Spawn(R"({"pos": [-1, 0], "scale": 0.4, "SpriteRenderer": "disc"})");
    Spawn(R"({"pos": [4, 3], "SpriteRenderer": {"sprite": "red", "size": [2, 1], "tiled": true}})")
        ->GetTransform()
        ->SetRotation(10);
    Spawn(R"({"pos": [4, 0], "SpriteRenderer": "red"})")->GetTransform()->SetRotation(20);

    const Bitmap picture = Graphics::CaptureScreen();
    // White and red both have a red channel of 1, and so has each blend of the two, so the whole
    // picture can be held to one limit.
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            ASSERT_GT(picture.Pixel(x, y).r, 0.99f) << x << ", " << y;
    }
    // A unit square has a rim of 4 units, or 160 pixels, and the tiled 2 x 1 one has 6 units, or
    // 240. The limits of 100 and 150 ask for soft pixels along most of each rim, which a hard,
    // stepped edge would not have.
    EXPECT_GT(BlendedPixels(picture, *m_camera, {3, -1, 2, 2}, Color::White, Color::Red), 100);
    EXPECT_GT(BlendedPixels(picture, *m_camera, {2.5f, 2, 3, 2}, Color::White, Color::Red), 150);
}

TEST_F(DrawingTest, JoinsDrawCallsOnlyAcrossWhatDoesNotOverlap) {
    AddSprite("red", Color::Red);
    AddSprite("blue", Color::Blue);
    Spawn(R"({"pos": [-4, 0], "SpriteRenderer": "red"})");
    Spawn(R"({"pos": [0, 0], "SpriteRenderer": "blue"})");
    const auto last = Spawn(R"({"pos": [4, 0], "SpriteRenderer": "red"})");
    Graphics::CaptureScreen();
    // The second red is painted after the blue one by order, but as it does not touch it, it may
    // move forward into the first red's call. That leaves one call for red and one for blue.
    EXPECT_EQ(Graphics::FrameCounts().drawCalls, 2);

    last->GetTransform()->SetPosition2D({0, 0});
    // Now the last red lies on the blue one. Joining it to the first call would hide it under the
    // blue, so a third call is needed.
    EXPECT_GT(Graphics::CaptureScreen().Sample(0.5f, 0.5f).r, 0.99f);
    EXPECT_EQ(Graphics::FrameCounts().drawCalls, 3);

    // Two reds on either side of the blue one lie round it, but neither covers it: they join the first call.
    last->GetTransform()->SetPosition2D({4, -2});
    // The two reds lie at (4, -2) and (-4, 2). A single box around both would cover the blue one
    // at the origin, so the overlap has to be tested sprite by sprite to keep two calls.
    const auto beside = Instantiate(last, Vector3(-4, 2, 0), 0);
    const Bitmap picture = Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::FrameCounts().drawCalls, 2);
    for (const auto& [at, color] : std::map<std::pair<float, float>, std::string>{
             {{-4, 0}, "FF0000"}, {{0, 0}, "0000FF"}, {{4, -2}, "FF0000"}, {{-4, 2}, "FF0000"}, {{2, 0}, "FFFFFF"}})
        EXPECT_EQ(ColorAt(picture, {at.first, at.second}), color) << at.first << ", " << at.second;

    // Once one of them does, all stay after the blue one.
    beside->GetTransform()->SetPosition2D({0.5f, 0.5f});
    // The moved copy spans 0 to 1 each way and covers the blue square's upper right quarter, where
    // this point lies.
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {0.25f, 0.25f}), "FF0000");
    EXPECT_EQ(Graphics::FrameCounts().drawCalls, 3);
}

TEST_F(DrawingTest, ASlicedSpriteDrawnAgainIsDrawnAsAFreshOneWouldBe) {
    AddSprite("red", Color::Red);
    const Ref<Sprite> blue = AddSprite("blue", Color::Blue);
    // Makes the same renderer each time: tiled, turned and away from the origin, so that its
    // slices, place and rotation all take part in what is compared.
    const auto spawn = [&] {
        return Spawn(
                   R"({"pos": [1, 1], "rot": 30, "SpriteRenderer": {"sprite": "red", "size": [2.5, 1], "tiled": true}})")
            ->GetComponent<SpriteRenderer>();
    };
    // Draws into a new list each time and writes down each vertex and batch as text. Two drawings
    // are alike when the texts are, and whatever is remembered from one drawing to the next can
    // only sit in the renderer, not in the list.
    const auto drawn = [&](SpriteRenderer& renderer, Color tint) {
        DrawList list(m_camera->View(), m_camera->View().height / Screen::Height());
        list.SetTint(tint);
        renderer.DrawInto(list);
        std::vector<std::string> parts;
        for (const Vertex& v : list.Vertices())
            parts.push_back(
                fmt::format("{} {} {} {} {}", v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.ToHexRgba()));
        for (const DrawList::Batch& batch : list.Batches())
            parts.push_back(fmt::format("{} {} {}", batch.vertexCount, batch.indexCount, batch.state.texture->Name()));
        return parts;
    };
    const std::pair<const char*, std::function<void(SpriteRenderer&)>> changes[] = {
        {"none", [](SpriteRenderer&) {}},
        {"colour", [](SpriteRenderer& renderer) { renderer.SetColor(Color::Green); }},
        {"place",
         [](SpriteRenderer& renderer) {
             renderer.GetTransform()->SetPosition({-2, 1, 0});
         }},
        {"size",
         [](SpriteRenderer& renderer) {
             renderer.SetSize({1.5f, 3});
         }},
        {"sprite", [&](SpriteRenderer& renderer) { renderer.SetSprite(blue); }},
        {"stretched", [](SpriteRenderer& renderer) { renderer.SetTiled(false); }}};
    const Ref<SpriteRenderer> kept = spawn();
    // Each change is added to those before it, and made after a drawing in white, which is drawn first again.
    for (size_t made = 0; made < std::size(changes); ++made) {
        // Two empty lists would also compare equal, so this makes sure that something is drawn. It
        // also gives the kept renderer a chance to remember a state that the next change makes out
        // of date.
        EXPECT_FALSE(drawn(*kept, Color::White).empty());
        changes[made].second(*kept);
        // The fresh renderer has not been drawn before, so it has nothing out of date. It gets the
        // same changes in the same order: for "place" these are none, colour and place.
        const Ref<SpriteRenderer> fresh = spawn();
        for (size_t i = 0; i <= made; ++i)
            changes[i].second(*fresh);
        // White repeats the tint of the drawing before the change; half alpha then asks for other
        // vertex colours from a renderer that has not changed in between.
        for (const Color tint : {Color::White, Color(1, 1, 1, 0.5f)})
            EXPECT_EQ(drawn(*kept, tint), drawn(*fresh, tint)) << changes[made].first;
        // A new one is made in each round, so the old one must go before the next.
        DestroyNow(fresh->GetSceneObject());
    }
}

TEST_F(DrawingTest, BatchesOneAtlasAndSkipsWhatIsOffScreen) {
    // Four sprites in the quarters of one texture: red and green above, blue and magenta below.
    const Color colors[] = {Color::Red, Color::Green, Color::Blue, Color::Magenta};
    Bitmap pixels({160, 160});
    for (int y = 0; y < 160; ++y) {
        // The column gives 0 or 1, and the lower half adds 2. Pixel (100, 100) gives 1 + 0, green,
        // and pixel (100, 10) gives 1 + 2, magenta.
        for (int x = 0; x < 160; ++x)
            pixels.SetPixel(x, y, colors[x / 80 + (1 - y / 80) * 2]);
    }
    const Ref<Texture> atlas = Adopt(std::make_unique<Texture>(pixels, "atlas"));
    std::vector<Ref<Sprite>> parts;
    for (int i = 0; i < 4; ++i) {
        // Regions count their rows from the top, unlike the pixels set above: part 0 has its
        // region at y 0 and is the red quarter of the upper half.
        const SpriteLayout layout{
            .region = {i % 2 * 80.f, i / 2 * 80.f, 80, 80}, .size = {80, 80}, .content = {0, 0, 80, 80}};
        parts.push_back(Adopt(std::make_unique<Sprite>("part", atlas, layout)));
    }
    const auto original = Spawn(R"({"pos": [50, 0], "SpriteRenderer": {}})");
    original->GetComponent<SpriteRenderer>()->SetSprite(parts[0]);
    for (int i = 0; i < 1000; ++i) {
        // Forty columns and 25 rows, 0.3 apart while each sprite is one unit wide, so neighbours
        // overlap heavily. The copies run from (-6, -4) to (5.7, 3.2), all within the view.
        const auto copy = Instantiate(original, Vector3(i % 40 * 0.3f - 6, i / 40 * 0.3f - 4, 0), 0);
        const Ref<SpriteRenderer> renderer = copy->GetComponent<SpriteRenderer>();
        renderer->SetSprite(parts[i % 4]);
        // Mirrored sprites are mixed in, and they must not break the draw call either.
        renderer->SetFlipX(i % 3 == 0);
    }

    const Bitmap picture = Graphics::CaptureScreen();
    // The shared texture lets all thousand go in one call, although they overlap, since their
    // order is kept within it. Each takes two triangles; the original at x 50 lies outside the
    // view and adds none.
    EXPECT_EQ(Graphics::FrameCounts().drawCalls, 1);
    EXPECT_EQ(Graphics::FrameCounts().triangles, 2000);
    // The last four of the bottom row, each partly above the one before.
    const std::pair<float, const char*> lastOfTheRow[] = {
        {4.4f, "FF0000"}, {4.7f, "00FF00"}, {5, "0000FF"}, {5.3f, "FF00FF"}};
    // The last four sprites stand at x 4.8, 5.1, 5.4 and 5.7 and begin half a unit further left,
    // so each point lies just inside the left edge of the next one. The row above begins at y -4.2
    // and does not reach these points.
    for (const auto& [x, color] : lastOfTheRow)
        EXPECT_EQ(ColorAt(picture, {x, -4.4f}), color) << x;
    EXPECT_FALSE(original->GetComponent<Renderer>()->IsVisible());
    // Visibility follows the camera's present place, without another picture in between.
    m_camera->GetTransform()->SetPosition2D({50, 0});
    EXPECT_TRUE(original->GetComponent<Renderer>()->IsVisible());
}

TEST_F(DrawingTest, LeavesOutWhatLiesBehindABandThatIsOpaqueAcrossTheView) {
    AssetStore::Current().Add("glsl", "sky", "uniform vec4 _Paint;\nvec4 Shade() { return _Paint; }");
    AssetStore::Current().Add("material", "Sky", R"({"shader": "sky", "blend": "Opaque", "_Paint": "#F00"})");
    // Green below, and clear in its top quarter.
    Bitmap pixels({160, 80});
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 160; ++x)
            pixels.SetPixel(x, y, Color::Green);
    }
    const Ref<Texture> texture = Adopt(std::make_unique<Texture>(pixels, "band"));
    // The lower 60 of the 80 rows are said to be opaque. Drawn 5 units high from y -4, they cover
    // 5 * 60 / 80 = 3.75 units, up to y -0.25.
    const SpriteLayout layout{
        .region = {0, 0, 160, 80}, .size = {160, 80}, .content = {0, 0, 160, 80}, .opaqueRows = 60};
    const Ref<Sprite> band = Adopt(std::make_unique<Sprite>("band", texture, layout));
    AddSprite("square", Color::White);
    AddSprite("magenta", Color::Magenta);
    // This square reaches from y -3 to -2 and the next from -2.5 to -1.5, both inside the band's
    // opaque rows from -4 to -0.25.
    Spawn(R"({"pos": [0, -2.5], "SpriteRenderer": {"sprite": "square", "material": "Sky"}})");
    Spawn(R"({"pos": [-4, -2], "SpriteRenderer": {"sprite": "square", "material": "Sky"}})");
    // Wholly behind the band, so is one on the default material, which shares its draw call with its neighbours.
    Spawn(R"({"pos": [-6, -2], "SpriteRenderer": "magenta"})");
    // Nine units tall, from y -4.5 to 4.5, so it sticks out of the band at both ends. It has to be
    // parted in two, not left out.
    const auto tall = Spawn(R"({"pos": [3, 0], "scale": [1, 9, 1], "SpriteRenderer": {"sprite": "square"}})");
    tall->GetComponent<SpriteRenderer>()->SetMaterial(AssetLibrary::Load<Material>("Sky"));
    tall->GetComponent<Renderer>()->Overrides().SetColor("_Paint", Color::Blue);
    // Its opaque rows run from -4 to -0.25, and across the view.
    const auto front = Spawn(R"({"pos": [0, -1.5], "scale": 5, "SpriteRenderer": {"order": 1, "size": [8, 1]}})");
    front->GetComponent<SpriteRenderer>()->SetSprite(band);

    const Bitmap picture = Graphics::CaptureScreen();
    // The red and magenta squares are left out, and the blue column is painted above the band and below it.
    EXPECT_EQ(Graphics::FrameCounts().triangles, 6);
    // The six triangles are two for the band and two each for the column's parts below and above
    // it. The points follow the column at x 3 through both parts, and {0, 2} lies above the band's
    // top at y 1.
    const std::pair<Vector2, const char*> expected[] = {{{0, -2.5f}, "00FF00"}, {{3, -2}, "00FF00"},
                                                        {{3, -4.2f}, "0000FF"}, {{3, 0.2f}, "0000FF"},
                                                        {{3, 2}, "0000FF"},     {{0, 2}, "FFFFFF"}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(ColorAt(picture, point), color) << point.x << ", " << point.y;

    // Aslant or see-through it no longer hides anything.
    front->GetTransform()->SetRotation(1);
    Graphics::CaptureScreen();
    // With nothing left out there are three squares, one column and one band, five quads or ten
    // triangles. The slanted band may add a soft rim, hence no exact number.
    EXPECT_GE(Graphics::FrameCounts().triangles, 10);
    front->GetTransform()->SetRotation(0);
    front->GetComponent<SpriteRenderer>()->SetAlpha(0.9f);
    // Nine tenths of green over the red square: red is 0.1 * 255, cut to 25 or 19 in hex, and
    // green is 0.9 * 255, rounded to 230 or E6. Had the square still been left out, white would
    // have shown through.
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {0, -2.5f}), "19E600");
}

TEST_F(DrawingTest, LeavesOutWhatTheGroundHidesWhereItsFillIsOpaque) {
    AssetStore::Current().Add("glsl", "soil",
                              "uniform sampler2D _Soil;\nvec4 Shade() { return texture(_Soil, vWorld) * vColor; }");
    AssetStore::Current().Add("material", "Soil", R"({"shader": "soil", "opaqueAs": "_Soil"})");
    const Ref<Texture> soil = Adopt(std::make_unique<Texture>(Bitmap({8, 8}, Color::Blue), "soil"));
    // Two things must agree before the ground hides anything: the material names the texture that
    // decides, through opaqueAs, and that texture says that it is opaque. The test later takes the
    // second away.
    soil->SetOpaque(true);
    AddSprite("magenta", Color::Magenta);
    // The lowest point of the ground's top within the view is at -2, at both of its sides.
    const auto hidden = Spawn(R"({"pos": [-5, -3.2], "SpriteRenderer": "magenta"})");
    // This square reaches from y -2.1 to -1.1, partly above the ground, so it has to be painted.
    // The hidden one reaches from -3.7 to -2.7, wholly below the lowest point of the top at -2.
    Spawn(R"({"pos": [5, -1.6], "SpriteRenderer": "magenta"})");
    const auto ground = Spawn(R"({"SplineShape": {"outline": [[-8, -2], [0, -1], [8, -2], [8, -6], [-8, -6]],
                                                 "material": "Soil", "order": 1}})");
    const Ref<SplineShape> shape = ground->GetComponent<SplineShape>();
    shape->Overrides().SetTexture("_Soil", soil);

    RunFrames(1);
    const Bitmap opaque = Graphics::CaptureScreen();
    // Taken as the base for what follows, since the number of triangles in the ground's own shape
    // depends on how its outline is cut up.
    const int drawn = Graphics::FrameCounts().triangles;
    EXPECT_EQ(ColorAt(opaque, {-5, -3.2f}), "0000FF");
    EXPECT_EQ(ColorAt(opaque, {5, -1.3f}), "FF00FF") << "what shows above the ground is painted";
    EXPECT_EQ(ColorAt(opaque, {5, -1.8f}), "0000FF");

    // See-through, it hides nothing; nor does one whose material says nothing of being opaque.
    shape->SetColor(Color::White.WithAlpha(0.5f));
    // Half blue over magenta gives a red of 127.5, cut to 7F, and a full blue. The square that was
    // left out must therefore be back.
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {-5, -3.2f}), "7F00FF");
    // The two triangles more are the hidden square's own quad.
    EXPECT_EQ(Graphics::FrameCounts().triangles, drawn + 2);
    shape->SetColor(Color::White);
    soil->SetOpaque(false);
    // The picture looks the same as at first, as the soil still paints solid blue, but the square
    // is drawn again because the texture no longer vouches for it.
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {-5, -3.2f}), "0000FF");
    EXPECT_EQ(Graphics::FrameCounts().triangles, drawn + 2);
    soil->SetOpaque(true);
    // Where the sprite reaches the view's width above the ground's lowest point, it is painted.
    hidden->GetTransform()->SetPosition2D({-5, -1.6f});
    // At y -1.6 the square's top is at -1.1, above the limit of -2, so it counts as showing even
    // though the ground covers part of it.
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::FrameCounts().triangles, drawn + 2);
}

TEST_F(DrawingTest, AnUprightSpriteLeavesOutTheRowsThatWillNotShowAtItsVertices) {
    const Ref<Sprite> square = AddSprite("square", Color::White);
    DrawList list(Rect(-8, -4.5f, 16, 9), 9.f / 360);
    // From -1 to 3 high, with its texture from bottom to top.
    list.SetTransform(Matrix::Translation({0, 1, 0}) * Matrix::Scaling({4, 4, 1}));
    // The square runs from y -1 to 3, so keeping rows 0 to 2 cuts one unit off at each end. The
    // texture must be cut alike: y 0 lies a quarter of the way up and y 2 three quarters.
    list.ShowOnlyRows(0, 2);
    list.AddSprite(*square);
    const Rect uv = square->Uv();
    // Both sets of texture coordinates are checked against the vertex's own height. uv is a place
    // in the texture and so starts at the sprite's area, while uv1 runs from 0 to 1 over the
    // sprite.
    for (const Vertex& vertex : list.Vertices()) {
        EXPECT_TRUE(vertex.position.y == 0 || vertex.position.y == 2) << vertex.position.y;
        EXPECT_FLOAT_EQ(vertex.uv.y, uv.y + uv.height * (vertex.position.y + 1) / 4);
        EXPECT_FLOAT_EQ(vertex.uv1.y, (vertex.position.y + 1) / 4);
    }
    // Wholly beyond the rows, it adds nothing; aslant, or once all rows show, it adds all of itself.
    list.ShowOnlyRows(5, 6);
    list.AddSprite(*square);
    // Still the four vertices of the first sprite: the second, outside rows 5 to 6, has added
    // none.
    EXPECT_EQ(list.Vertices().size(), 4);
    // Looks only at vertices from the given index on, so that sprites added earlier do not count.
    const auto highest = [&](size_t from) {
        float top = -100;
        for (size_t i = from; i < list.Vertices().size(); ++i)
            top = std::max(top, list.Vertices()[i].position.y);
        return top;
    };
    list.SetTransform(Matrix::Translation({0, 1, 0}) * Matrix::Rotation({0, 0, 20}) * Matrix::Scaling({4, 4, 1}));
    list.AddSprite(*square);
    // The rows are still 5 to 6, which the turned square does not reach, yet it is added whole.
    // Its highest corner is near 1 + 2 * (cos 20 + sin 20), about 3.56, well above the 2 that the
    // first sprite was cut to.
    EXPECT_GT(highest(4), 2.5f);
    const size_t before = list.Vertices().size();
    list.ShowAllRows();
    list.SetTransform(Matrix::Translation({0, 1, 0}) * Matrix::Scaling({4, 4, 1}));
    list.AddSprite(*square);
    // The list has let go of the rows, and the upright square reaches its full height of 1 + 2
    // again.
    EXPECT_FLOAT_EQ(highest(before), 3);
}

TEST_F(DrawingTest, AnUprightSpriteLeavesOutWhatOpaqueBoxesInFrontOfItHide) {
    const Ref<Sprite> square = AddSprite("square", Color::White);
    const Rect uv = square->Uv();
    DrawList list(Rect(-8, -4.5f, 16, 9), 9.f / 360);
    // From -2 to 2 each way, with a hole from -1 to 1 across and from 0 to 1 up; the second box hides too little.
    const Rect boxes[] = {Rect(-1, 0, 2, 1), Rect(1.9f, 1.9f, 3, 3)};
    // The second box shares only a corner of 0.1 by 0.1 with the square. Cutting that out would
    // cost more pieces than it spares pixels, so it must not add any.
    list.HideBehind(boxes);
    // Walks over the quads added since the given vertex, adds up their area, and checks that none
    // reaches into the hole and that the texture still lies where it did. The matrix takes a
    // vertex back into the sprite's own square.
    const auto areaAndCheck = [&](size_t from, const Matrix& toOwn) {
        float area = 0;
        for (size_t corner = from; corner + 3 < list.Vertices().size(); corner += 4) {
            // Corners 0 and 2 of a quad lie opposite each other. The smaller and greater of the
            // two are sorted out, because a turned or mirrored sprite does not begin at its lower
            // left.
            const Vector2 a = list.Vertices()[corner].position, b = list.Vertices()[corner + 2].position;
            const Rect piece = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
            area += piece.width * piece.height;
            const Rect shared = piece.Intersection(boxes[0]);
            EXPECT_TRUE(shared.width <= 1e-5f || shared.height <= 1e-5f) << "nothing of it lies in the hole";
            for (size_t i = corner; i < corner + 4; ++i) {
                const Vertex& vertex = list.Vertices()[i];
                // Where it lies in the square, from 0 to 1.
                const Vector2 at = Vector2(toOwn.TransformPoint(vertex.position)) + 0.5f;
                // The sprite's own square runs from -0.5 to 0.5, so adding 0.5 gives its share.
                // For the upright one, world (1, 0) is (0.25, 0) there and must show the texture
                // at (0.75, 0.5) of its area.
                EXPECT_NEAR(vertex.uv.x, uv.x + uv.width * at.x, 1e-5f);
                EXPECT_NEAR(vertex.uv.y, uv.y + uv.height * at.y, 1e-5f);
                EXPECT_NEAR(vertex.uv1.x, at.x, 1e-5f);
                EXPECT_NEAR(vertex.uv1.y, at.y, 1e-5f);
            }
        }
        return area;
    };
    const Matrix upright = Matrix::Scaling({4, 4, 1});
    list.SetTransform(upright);
    list.AddSprite(*square);
    EXPECT_EQ(list.Vertices().size(), 16) << "below, above and beside it";
    // The square of 4 by 4 less the hole of 2 by 1. With the check that no piece enters the hole,
    // the right area also shows that there is no gap and no overlap.
    EXPECT_NEAR(areaAndCheck(0, upright.Inverse()), 16 - 2, 1e-4f);
    // Turned by a quarter and mirrored, it is parted all the same.
    const Matrix turned = Matrix::Rotation({0, 0, 90}) * Matrix::Scaling({-4, 4, 1});
    list.SetTransform(turned);
    list.AddSprite(*square);
    EXPECT_EQ(list.Vertices().size(), 32);
    // Vertex 16 is where the turned sprite begins, after the four pieces of the upright one.
    EXPECT_NEAR(areaAndCheck(16, turned.Inverse()), 16 - 2, 1e-4f);
    // Aslant, or when it writes a mask, it is added whole.
    list.SetTransform(Matrix::Rotation({0, 0, 20}) * upright);
    list.AddSprite(*square);
    EXPECT_EQ(list.Vertices().size(), 32 + 8) << "a quad with its rim";
    list.SetTransform(upright);
    // A mask settles where later things may show, so a hole cut into its shape would cut them too.
    // It stays one quad of 4 vertices, and 40 become 44.
    list.BeginMask();
    list.AddSprite(*square);
    list.EndMask();
    EXPECT_EQ(list.Vertices().size(), 44);
    // With an empty list of boxes nothing is hidden any more, so the last square is a single quad
    // again.
    list.HideBehind({});
    list.AddSprite(*square);
    EXPECT_EQ(list.Vertices().size(), 48);
}

TEST_F(DrawingTest, WhatLiesBehindASpritesOpaqueBoxIsLeftOutAndThePictureStaysTheSame) {
    const Ref<Sprite> disc = AddSprite("disc", Color::Blue, true);
    SpriteLayout layout = disc->Layout();
    // Within the disc, which is opaque out to 38 texels from its middle.
    layout.opaqueBox = Rect(14, 14, 52, 52);
    // The box reaches 26 texels from the middle each way, and its corners lie 26 * 1.414, about
    // 36.8 texels, away. That is within the 38 that are opaque, so what is cut out behind it
    // cannot be seen.
    const Ref<Sprite> boxed = Adopt(std::make_unique<Sprite>("boxed", disc->GetTexture(), layout));
    AddSprite("magenta", Color::Magenta);
    Spawn(R"({"scale": 5, "SpriteRenderer": "magenta"})");
    const auto front = Spawn(R"({"scale": 4, "SpriteRenderer": {"sprite": "disc", "order": 1}})");
    const Ref<SpriteRenderer> renderer = front->GetComponent<SpriteRenderer>();

    const Bitmap whole = Graphics::CaptureScreen();
    // Two quads, the magenta square and the disc; the plain sprite names no opaque box, so nothing
    // is parted.
    EXPECT_EQ(Graphics::FrameCounts().triangles, 4);
    renderer->SetSprite(boxed);
    const Bitmap parted = Graphics::CaptureScreen();
    // At scale 4 the box is 52 / 80 * 4 = 2.6 units wide, well inside the 5 units of the square
    // behind. Four pieces round it take 8 triangles, and the disc takes 2.
    EXPECT_EQ(Graphics::FrameCounts().triangles, 10) << "the square behind in four pieces round the box";
    EXPECT_EQ(ColorAt(parted, {1.9f, 1.9f}), "FF00FF") << "seen beside the disc";
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            const Color a = whole.Pixel(x, y), b = parted.Pixel(x, y);
            // A difference of one step in 255 is let pass as rounding, since the pieces have other
            // corners than the whole square.
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1.5f / 255;
        }
    }
    EXPECT_EQ(differing, 0);
    // See-through, or aslant, it hides nothing.
    renderer->SetAlpha(0.99f);
    Graphics::CaptureScreen();
    // Even a hundredth of transparency lets the backdrop through, so it must be whole again: two
    // quads.
    EXPECT_EQ(Graphics::FrameCounts().triangles, 4);
    renderer->SetAlpha(1);
    front->GetTransform()->SetRotation(10);
    Graphics::CaptureScreen();
    // How many triangles a slanted disc takes with its rim is not fixed here. The same scene with
    // the sprite that has no box gives the number to compare with.
    const int aslant = Graphics::FrameCounts().triangles;
    renderer->SetSprite(disc);
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::FrameCounts().triangles, aslant);
}

TEST_F(DrawingTest, ManySmallOpaqueBoxesTogetherPartATiledBackdropBehindThem) {
    const Ref<Sprite> square = AddSprite("square", Color::Blue);
    SpriteLayout layout = square->Layout();
    // The box covers the sprite's whole 80 by 80 texels, so a square hides all that lies under it.
    layout.opaqueBox = Rect(0, 0, 80, 80);
    const Ref<Sprite> boxed = Adopt(std::make_unique<Sprite>("boxed", square->GetTexture(), layout));
    AddSprite("magenta", Color::Magenta);
    // Slices of 120 pixels, behind a cloud of squares of 40 pixels that overlap by 8, too little to part one another,
    // and each hides too little of a slice alone.
    Spawn(R"({"scale": 3, "SpriteRenderer": {"sprite": "magenta", "size": [6, 3], "tiled": true}})");
    // The squares stand 0.8 apart, from -1.5 to 0.9, so together they cover -2 to 1.4 each way.
    // Their references are kept so that sprite and place can be changed later.
    std::vector<Ref<SpriteRenderer>> squares;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            squares.push_back(
                Spawn(fmt::format(R"({{"pos": [{}, {}], "SpriteRenderer": {{"sprite": "square", "order": 1}}}})",
                                  column * 0.8f - 1.5f, row * 0.8f - 1.5f))
                    ->GetComponent<SpriteRenderer>());
        }
    }
    // Gives the number of pixels that differ by more than one step of 255 in some channel, so zero
    // means that the pictures are alike.
    const auto sameColours = [](const Bitmap& a, const Bitmap& b) {
        int differing = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
                differing += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 1.5f / 255;
            }
        }
        return differing;
    };

    const Bitmap whole = Graphics::CaptureScreen();
    const int wholeTriangles = Graphics::FrameCounts().triangles;
    // Six by three slices of backdrop and sixteen squares, two triangles each: 2 * (18 + 16) = 68.
    // Without opaque boxes nothing is parted.
    EXPECT_EQ(wholeTriangles, 2 * (6 * 3 + 16));
    for (const Ref<SpriteRenderer>& part : squares)
        part->SetSprite(boxed);
    const Bitmap parted = Graphics::CaptureScreen();
    // No exact number is asked for, as it depends on how the boxes are joined. What matters is
    // that the backdrop is parted and, by the next check, that the picture does not change.
    EXPECT_GT(Graphics::FrameCounts().triangles, wholeTriangles) << "the slices behind the cloud in pieces";
    EXPECT_EQ(sameColours(whole, parted), 0);
    // One point under the cloud and one on the open backdrop.
    EXPECT_EQ(ColorAt(parted, {-1.4f, 1.f}), "0000FF");
    EXPECT_EQ(ColorAt(parted, {2.5f, 2.5f}), "FF00FF");

    // Once the cloud has moved away, the backdrop is whole where it was.
    for (const Ref<SpriteRenderer>& part : squares)
        part->GetTransform()->SetPosition2D({100, 0});
    const Bitmap uncovered = Graphics::CaptureScreen();
    // Both points lay under the cloud before. If pieces from the last picture were drawn again,
    // these places would stay white.
    EXPECT_EQ(ColorAt(uncovered, {0, 0}), "FF00FF");
    EXPECT_EQ(ColorAt(uncovered, {-1, -1}), "FF00FF");
    // The squares at x 100 are out of view and add nothing, which leaves 68 - 32 = 36 triangles,
    // the eighteen whole slices.
    EXPECT_EQ(Graphics::FrameCounts().triangles, wholeTriangles - 2 * static_cast<int>(squares.size()));
}

TEST_F(DrawingTest, DrawsAPictureFromTheLevelThatItsSizeOnScreenCallsFor) {
    // Squares of one texel, black and white: all of its smaller levels are grey. A unit shows 80 texels in 40 pixels.
    Bitmap pixels({80, 80});
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x)
            pixels.SetPixel(x, y, (x + y) % 2 ? Color::White : Color::Black);
    }
    // The texture is given its size at once and the file through a function, so that it can read
    // the pixels when it needs them. The PNG is kept inside the function, which may outlive the
    // bitmap.
    const auto readPng = [png = pixels.EncodePng()] { return png; };
    const Ref<Texture> texture = Adopt(std::make_unique<Texture>("checks", pixels.Size(), readPng, true));
    AssetLibrary::Add(TypeOf<Sprite>(), "checks", Adopt(std::make_unique<Sprite>(texture)));
    AssetStore::Current().Add("material", "Twice", R"({"_MainTex_ST": [2, 2, 0, 0]})");
    // Pixels of the square's middle that are not the grey of the smaller levels.
    const auto checkered = [&](const Rect& area) {
        // Each call draws a new picture. A pixel counts when it is more than 0.1 from middle grey,
        // which black and white texels are and the averaged levels are not.
        const Bitmap picture = Graphics::CaptureScreen();
        const Vector2Int min(m_camera->WorldToScreen(area.Min())), max(m_camera->WorldToScreen(area.Max()));
        int count = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x)
                count += std::abs(picture.Pixel(x, y).r - 0.5f) > 0.1f;
        }
        return count;
    };

    // A texture laid over the world, which the shader samples without leaning towards the sharper level: at 1.2
    // texels to a pixel the device still takes the largest level, and at 1.5 the next.
    AssetLibrary::Add(TypeOf<Texture>(), "checks", texture);
    AssetStore::Current().Add(
        "glsl", "overWorld",
        "uniform sampler2D _WsTex;\nuniform vec4 _WsTex_ST;\n"
        "vec4 Shade() { return texture(_WsTex, vWorld * _WsTex_ST.xy + _WsTex_ST.zw) * vColor; }");
    // The texture repeats by world units, so a tiling of t puts 80 * t texels into 40 pixels, or 2
    // * t to a pixel. The four values give 1, 1.2, 1.5 and 2.
    for (const float tiling : {0.5f, 0.6f, 0.75f, 1.0f}) {
        AssetStore::Current().Add(
            "material", fmt::format("OverWorld{}", tiling),
            fmt::format(R"({{"shader": "overWorld", "_WsTex": "checks", "_WsTex_ST": [{}, {}, 0, 0]}})", tiling,
                        tiling));
    }

    // For sprites without a material of their own, texels to a pixel are 2 / scale: 1.6 at scale
    // 1.25 and 1 at scale 2 stay sharp, while 2.2 at 0.9 and 4 at 0.5 take a smaller level. The
    // material Twice repeats the picture and so turns 1.6 into 3.2.
    struct Case {
        float scale;
        std::string material;
        bool isSharp;
    } cases[] = {{1.25f, "", true},
                 {2, "", true},
                 {0.9f, "", false},
                 {0.5f, "", false},
                 {1.25f, "Twice", false},
                 {1.25f, "OverWorld0.5", true},
                 {1.25f, "OverWorld0.6", true},
                 {1.25f, "OverWorld0.75", false},
                 {1.25f, "OverWorld1", false}};
    for (const Case& shown : cases) {
        const auto square =
            Spawn(fmt::format(R"({{"scale": {}, "SpriteRenderer": {{"sprite": "checks"}}}})", shown.scale));
        if (!shown.material.empty())
            square->GetComponent<SpriteRenderer>()->SetMaterial(AssetLibrary::Load<Material>(shown.material));
        // Only the middle half of the square is looked at, so that its soft edges against the
        // white background are not taken for black and white texels.
        const int count = checkered(Rect::FromCenter(Vector2(0), Vector2(shown.scale / 2)));
        if (shown.isSharp) {
            EXPECT_GT(count, 20) << shown.scale << shown.material;
        } else {
            EXPECT_EQ(count, 0) << shown.scale << shown.material;
        }
        DestroyNow(square);
    }
}

TEST_F(DrawingTest, APictureBelowItsSizeShowsTheLevelThatTheDeviceWouldChooseForIt) {
    // Noise, so that each of the smaller levels differs from the others. A unit shows 80 texels in 40 pixels.
    Bitmap pixels({80, 80});
    // A fixed seed gives the same noise in each run. The sums below are meant to wrap round at 32
    // bits, which unsigned numbers do by rule.
    uint32_t seed = 7;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            seed = seed * 1664525u + 1013904223u;
            pixels.SetPixel(
                x, y, Color(static_cast<float>(seed >> 24) / 255, static_cast<float>(seed >> 16 & 255) / 255, 0.5f));
        }
    }
    const auto readPng = [png = pixels.EncodePng()] { return png; };
    const Ref<Texture> texture = Adopt(std::make_unique<Texture>("noise", pixels.Size(), readPng));
    AssetLibrary::Add(TypeOf<Sprite>(), "noise", Adopt(std::make_unique<Sprite>(texture)));
    // The built-in shader's own sums, which the device samples by the level that it works out for each pixel.
    AssetStore::Current().Add("glsl", "deviceChosen", "vec4 Shade() { return MainTexture(vUv) * vColor; }");
    // This material spells out the built-in painting as a shader of its own, and the test compares
    // it with sprites that name no material. The two ways must agree to the last byte.
    AssetStore::Current().Add("material", "DeviceChosen", R"({"shader": "deviceChosen"})");
    // Draws one picture with the noise in it and takes its objects away again, so that the two
    // pictures of a case differ in nothing but the material.
    const auto picture = [&](const std::string& material, float scale, float degrees) {
        const auto square = Spawn(fmt::format(R"({{"pos": [-3, 0], "scale": {}, "rot": {}, "SpriteRenderer":
            {{"sprite": "noise"}}}})",
                                              scale, degrees));
        if (!material.empty())
            square->GetComponent<SpriteRenderer>()->SetMaterial(AssetLibrary::Load<Material>(material));
        // Drawn beside it in the same call, a small one that keeps the call from the largest level alone.
        const auto small = Spawn(R"({"pos": [4, 0], "scale": 0.25, "SpriteRenderer": {"sprite": "noise"}})");
        const Bitmap shown = Graphics::CaptureScreen();
        DestroyNow(square);
        DestroyNow(small);
        return shown;
    };

    // By texels to a pixel: near its size, just below the first level's turn by the device's quick sums, past it, on
    // either side of the second level's turn, and turned, where the soft rim around the picture, which shares its
    // corners, may fall on another level than the picture.
    struct Case {
        float texelsPerPixel, degrees;
    } cases[] = {{1.7f, 0}, {1.942f, 0}, {2.5f, 0},  {3.883f, 0}, {3.93f, 0},
                 {6, 0},    {4.2f, 20},  {4.2f, 45}, {3.4f, 45}};
    for (const Case& shown : cases) {
        // A unit is 80 texels in 40 pixels, so scale 1 shows 2 texels to a pixel. For 2.5 the
        // scale is 0.8, and 80 texels fall on 32 pixels.
        const float scale = 2 / shown.texelsPerPixel;
        const Bitmap given = picture("", scale, shown.degrees);
        const Bitmap chosen = picture("DeviceChosen", scale, shown.degrees);
        int differing = 0;
        // Counts rows that are not the same byte for byte. No tolerance is given: a pixel taken
        // from a neighbouring level would differ in the noise.
        for (int y = 0; y < given.Height(); ++y)
            differing += std::memcmp(given.Row(y), chosen.Row(y), given.Width() * Bitmap::BytesPerPixel) != 0;
        EXPECT_EQ(differing, 0) << shown.texelsPerPixel << " texels to a pixel, turned by " << shown.degrees;
    }
}

TEST_F(DrawingTest, WhatReachesFarPastTheViewIsCutAtItsEdgesAndMovesNothingElse) {
    AddSprite("disc", Color::Blue, true);
    AddSprite("red", Color::Red);
    // An even viewport, and one with an odd side.
    for (const Rect& viewport : {Rect{0.5f, 0, 0.5f, 1}, Rect{0.1f, 0.2f, 0.3453f, 0.6f}}) {
        // Half of 640 by 360 gives even sides. In the second viewport 0.3453 * 640 is about 221
        // pixels, an odd width, where the middle of the view falls inside a pixel.
        m_camera->SetViewport(viewport);
        const auto disc = Spawn(R"({"pos": [0.3, 0.2], "scale": 1.7, "SpriteRenderer": "disc"})");
        disc->GetTransform()->SetRotation(17);
        // The picture without the bar is the measure for what the bar's presence must not move.
        const Bitmap alone = Graphics::CaptureScreen();
        // From a hundred units left of the view to half a unit right of its middle.
        const auto bar = Spawn(R"({"pos": [-50, -2], "scale": [101, 1, 1], "SpriteRenderer": "red"})");
        const Bitmap beside = Graphics::CaptureScreen();

        // The block from (-1, -1) to (2, 2) holds the whole disc and stays clear of the bar, whose
        // top is at y -1.5. The pixels must be equal without tolerance, so even a tiny shift of
        // the disc's edge would show.
        const Vector2Int min(m_camera->WorldToScreen(Vector2(-1, -1))), max(m_camera->WorldToScreen(Vector2(2, 2)));
        for (int y = std::min(min.y, max.y); y < std::max(min.y, max.y); ++y) {
            for (int x = min.x; x < max.x; ++x)
                ASSERT_EQ(beside.Pixel(x, y), alone.Pixel(x, y)) << x << ", " << y;
        }
        // The bar ends at x -50 + 50.5 = 0.5 and has its top at -2 + 0.5 = -1.5. A point on each
        // side of both edges shows that cutting the far end has not moved the near one.
        const std::pair<Vector2, const char*> expected[] = {
            {{0.4f, -2}, "FF0000"}, {{0.6f, -2}, "FFFFFF"}, {{-1, -1.6f}, "FF0000"}, {{-1, -1.4f}, "FFFFFF"}};
        for (const auto& [point, color] : expected)
            EXPECT_EQ(ColorAt(beside, point), color) << point.x << ", " << point.y;
        // Eight pixels left of the viewport, at x 312 and 56. No camera paints there, so the bar
        // must not spill over and the place stays black.
        const int leftOfTheView = static_cast<int>(viewport.x * static_cast<float>(beside.Width())) - 8;
        EXPECT_EQ(beside.Pixel(leftOfTheView, beside.Height() / 2), Color::Black);
        // Both go before the next viewport is set, or its first picture would not show the disc
        // alone.
        DestroyNow(bar);
        DestroyNow(disc);
    }
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthAndKeepsGroupsTogether) {
    AddSprite("red", Color::Red);
    AddSprite("blue", Color::Blue);
    // The red one is older each time, and must still come out on top.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"SpriteRenderer": {"sprite": "red", "sortingLayer": "UI"}})",
         R"({"SpriteRenderer": {"sprite": "blue", "order": 9}})"},
        {R"({"SpriteRenderer": {"sprite": "red", "order": 1}})", R"({"pos": [0, 0, -1], "SpriteRenderer": "blue"})"},
        {R"({"pos": [0, 0, -1], "SpriteRenderer": "red"})", R"({"SpriteRenderer": "blue"})"},
        {R"({"SpriteRenderer": "red"})", R"({"pos": [0, 0, 2], "SpriteRenderer": "blue"})"},
        {R"({"SpriteRenderer": {"sprite": "red", "order": 1}})",
         R"({"SortingGroup": {}, "/Part": {"SpriteRenderer": {"sprite": "blue", "order": 9}}})"},
        {R"({"SpriteRenderer": "red"})", R"({"layer": "UI", "SpriteRenderer": "blue"})"}};
    // Two things are called UI here. In the first case it is a sorting layer, which still draws
    // and comes out on top; in the last it is the object's own layer, which the camera leaves out,
    // so the younger blue square does not show.
    m_camera->SetHiddenLayers({"UI"});
    // In turn the cases set layer against order, order against depth, and depth alone both ways.
    // In the fifth, the part's order of 9 counts only inside its group, which itself has the lower
    // order.
    for (const auto& [front, back] : cases) {
        const Ref<SceneObject> objects[] = {Spawn(front), Spawn(back)};
        EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {0, 0}), "FF0000") << front << back;
        for (const auto& object : objects)
            DestroyNow(object);
    }
}

// The order of the last frame is kept for the next, so a change between frames must still be seen.
TEST_F(DrawingTest, FollowsChangesOfPlaceBetweenFrames) {
    AddSprite("red", Color::Red);
    AddSprite("blue", Color::Blue);
    const Ref<SpriteRenderer> red = Spawn(R"({"SpriteRenderer": "red"})")->GetComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> blue =
        Spawn(R"({"SpriteRenderer": {"sprite": "blue", "order": 1}})")->GetComponent<SpriteRenderer>();
    const Ref<SceneObject> group = Spawn(R"({"SortingGroup": {"order": 3}})");
    // Each step builds on those before it. Moving blue nearer does not help while red has order 2
    // against 1; once both have 2, depth decides for blue. Red's sorting layer then beats blue and
    // also blue's group of order 3, until red returns to the default layer.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "0000FF"},
        {[&] { red->SetSortingOrder(2); }, "FF0000"},
        {[&] {
             blue->GetTransform()->SetPosition({0, 0, -1});
         },
         "FF0000"},
        {[&] { blue->SetSortingOrder(2); }, "0000FF"},
        {[&] { red->SetSortingLayer("UI"); }, "FF0000"},
        {[&] { blue->GetTransform()->SetParent(group->GetTransform()); }, "FF0000"},
        {[&] { red->SetSortingLayer(SortingLayers::Default); }, "0000FF"},
        {[&] { blue->SetAlpha(0); }, "FF0000"},
        {[&] { blue->SetAlpha(1); }, "0000FF"},
        {[&] { blue->SetEnabled(false); }, "FF0000"},
        {[&] { blue->SetEnabled(true); }, "0000FF"},
        {[&] { blue->GetSceneObject()->SetLayer("UI"); }, "FF0000"},
        {[&] { blue->GetSceneObject()->SetLayer("Default"); }, "0000FF"}};
    // Touches only the last two steps, which put blue's object on this layer and back. Red's
    // sorting layer of the same name is another matter, and red stays visible with it.
    m_camera->SetHiddenLayers({"UI"});
    // A picture is taken after each change, so the order kept from the step before is there to be
    // wrong. A change that goes unnoticed would show the old colour.
    for (const auto& [change, expected] : steps) {
        change();
        EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), {0, 0}), expected) << expected;
    }
}

TEST_F(DrawingTest, MasksAndClipsNestAndLeaveNothingBehind) {
    const Ref<Sprite> disc = AddSprite("disc", Color::White, true);
    // Turns the mask's test round: what is drawn with this material shows only where the current
    // mask is not.
    Material outside;
    outside.SetInt(Material::MaskComparison, Material::OutsideMask);
    const Rect all = m_camera->View();
    DrawList list(all, all.height / Screen::Height());
    // The first mask is the disc, 8 units wide and opaque to about 3.8 units from the middle. Red
    // is drawn over the whole view but shows only inside it.
    list.BeginMask();
    list.AddSprite(*disc, {-4, -4, 8, 8}, Color::White);
    list.EndMask();
    list.AddRect(nullptr, all, {}, Color::Red);
    // The second mask is opened within the first, so it lets through only the right half of the
    // disc. The clip then keeps the part above y 0, and green fills just the upper right quarter.
    list.BeginMask();
    list.AddRect(nullptr, {0, -9, 9, 18}, {}, Color::White);
    list.EndMask();
    list.PushClip({-9, 0, 18, 9});
    list.AddRect(nullptr, all, {}, Color::Green);
    list.PopClip();
    // Each mask is taken back on its own, innermost first. If something of either stayed behind,
    // the next mask would not start from a clean state.
    list.PopMask();
    list.PopMask();
    list.BeginMask();
    list.AddRect(nullptr, {-9, -2, 18, 9}, {}, Color::White);
    list.EndMask();
    // The last mask spans y -2 to 7. With the turned test blue is painted everywhere but there,
    // which in the view means below -2.
    list.SetMaterial(&outside);
    list.AddRect(nullptr, all, {}, Color::Blue);
    list.PopMask();

    Graphics::Clear(nullptr, Color::Black);
    Graphics::Draw(list, nullptr);
    const Bitmap picture = Graphics::ScreenTarget().ReadPixels();
    EXPECT_EQ(ColorAt(picture, {-1, 1}), "FF0000");
    // At (1, 1) the point is in both masks and the clip; at (1, -1) the clip cuts the green away
    // and the red stays.
    EXPECT_EQ(ColorAt(picture, {1, 1}), "00FF00");
    EXPECT_EQ(ColorAt(picture, {1, -1}), "FF0000");
    // This corner is 5.2 units from the middle, outside the disc, so neither red nor green reaches
    // it. It lies inside the last mask, so blue does not either.
    EXPECT_EQ(ColorAt(picture, {3.7f, 3.7f}), "000000");
    EXPECT_EQ(ColorAt(picture, {1, -3}), "0000FF");
}

TEST_F(DrawingTest, AMaskTakenBackLastIsClearedOnlyWhenTheNextListMasks) {
    const Rect all = m_camera->View();
    // Each list opens one mask, paints the whole view through it and takes the mask back as its
    // last act, which is the case that may be put off.
    const auto masked = [&](const Rect& shape, Color color) {
        auto list = std::make_unique<DrawList>(all, all.height / Screen::Height());
        list->BeginMask();
        list->AddRect(nullptr, shape, {}, Color::White);
        list->EndMask();
        list->AddRect(nullptr, all, {}, color);
        list->PopMask();
        return list;
    };
    DrawList plain(all, all.height / Screen::Height());
    plain.AddRect(nullptr, {-9, -5, 4, 10}, {}, Color::Blue);

    Graphics::Clear(nullptr, Color::Black);
    // The count goes on through the frame, so only the difference to this number belongs to the
    // next list.
    const int before = Graphics::FrameCounts().drawCalls;
    // The mask and the red; nothing after them tests the mask, which is not taken back.
    Graphics::Draw(*masked({-9, -5, 18, 10}, Color::Red), nullptr);
    EXPECT_EQ(Graphics::FrameCounts().drawCalls - before, 2);
    // This list uses no mask, so what the first one left behind must not hold it back.
    Graphics::Draw(plain, nullptr);
    // The mask left over covered the whole view. It has to be cleared before this one is written,
    // or the green would spread past x 0 to the left.
    Graphics::Draw(*masked({0, -5, 9, 10}, Color::Green), nullptr);
    const Bitmap picture = Graphics::ScreenTarget().ReadPixels();
    // The three points are the blue of the plain list, the red that the second mask must leave
    // alone at x -1, and the green inside that mask.
    EXPECT_EQ(ColorAt(picture, {-7, 0}), "0000FF");
    EXPECT_EQ(ColorAt(picture, {-1, 0}), "FF0000");
    EXPECT_EQ(ColorAt(picture, {1, 0}), "00FF00");
}

TEST_F(DrawingTest, WhatOnlyAMaskWithoutAShapeLetsThroughIsLeftOut) {
    const Rect all = m_camera->View();
    DrawList list(all, all.height / Screen::Height());
    list.AddRect(nullptr, all, {}, Color::Red);
    // As a dial that is filled to nothing: its mask has no shape, and what it holds shows nowhere.
    list.BeginMask();
    // Ends the mask with nothing drawn in it, so no point passes it, and the green below has
    // nowhere to show.
    list.EndMask();
    list.AddRect(nullptr, all, {}, Color::Green);
    // This inner mask has a shape, but it lies within an empty one, so its blue must not show
    // either. Its shape is still written and taken back, while the blue itself adds no batch.
    list.BeginMask();
    list.AddRect(nullptr, {0, -9, 9, 18}, {}, Color::White);
    list.EndMask();
    list.AddRect(nullptr, all, {}, Color::Blue);
    list.PopMask();
    list.PopMask();
    // After both masks are taken back a new one must work as if they had not been there.
    list.BeginMask();
    list.AddRect(nullptr, {-9, -2, 18, 9}, {}, Color::White);
    list.EndMask();
    list.AddRect(nullptr, all, {}, Color::Cyan);
    list.PopMask();

    // The red, the inner mask and what takes it back, then the last mask, its cyan and what takes it back.
    EXPECT_EQ(list.Batches().size(), 6u);
    Graphics::Clear(nullptr, Color::Black);
    Graphics::Draw(list, nullptr);
    const Bitmap picture = Graphics::ScreenTarget().ReadPixels();
    // The first two points lie below y -2, outside the last mask: the red there shows that neither
    // green nor blue got through. The other two lie inside it and are cyan on both sides of x 0,
    // where the inner mask ended.
    EXPECT_EQ(ColorAt(picture, {1, -4}), "FF0000");
    EXPECT_EQ(ColorAt(picture, {-1, -4}), "FF0000");
    EXPECT_EQ(ColorAt(picture, {1, 1}), "00FFFF");
    EXPECT_EQ(ColorAt(picture, {-1, 1}), "00FFFF");
}

TEST_F(DrawingTest, AListAddedToAnotherIsAsIfPaintedThere) {
    const Ref<Sprite> disc = AddSprite("disc", Color::White, true);
    const Rect all = m_camera->View();
    // Begins with what the later list's first triangles join, and ends inside a mask and a clip that it leaves open.
    const auto paintLater = [&](DrawList& list) {
        list.AddRect(nullptr, {-2, -2, 4, 4}, {}, Color::Green);
        // The transform set here stays on for the mask and the last rectangle, so the second list
        // has to carry it over to the first as well.
        list.SetTransform(Matrix::Translation({1, 1, 0}));
        list.AddSprite(*disc, Color::Blue);
        list.BeginMask();
        list.AddSprite(*disc, {-4, -4, 8, 8}, Color::White);
        list.EndMask();
        list.PushClip({-9, 0, 18, 9});
        list.AddRect(nullptr, all, {}, Color::Red);
    };
    // The same painting is done twice: straight into one list, and by way of a second list that is
    // then appended. Both ways must end in the same data.
    DrawList direct(all, all.height / Screen::Height());
    DrawList joined(all, all.height / Screen::Height());
    // Both lists already hold a red rectangle without a texture, so the green one that comes first
    // in paintLater can join its batch. Appending has to join the two in the same way.
    for (DrawList* list : {&direct, &joined})
        list->AddRect(nullptr, {-6, -6, 3, 3}, {}, Color::Red);
    paintLater(direct);
    // Made with a pixel size of 1, where the others have 9 / 360 = 0.025. Restart must bring over
    // the settings of the list it will be added to, or the sprites would come out with other
    // vertices.
    DrawList later(all, 1);
    later.Restart(joined.CurrentSettings());
    paintLater(later);
    joined.Append(later);
    // The clip and the mask were opened in the second list and are closed here in the first. That
    // works only if Append has taken over what was still open.
    for (DrawList* list : {&direct, &joined}) {
        list->PopClip();
        list->PopMask();
        list->AddRect(nullptr, {4, 4, 2, 2}, {}, Color::Green);
    }

    // The sizes must agree before the bytes are compared, because memcmp reads as many as the
    // direct list has.
    ASSERT_EQ(joined.Vertices().size(), direct.Vertices().size());
    EXPECT_EQ(
        std::memcmp(joined.Vertices().data(), direct.Vertices().data(), direct.Vertices().size() * sizeof(Vertex)), 0);
    EXPECT_EQ(joined.Indices(), direct.Indices());
    ASSERT_EQ(joined.Batches().size(), direct.Batches().size());
    for (size_t i = 0; i < direct.Batches().size(); ++i) {
        const DrawList::Batch& a = joined.Batches()[i];
        const DrawList::Batch& b = direct.Batches()[i];
        EXPECT_TRUE(a.state == b.state) << i;
        // The ranges as well as the states must match: indices and vertices that came from the
        // second list have to be counted from where the first one ended.
        EXPECT_EQ(std::tie(a.firstIndex, a.indexCount, a.firstVertex, a.vertexCount),
                  std::tie(b.firstIndex, b.indexCount, b.firstVertex, b.vertexCount))
            << i;
    }
    // Whatever would be drawn next must also meet the same transform, clip, mask and material.
    EXPECT_TRUE(joined.CurrentSettings() == direct.CurrentSettings());
}

TEST_F(DrawingTest, AMaterialsOverhangGivesItsShaderRoomToPaintTheSecondColourBesideASprite) {
    AssetStore::Current().Add("glsl", "shadowed", R"(
        vec4 Shade() {
            vec4 color = MainTexture(vUv) * vColor;
            return color + vColor2 * (1.0 - color.a);
        })");
    AssetStore::Current().Add("material", "Shadowed", R"({"shader": "shadowed", "overhang": [0, 0.5, 0.5, 0]})");
    // A red square in the middle of a clear texture, so that its quad's edges are clear.
    Bitmap pixels({80, 80});
    // Only texels 20 to 59 are red, so on a sprite one unit wide the square reaches a quarter of a
    // unit from the middle, and the rest of the quad is clear.
    for (int y = 20; y < 60; ++y) {
        for (int x = 20; x < 60; ++x)
            pixels.SetPixel(x, y, Color::Red);
    }
    const Ref<Texture> texture =
        Adopt(std::make_unique<Texture>("square", pixels.Size(), [png = pixels.EncodePng()] { return png; }));
    SpriteLayout layout{.region = {0, 0, 80, 80}, .size = {80, 80}, .content = {0, 0, 80, 80}, .clearEdge = true};
    const Ref<Sprite> square = Adopt(std::make_unique<Sprite>("square", texture, layout));
    // The second colour is what the shader puts where the picture is clear. Inside the red square
    // alpha is 1, so 1 - alpha leaves nothing of it.
    const auto spawn = [&](Vector2 at) {
        const auto object = Spawn(R"({"SpriteRenderer": {"material": "Shadowed"}})");
        object->GetTransform()->SetPosition2D(at);
        const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
        renderer->SetSprite(square);
        renderer->SetSecondColor(Color::Blue);
        return renderer;
    };
    spawn({-3, 0});
    const Ref<SpriteRenderer> plain = spawn({3, 0});
    // With a clear second colour the same material and overhang must paint nothing outside the red
    // square, as checked at x 3.8.
    plain->SetSecondColor(Color::Clear);

    const Bitmap picture = Graphics::CaptureScreen();
    EXPECT_EQ(ColorAt(picture, {-3, 0}), "FF0000");
    // Within the sprite's clear edge, and in the overhang to the right and below; none to the left.
    for (Vector2 beside : {Vector2(0.4f, 0), Vector2(0.8f, 0), Vector2(0, -0.8f), Vector2(0.8f, -0.8f)})
        EXPECT_EQ(ColorAt(picture, Vector2(-3, 0) + beside), "0000FF") << beside.x << ", " << beside.y;
    // The quad ends 0.5 from the middle and grows by another 0.5 to the right and below, up to
    // 1.0. So 0.8 is blue there and 1.2 is white, while on the left and above 0.8 is already
    // outside.
    for (Vector2 beyond : {Vector2(-0.8f, 0), Vector2(0, 0.8f), Vector2(1.2f, 0), Vector2(0, -1.2f)})
        EXPECT_EQ(ColorAt(picture, Vector2(-3, 0) + beyond), "FFFFFF") << beyond.x << ", " << beyond.y;
    EXPECT_EQ(ColorAt(picture, {3.8f, 0}), "FFFFFF");
}

TEST_F(DrawingTest, MaterialsFeedTheirShadersAndFilterACamera) {
    // One shader in two forms: with the keyword SWAP it shows its texture with red and blue
    // exchanged, and without it the colour _Paint.
    AssetStore::Current().Add("glsl", "paint", R"(uniform vec4 _Paint;
        vec4 Shade() {
        #ifdef SWAP
            return MainTexture(vUv).bgra;
        #endif
            return _Paint;
        })");
    AssetStore::Current().Add("material", "Paint", R"({"shader": "paint", "_Paint": "#0F0"})");
    AddSprite("red", Color::Red);
    Spawn(R"({"pos": [0, 2], "SpriteRenderer": {"sprite": "red", "material": "Paint"}})");
    const auto special = Spawn(R"({"pos": [0, -2], "SpriteRenderer": {"sprite": "red", "material": "Paint"}})");
    // Set on this renderer alone. The other shares the material and must stay green.
    special->GetComponent<Renderer>()->Overrides().SetColor("_Paint", Color::Blue);

    // The keyword goes on a copy, since the two sprites draw with the shared material and would
    // otherwise turn into swapped textures too.
    const auto swap = AssetLibrary::Load<Material>("Paint")->Copy();
    swap->SetKeyword("SWAP", true);
    // The filter gets the camera's finished picture and must paint it on, here through the
    // swapping shader. The copy is held by a local of this test and used by reference, so it has
    // to live as long as pictures are taken.
    m_camera->SetImageFilter(
        {Owner::Run(), [&](RenderTarget& picture, RenderTarget* to) { Graphics::Copy(picture, to, swap.get()); }});

    const Bitmap picture = Graphics::CaptureScreen();
    // Green has neither red nor blue to exchange and stays as it was. The lower sprite was painted
    // blue by its override, and the filter turns it into red.
    EXPECT_EQ(ColorAt(picture, {0, 2}), "00FF00");
    EXPECT_EQ(ColorAt(picture, {0, -2}), "FF0000");
}

TEST_F(DrawingTest, EveryShippedShaderAndMaterialCanBeDrawnWith) {
    RenderTarget target({4, 4});
    // Copying a white texture through each one makes it be used for real. The names come from the
    // store, so a new shader or material is covered without a change here.
    for (const std::string& name : AssetStore::Current().Names("glsl")) {
        const Material material(AssetLibrary::Load<Shader>(name));
        Graphics::Copy(Texture::White(), &target, &material);
    }
    for (const std::string& name : AssetStore::Current().Names("material")) {
        Graphics::Copy(Texture::White(), &target, AssetLibrary::Load<Material>(name));
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // A shader that names something unknown must be reported by the same route. Without this the
    // empty list of errors above could also mean that none are gathered.
    const Shader faulty("faulty", "vec4 Shade() { return nonsense; }");
    const Material material(&faulty);
    Graphics::Copy(Texture::White(), &target, &material);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nonsense")));
}

TEST_F(DrawingTest, LetsGoOfTheTexturesThatANewSceneDoesNotDrawAndReadsThemAgainWhenDrawn) {
    // Counts how often each texture asks for its file. A number that goes up means that the pixels
    // had been let go and were needed again.
    std::map<std::string, int> reads;
    for (const std::string name : {"everywhere", "map-only"}) {
        const Bitmap pixels({8, 8}, Color::Red);
        // The name and the file are copied into the function, as both end with this round of the
        // loop, while the counter is shared by reference.
        const auto read = [&reads, name, png = pixels.EncodePng()] {
            ++reads[name];
            return png;
        };
        const Ref<Texture> texture = Adopt(std::make_unique<Texture>(name, pixels.Size(), read));
        AssetLibrary::Add(TypeOf<Sprite>(), name, Adopt(std::make_unique<Sprite>(texture, Vector2(0.5f), 8)));
    }
    constexpr auto Camera = R"("/Camera": {"tag": "MainCamera", "Camera": {"size": 4.5, "background": "#FFF"}})";
    AssetLibrary::AddFile("Map.scene.json", fmt::format(R"({{{}, "/Mill": {{"SpriteRenderer": "everywhere"}},
                                                           "/Chest": {{"pos": [3, 0], "SpriteRenderer": "map-only"}}}})",
                                                        Camera));
    AssetLibrary::AddFile("Level.scene.json",
                          fmt::format(R"({{{}, "/Sling": {{"SpriteRenderer": "everywhere"}}}})", Camera));
    // Loads a scene and draws it so many times, one frame to a picture, and gives back the last
    // picture. Textures are used by drawing, so loading alone would not tell which are needed.
    const auto play = [&](const std::string& scene, int pictures) {
        Scenes::LoadNow(scene);
        Bitmap picture;
        for (int frame = 0; frame < pictures; ++frame) {
            RunFrames(1);
            picture = Graphics::CaptureScreen();
        }
        return picture;
    };

    // The map draws both textures and the level only one of them. Three pictures of the level are
    // enough for the other to be let go.
    play("Map", 3);
    play("Level", 3);
    // Letting go reads nothing, so each stands at one. Back on the map only map-only is read a
    // second time; the one that both scenes draw was kept all along.
    EXPECT_EQ(reads, (std::map<std::string, int>{{"everywhere", 1}, {"map-only", 1}}));
    const Bitmap map = play("Map", 1);
    EXPECT_EQ(reads, (std::map<std::string, int>{{"everywhere", 1}, {"map-only", 2}}));
    // 40 pixels to the unit, around the middle of the screen.
    EXPECT_EQ(map.Pixel(320 + 3 * 40, 180).ToHexRgb(), "FF0000");
    EXPECT_EQ(map.Pixel(320, 180).ToHexRgb(), "FF0000");
}

// The software rasteriser held on to what a level's camera had drawn with, and into, long after the level had let go
// of them, as the map sends it only a few pieces of work in each picture: a level's textures were still in memory
// several levels later, and on a busy machine, where its work queued up, for as long as the game ran.
TEST_F(DrawingTest, TheDeviceGivesBackWhatALevelDrewWithOnceTheMapHasLetGoOfIt) {
    const Bitmap pixels({2048, 2048}, Color::Red);
    const Ref<Texture> page =
        Adopt(std::make_unique<Texture>("level-page", pixels.Size(), [png = pixels.EncodePng()] { return png; }));
    AssetLibrary::Add(TypeOf<Sprite>(), "level-page", Adopt(std::make_unique<Sprite>(page, Vector2(0.5f), 256)));
    AddSprite("mill", Color::Blue);
    constexpr auto Camera = R"("/Camera": {"tag": "MainCamera", "Camera": {"size": 4.5, "background": "#FFF"}})";
    AssetLibrary::AddFile("Level.scene.json", fmt::format(R"({{{}, "/View": {{"SpriteRenderer": {{}}}},
                                         "/World": {{"pos": [100, 0], "Camera": {{"size": 4, "background": "#000"}},
                                                     "/Blocks": {{"SpriteRenderer": "level-page"}}}}}})",
                                                          Camera));
    AssetLibrary::AddFile("Map.scene.json", fmt::format(R"({{{}, "/Mill": {{"SpriteRenderer": "mill"}}}})", Camera));
    const auto draw = [&](int pictures) {
        for (int picture = 0; picture < pictures; ++picture) {
            RunFrames(1);
            // Asks for the picture without making a bitmap of it for the test, so the rounds put
            // no bitmaps of their own on the heap.
            Graphics::CurrentScreen();
        }
    };
    // Both branches give the bytes in use, in units of 2^20, whichever allocator the test runs
    // with.
    const auto heapMegabytes = [] {
#if __has_feature(address_sanitizer)
        // The address checker's allocator keeps the heap in its own books.
        return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
        // Large blocks are mapped on their own and are missing from uordblks, so hblkhd is added.
        // A page of 16 MB would otherwise not be seen.
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
#endif
    };

    {
        // The target and the sprite made from it live only in this block, as a level's own would.
        // The map is loaded as its last step, so both are gone before the memory is measured.
        Scenes::LoadNow("Level");
        auto world = std::make_unique<RenderTarget>(Vector2Int(640, 360));
        // The leading colons are needed because the text named Camera above hides the class of
        // that name.
        const Ref<::Camera> camera = Scenes::Find("World")->GetComponent<::Camera>();
        camera->SetTarget(world.get());
        Sprite view(world.get(), {0.5f, 0.5f}, 40);
        Scenes::Find("View")->GetComponent<SpriteRenderer>()->SetSprite(&view);
        draw(10);
        // The camera and the scene let go of the target before it is destroyed at the end of the
        // block.
        camera->SetTarget(nullptr);
        Scenes::LoadNow("Map");
    }
    // Measured when the map is loaded but not yet drawn, so the level's page is still expected to
    // be in memory.
    const double inTheLevel = heapMegabytes();
    draw(6);
    // The texture itself must have dropped its pixels first. Only then does memory that stays in
    // use point to the device.
    ASSERT_TRUE(page->NeedsDecoding());
    // The page is 16 MB, and 21 with its smaller levels.
    EXPECT_GT(inTheLevel - heapMegabytes(), 15);
}

// The level's results stay on show over the map for its first picture or two, under the clouds that open on it.
TEST_F(DrawingTest, LetsGoOfWhatLingersOverANewSceneOnceItHasStoodForAFewSeconds) {
    std::vector<Ref<Texture>> textures;
    for (const std::string name : {"mill", "results"}) {
        const Bitmap pixels({8, 8}, Color::Red);
        const auto read = [png = pixels.EncodePng()] { return png; };
        textures.push_back(Adopt(std::make_unique<Texture>(name, pixels.Size(), read)));
        AssetLibrary::Add(TypeOf<Sprite>(), name, Adopt(std::make_unique<Sprite>(textures.back(), Vector2(0.5f), 8)));
    }
    // The results' glow has a shader of its own, which the map does not draw with.
    AssetStore::Current().Add("glsl", "glow", "vec4 Shade() { return vec4(0.0, 0.0, 1.0, 1.0); }");
    AssetStore::Current().Add("material", "Glow", R"({"shader": "glow"})");
    AssetLibrary::AddFile("Map.scene.json", R"({"/Camera": {"tag": "MainCamera", "Camera": {"size": 4.5}},
                                               "/Mill": {"SpriteRenderer": "mill"},
                                               "/Results": {"pos": [3, 0], "SpriteRenderer": "results"},
                                               "/Glow": {"pos": [-3, 0],
                                                         "SpriteRenderer": {"sprite": "mill", "material": "Glow"}}})");
    // Only a weak reference is kept, so the test does not hold the target itself and can see when
    // its owner lets it go.
    const std::weak_ptr<RenderTarget> levelsEffect = RenderTarget::Temporary({64, 64});
    Scenes::LoadNow("Map");
    Bitmap picture;
    // Runs ten frames to each picture, which keeps the test short while the engine's time goes on.
    // The seconds are rounded up to whole groups of ten frames.
    const auto drawFor = [&](double seconds) {
        for (int frame = 0; frame < seconds / Engine::DefaultFrameSeconds; frame += 10) {
            RunFrames(10);
            picture = Graphics::CaptureScreen();
        }
    };
    drawFor(0.5);
    // The number of programs while mill, results and glow are all on show; the later checks are
    // made against it.
    const int linked = detail::GlProgram::LinkedCount();
    const Ref<SceneObject> glow = Scenes::Find("Glow");
    // Both are hidden after half a second. What they drew with is not needed from here on, but the
    // scene is still too young for it to be let go.
    Scenes::Find("Results")->SetActive(false);
    glow->SetActive(false);
    drawFor(1.5);
    // Two seconds into the scene, 0.5 + 1.5, everything is still held: the texture, the temporary
    // target and the glow's program.
    EXPECT_FALSE(textures[1]->NeedsDecoding());
    EXPECT_FALSE(levelsEffect.expired());
    EXPECT_EQ(detail::GlProgram::LinkedCount(), linked);
    drawFor(1.5);
    // At 3.5 seconds the clearing has been done. The mill is still drawn and keeps its pixels,
    // while the hidden texture, the unused target and one program are gone.
    EXPECT_FALSE(textures[0]->NeedsDecoding());
    EXPECT_TRUE(textures[1]->NeedsDecoding());
    EXPECT_TRUE(levelsEffect.expired());
    EXPECT_EQ(detail::GlProgram::LinkedCount(), linked - 1);

    // Shown again, it is linked anew and paints as before.
    glow->SetActive(true);
    drawFor(0.2);
    // 40 pixels to the unit, around the middle of the screen.
    EXPECT_EQ(picture.Pixel(320 - 3 * 40, 180).ToHexRgb(), "0000FF");
    EXPECT_EQ(picture.Pixel(320, 180).ToHexRgb(), "FF0000");
    // Back to the first number, so showing the glow again has linked its one program and no other.
    EXPECT_EQ(detail::GlProgram::LinkedCount(), linked);
}

TEST_F(DrawingTest, KeepsTheRoomForDecodingOnlyWhilePicturesComeInABurst) {
    AddSprite("first", Color::Red);
    AddSprite("second", Color::Blue);
    Bitmap picture;
    // Takes a picture first and asks afterwards, since it is drawing that decodes new textures and
    // then decides whether to keep the room.
    const auto roomAfterPicture = [&] {
        picture = Graphics::CaptureScreen();
        return detail::DevicePixels::RoomKept();
    };

    // The first picture with a new sprite has to decode its texture, and the room stays for others
    // that may follow. The next picture decodes nothing, and that ends the burst.
    Spawn(R"({"pos": [-2, 0], "SpriteRenderer": "first"})");
    EXPECT_GT(roomAfterPicture(), 0u);
    EXPECT_EQ(roomAfterPicture(), 0u);
    // A second burst must find room again after the first has been given back, and both sprites
    // must show rightly at the end.
    Spawn(R"({"pos": [2, 0], "SpriteRenderer": "second"})");
    EXPECT_GT(roomAfterPicture(), 0u);
    EXPECT_EQ(roomAfterPicture(), 0u);
    EXPECT_EQ(ColorAt(picture, {-2, 0}), "FF0000");
    EXPECT_EQ(ColorAt(picture, {2, 0}), "0000FF");
}

// What text draws with: the device takes each change of the coverage, and only the rows that changed.
TEST_F(DrawingTest, ACoverageTextureShowsWhiteAsCoveredAsItsRowsSay) {
    m_camera->SetBackground(Color::Black);
    CoverageTexture coverage({80, 80}, "coverage");
    // Forty rows from row 0 on are fully covered. Rows count from the bottom, so at 20 texels to
    // the unit this is y -2 to 0 of a sprite that reaches from -2 to 2.
    std::fill_n(coverage.EditRows(0, 40), 80 * 40, uint8_t{255});
    Sprite sprite(&coverage, {0.5f, 0.5f}, 20);
    Spawn(R"({"SpriteRenderer": {}})")->GetComponent<SpriteRenderer>()->SetSprite(&sprite);
    const Bitmap before = Graphics::CaptureScreen();
    // Edited after a picture was drawn, so the device already has the texture and must take the
    // change. Rows 60 to 79 are y 1 to 2.
    std::fill_n(coverage.EditRows(60, 20), 80 * 20, uint8_t{128});
    const Bitmap after = Graphics::CaptureScreen();

    EXPECT_EQ(ColorAt(before, {0, -1}), "FFFFFF");
    EXPECT_EQ(ColorAt(before, {0, 1.5f}), "000000");
    EXPECT_EQ(ColorAt(after, {0, -1}), "FFFFFF");
    // Rows 40 to 59 were not touched by either edit and must still be empty, while the lower half
    // keeps what it had.
    EXPECT_EQ(ColorAt(after, {0, 0.5f}), "000000");
    // White covered by 128 of 255 over the black background gives 128 in each channel, which is 80
    // in hex.
    EXPECT_EQ(ColorAt(after, {0, 1.5f}), "808080");
    // Read back, the texture is white throughout and the coverage stands in alpha. Row 70 belongs
    // to the second edit.
    const Color read = coverage.ReadPixels().Pixel(10, 70);
    EXPECT_EQ(read.ToHexRgb(), "FFFFFF");
    EXPECT_NEAR(read.a, 128 / 255.0f, 1e-4f);
}

TEST_F(DrawingTest, CamerasConvertPointsAndReportInFramesWithoutAPicture) {
    m_camera->GetTransform()->SetPosition({10, 0, -10});
    m_camera->SetViewport({0.5f, 0, 0.5f, 1});
    // The viewport is the right half, x 320 to 640, so the camera's own x of 10 falls on 480. The
    // y of 4.5 is the top of the view, 360, and the last number is the distance from the camera at
    // z -10.
    EXPECT_EQ(m_camera->WorldToScreen(Vector3(10, 4.5f, 0)), Vector3(480, 360, 10));
    // The lower left corner of the viewport: 320 pixels are 8 units, and half of them left of x 10
    // gives 6.
    EXPECT_EQ(m_camera->ScreenToWorld(Vector2(320, 0)), Vector2(6, -4.5f));
    // The screen's 16 to 9 makes 1280 by 720. Of the 1000 pixels in height 280 are left over, and
    // half of them, 140, go below.
    EXPECT_EQ(Screen::FitInto({1280, 1000}), (Rect{0, 140, 1280, 720}));

    int calls = 0;
    m_camera->AfterRender.Add(Owner::Run(), [&] { ++calls; });
    m_engine->RunFrame();
    // This frame runs without a picture, yet those who wait for the camera to finish must still be
    // called, which makes two calls.
    m_engine->RunFrame(Engine::DefaultFrameSeconds, true);
    EXPECT_EQ(calls, 2);
}

TEST_F(DrawingTest, LeavesBlackWhatNoCameraClears) {
    // A camera that clears the whole screen spares it the black; one that clears less must not leave the last picture.
    EXPECT_EQ(Graphics::CaptureScreen().Sample(0.1f, 0.5f), Color::White);
    m_camera->SetViewport({0.5f, 0, 0.5f, 1});
    // The picture before was white all over, so a left half that was not cleared would still show
    // white.
    const Bitmap halved = Graphics::CaptureScreen();
    EXPECT_EQ(halved.Sample(0.1f, 0.5f), Color::Black);
    EXPECT_EQ(halved.Sample(0.9f, 0.5f), Color::White);
    m_camera->SetViewport({0, 0, 1, 1});
    // The viewport is whole again but the camera clears nothing. A full viewport alone must not be
    // taken as a reason to spare the black.
    m_camera->SetClearMode(Camera::ClearMode::Nothing);
    EXPECT_EQ(Graphics::CaptureScreen().Sample(0.9f, 0.5f), Color::Black);
}

TEST(WindowTest, SaysPlainlyAndAloneWhenThereIsNothingToDrawWith) {
    // Without a display nor a place for a Wayland socket, and with a driver that has no OpenGL.
    const std::vector<std::pair<const char*, const char*>> cases[] = {
        {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"XDG_RUNTIME_DIR", nullptr}},
        {{"SDL_VIDEODRIVER", "dummy"}}};
    for (const auto& environment : cases) {
        // A deque leaves its elements where they are while it grows. The variables belong to one
        // round, so each case starts from its own surroundings.
        std::deque<ScopedVariable> variables;
        for (const auto& [name, value] : environment)
            variables.emplace_back(name, value);
        // Standard error is caught around the attempt to show that the exception is the only
        // message: nothing may be printed beside it.
        testing::internal::CaptureStderr();
        EXPECT_THAT(
            [] {
#if __has_feature(address_sanitizer)
                // The system's software graphics driver keeps an allocation of its own and is unloaded when it finds
                // nothing to draw on, so the leak checker can no longer tell that it was the driver's, and would
                // blame the test.
                const __lsan::ScopedDisabler driverMemory;
#endif
                Window("Test", {64, 64});
            },
            testing::ThrowsMessage<GraphicsUnavailable>(testing::HasSubstr("OpenGL ES 3")));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(BitmapTest, ReadsBackItsFilesAndRefusesBrokenOnes) {
    Bitmap bitmap({16, 16}, Color::Red);
    bitmap.SetPixel(0, 0, Color::Blue);
    const std::string png = bitmap.EncodePng();
    // PNG keeps each pixel exactly, so the one blue pixel must come back equal. The JPEG below
    // loses a little, so it is sampled far from that corner and with some tolerance.
    EXPECT_EQ(Bitmap::Decode(png)->Pixel(0, 0), Color::Blue);
    EXPECT_GT(Bitmap::Decode(bitmap.EncodeJpeg())->Sample(0.9f, 0.9f).r, 0.9f);
    // The signature takes 8 bytes and the header chunk 25, so 40 bytes leave the header whole and
    // break off in the chunk after it. The size would still be readable, but the pixels are not
    // there.
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, 40)));
    EXPECT_FALSE(Texture::Decode("<html>"));
}
