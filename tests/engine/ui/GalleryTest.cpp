/*
 * Shows one large screen with many kinds of widget and checks it by the colour of chosen pixels,
 * by rectangles and by counts of layout work. The fixture makes the sprites and font fallbacks
 * that the screen's JSON names, shows it, starts editing the text input and bends one label. The
 * tests then draw it at several screen sizes, copy it under a moving camera, and draw it
 * repeatedly without a change.
 */
#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Destroy.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Pointer.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "support/UITest.h"

namespace {

// The names "disc" and "round" are sprites that the fixture adds from code, so this can be shown
// only after they exist.
constexpr const char* Gallery = R"({"rect": "fill", "Image": {"color": "#F5E3BE"},
    "/Bar": {"rect": ["fill-top", 0, 0, 0, 120], "Image": {"color": "#E8672F"},
        "/Title": {"Label": {"text": "Every widget", "style": "title"}}},
    "/Texts": {"rect": ["left", 40, -60, 700, 0], "Image": {"sprite": "round", "color": "#FFF7E3"},
        "ColumnLayout": {"spacing": 14, "padding": 36, "stretch": true},
        "/Rich": {"RichText": "Win <b>three</b> <color=#D2434B>levels</color> to get 50 <sprite name=disc> and a <i>very</i> <u>large</u> <size=140%>chest</size>, <s>today</s> only."},
        "/Cyrillic": {"Label": {"text": "Съешь ещё этих мягких булок", "style": "label"}},
        "/Arabic": {"RichText": {"text": "اربح <color=#D2434B>25 عملة</color> في المستوى (Level 3) التالي!", "align": "right"}},
        "/Fallback": {"Label": "Ελληνικά 日本語 ★ ✔ ♞ Tiếng Việt"},
        "/Player": {"Label": {"text": "<b>a player's</b> <color=red>name", "style": "caption"}},
        "/Outlined": {"Label": {"text": "Outlined 1,250", "style": "outlined"}},
        "/Bent": {"Label": {"text": "Well done!", "style": "heading"}},
        "/Shrunk": {"rect": [0, 50], "Label": {"text": "A line that is much too long to fit at its full size", "style": "heading"}}},
    "/Controls": {"rect": [90, -60, 500, 0], "ColumnLayout": 28,
        "/Buttons": {"RowLayout": 20,
            "/Play": {"rect": [230, 110], "Image": {"sprite": "round", "color": "#4F9A3C"}, "Button": {},
                "/Text": {"rect": ["fill", 16], "Label": {"text": "Play", "style": "button"}}},
            "/Locked": {"rect": [230, 110], "Image": {"sprite": "round", "color": "#4F9A3C"}, "Button": {"interactable": false},
                "/Text": {"rect": ["fill", 16], "Label": {"text": "Locked", "style": "button"}}}},
        "/Toggle": {"rect": [160, 80], "Image": {"sprite": "round", "color": "#2A918D"},
            "Toggle": {"isOn": true, "whenOn": "On", "whenOff": "Off"},
            "/On": {"rect": ["right", -8, 0, 64, 64], "Image": "disc"}, "/Off": {"rect": "left", "Image": "disc"}},
        "/Slider": {"rect": [440, 30], "Image": {"sprite": "round", "color": "#43293A"},
            "Slider": {"value": 0.6, "fill": "Fill", "handle": "Handle"},
            "/Fill": {"rect": "fill", "Image": {"sprite": "round", "color": "#7DB94E"}}, "/Handle": {"rect": [60, 60], "Image": "disc"}},
        "/Input": {"rect": [440, 80], "Image": "round", "TextInput": {"text": "Ada "},
            "/Text": {"rect": ["fill", 24, 8], "Label": {"align": "left"}}},
        "/Fills": {"GridLayout": {"cell": [110, 110], "spacing": [12, 12], "columns": 4},
            "/Radial": {"Image": {"sprite": "disc", "fill": "Clockwise", "amount": 0.7}},
            "/Up": {"Image": {"sprite": "disc", "fill": "Up", "amount": 0.4}},
            "/Masked": {"Image": "disc", "Mask": {}, "/Half": {"rect": ["fill-bottom", 0, 55], "Image": {"color": "#2A918D"}}},
            "/Faded": {"CanvasGroup": 0.5, "/Sprite": {"SpriteRenderer": "disc"}}},
        "/Raw": {"rect": [0, 60], "AspectFitter": {"ratio": 3, "mode": "WidthFromHeight"}, "RawImage": "disc"},
        "/Pages": {"rect": [440, 120], "ScrollView": "x", "PageSnap": {"page": 1}, "/Strip": {
            "/A": {"Image": {"color": "#D2434B"}},
            "/B": {"Image": {"color": "#A94FB0"}, "/Text": {"Label": {"text": "Page 2", "style": "label-light"}}}}}},
    "/List": {"rect": ["right", -40, -60, 460, 500], "Image": {"color": "#DFBE8A"}, "ScrollView": "y",
        "/Rows": {"rect": "fill-top", "fit": "y", "ColumnLayout": {"spacing": 16, "padding": 16, "stretch": true},
            "/A": {"rect": [0, 190], "Image": "round"}, "/B": {"rect": [0, 190], "Image": "round"},
            "/C": {"rect": [0, 190], "Image": "round"}}}})";

// Set SLINGCART_PICTURES to a folder to keep the pictures.
class GalleryTest : public UITest {
protected:
    GalleryTest() {
        // The sprites and the fallback font are set up before Show, which builds the widgets that
        // use them.
        AddDisc("disc", Color::FromRgb(0xF7B32F), 0);
        AddDisc("round", Color::White, 39);
        AssetLibrary::Load<Font>("BodyFont")->SetFallbacks({AssetLibrary::Load<Font>("ArabicFont")});
        Show(Gallery);
        At<TextInput>("Controls/Input")->BeginEditing();

        const Ref<Label> bent = At<Label>("Texts/Bent");
        std::vector<GlyphPose> poses;
        // Bends the line into an arch, with one pose for each glyph box in the same order. A glyph
        // centred at x = 0 is raised by 10; one at x = 60 gets 10 - 3600 / 600 = 4 and a turn of
        // -12, and one at x = -60 gets 4 and 12.
        for (const Rect& box : bent->GlyphBoxes()) {
            const float x = box.Center().x;
            poses.push_back({{0, 10 - x * x / 600}, -x / 5});
        }
        bent->SetGlyphPoses(poses);
    }

    // Draws a disc 80 pixels wide and registers it under the given name. The border sets how much
    // of each edge keeps its shape when the sprite is stretched: 39 leaves a middle of 2 pixels,
    // so "round" becomes a rectangle with round corners.
    static void AddDisc(const std::string& name, Color color, float border) {
        constexpr int Radius = 40;
        Bitmap pixels(Vector2Int(2 * Radius));
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                // The distance from the pixel's centre to the rim, positive inside, used as alpha
                // for a smooth edge. Pixel (0, 40) lies about 39.5 from the middle and gets alpha
                // 0.5, while the corner (0, 0) lies about 55.9 away and is clamped to 0.
                const float inside = Radius - std::hypot(x + 0.5f - Radius, y + 0.5f - Radius);
                pixels.SetPixel(x, y, color.WithAlpha(std::clamp(inside, 0.f, 1.f)));
            }
        }
        const Ref<Texture> texture = Adopt(std::make_unique<Texture>(pixels));
        // A temporary sprite supplies the default layout for this texture, of which only the
        // border is changed.
        SpriteLayout layout = Sprite(texture).Layout();
        layout.border = Vector4(border);
        AssetLibrary::Add(TypeOf<Sprite>(), name, Adopt(std::make_unique<Sprite>(name, texture, layout)));
        // Registered under both types, so that a widget can ask for either a sprite or a texture
        // by the same name.
        AssetLibrary::Add(TypeOf<Texture>(), name, texture.Get());
    }

    // Reads the pixel at a fraction of the widget's rectangle on screen, with y counted upwards:
    // {0.5, 0.9} is near the top edge. The result is hex text without a "#".
    std::string ColorAt(const Bitmap& picture, const std::string& path, Vector2 fraction) const {
        const Vector2Int pixel(At(path)->ScreenRect().PointAt(fraction));
        return picture.Pixel(pixel.x, pixel.y).ToHexRgb();
    }
};

TEST_F(GalleryTest, DrawsOnEveryShapeOfScreen) {
    const std::string paper = "F5E3BE";
    // The shapes are 16:9, 4:3 and 20:9. Their widths all differ, which keeps the picture files
    // apart, as only the width goes into the name.
    for (const Vector2Int size : {Vector2Int(1280, 720), Vector2Int(1920, 1440), Vector2Int(1600, 720)}) {
        Screen::SetSize(size);
        RunFrames();
        const Bitmap picture = Graphics::CaptureScreen();
        // getenv returns null when the variable is not set, and then nothing is written.
        if (const char* folder = std::getenv("SLINGCART_PICTURES")) {
            Files::Write(fmt::format("{}/gallery-{}.png", folder, size.x), picture.EncodePng());
        }

        EXPECT_EQ(ColorAt(picture, "Bar", {0.99f, 0.5f}), "E8672F");
        EXPECT_EQ(ColorAt(picture, "Controls/Fills/Radial", {0.7f, 0.7f}), "F7B32F");
        // An amount of 0.7 fills 252 degrees clockwise from the top. This point lies at 315
        // degrees and stays empty, while the one before it, at 45, is filled.
        EXPECT_EQ(ColorAt(picture, "Controls/Fills/Radial", {0.3f, 0.7f}), paper);
        // The coloured half is 55 of 110 units high, so a point at 0.2 lies in it. The next point
        // is in the corner, outside the disc, where the mask must cut the colour off.
        EXPECT_EQ(ColorAt(picture, "Controls/Fills/Masked", {0.5f, 0.2f}), "2A918D");
        EXPECT_EQ(ColorAt(picture, "Controls/Fills/Masked", {0.05f, 0.05f}), paper);
        // Pages count from zero, so "page": 1 shows B. The point is close to the left edge, clear
        // of the text.
        EXPECT_EQ(ColorAt(picture, "Controls/Pages", {0.05f, 0.5f}), "A94FB0");
        EXPECT_EQ(ColorAt(picture, "Controls/Raw", {0.9f, 0.5f}), "F7B32F");
        // The disc is stretched to 180 by 60, so this corner lies outside the ellipse.
        EXPECT_EQ(ColorAt(picture, "Controls/Raw", {0.9f, 0.9f}), paper);
        // C begins 16 + 190 + 16 + 190 + 16 = 428 units below the top of a list 500 high. A point
        // at 0.9 is 19 units further down and visible; one at 0.1 is 171 further down, at 599, and
        // must be clipped.
        EXPECT_EQ(ColorAt(picture, "List/Rows/C", {0.5f, 0.9f}), "FFFFFF");
        EXPECT_EQ(ColorAt(picture, "List/Rows/C", {0.5f, 0.1f}), paper);
    }
}

TEST_F(GalleryTest, FollowsACameraAndCanBeCopied) {
    const Ref<SceneObject> camera = Spawn(R"({"pos": [30, -7], "Camera": {"size": 5}})");
    m_canvas->GetComponent<Canvas>()->SetCamera(camera->GetComponent<Camera>());
    const Rect before = At("List/Rows/B")->ScreenRect();

    // The copy is made before the exchange stores it, so m_shown ends up holding the copy and
    // original the tree it was made from.
    const Ref<SceneObject> original = std::exchange(m_shown, Instantiate(m_shown, m_canvas->GetTransform()));
    // Hidden, as it would otherwise lie in the same place and could answer the checks meant for
    // the copy.
    original->SetActive(false);
    camera->GetTransform()->SetPosition2D({-100, 3});
    RunFrames();

    // The camera has moved far away, but the canvas goes with it, so the place on screen stays the
    // same.
    EXPECT_NEAR(At("List/Rows/B")->ScreenRect().y, before.y, 0.1f);
    EXPECT_NEAR(At("List/Rows/B")->ScreenRect().width, before.width, 0.1f);
    EXPECT_EQ(ColorAt(Graphics::CaptureScreen(), "Controls/Pages", {0.05f, 0.5f}), "A94FB0");
    // The centre of the button is covered by its text, yet the tap must go to the button.
    EXPECT_EQ(Pointer::TapTargetAt(CentreOf("Controls/Buttons/Play")), At("Controls/Buttons/Play")->GetSceneObject());
}

TEST_F(GalleryTest, AStillScreenCostsNoLayoutAndNoShaping) {
    // The first capture does the work still due from building the screen, so that it is not
    // counted below.
    Graphics::CaptureScreen();
    const Layout::Counts before = Layout::Work();
    for (int frame = 0; frame < 3; ++frame) {
        // Setting the text a label already has must not count as a change.
        At<Label>("Bar/Title")->SetText("Every widget");
        RunFrames();
        Graphics::CaptureScreen();
    }
    EXPECT_EQ(Layout::Work(), before);

    At<Label>("Bar/Title")->SetText("Changed");
    Graphics::CaptureScreen();
    // Only the changed label is shaped again. No frame is run here, so the capture itself has to
    // bring the text up to date.
    EXPECT_EQ(Layout::Work().shapings, before.shapings + 1);
}

} // namespace
