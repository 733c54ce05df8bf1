/*
 * Compares captured screens to check when a canvas paints itself again and that what it shows is
 * up to date. The first test counts paintings across frames with and without a change. The second
 * applies a list of changes in turn and compares each result with the picture before it and with a
 * forced repaint.
 */
#include <cstring>
#include <functional>

#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "support/UITest.h"

namespace {

// Back and Front are both 200 by 200 and lie 50 units apart each way, so they overlap and a change
// of their order is visible.
constexpr const char* Hud = R"({"rect": "fill", "Image": {"color": "#F5E3BE"},
    "/Panel": {"rect": [-400, 200, 500, 300], "Image": {"color": "#E8672F"},
        "/Title": {"rect": "fill", "Label": {"text": "Moves 7", "style": "title"}}},
    "/Group": {"rect": [300, 200, 400, 300], "CanvasGroup": {}, "/Block": {"rect": "fill", "Image": {"color": "#2A918D"}}},
    "/Bar": {"rect": [0, -250, 800, 60], "Image": {"color": "#43293A", "fill": "Right", "amount": 0.5}},
    "/Back": {"rect": [-300, -100, 200, 200], "Image": {"color": "#D2434B"}},
    "/Front": {"rect": [-250, -50, 200, 200], "Image": {"color": "#4F9A3C"}},
    "/Pointer": {"rect": [400, -100, 1, 1], "/Arrow": {"rect": [120, 120], "Image": {"color": "#A94FB0"}}}})";

bool AreSame(const Bitmap& a, const Bitmap& b) {
    const auto bytes = size_t(a.Width()) * size_t(a.Height()) * Bitmap::BytesPerPixel;
    // The sizes are compared first, so memcmp never reads past the end of a smaller bitmap.
    return a.Size() == b.Size() && std::memcmp(a.Row(0), b.Row(0), bytes) == 0;
}

class CanvasTest : public UITest {
protected:
    CanvasTest() { Show(Hud); }
};

TEST_F(CanvasTest, AStillCanvasIsPaintedOnce) {
    const auto drawFrames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrames();
            Graphics::CaptureScreen();
        }
    };
    drawFrames(1);
    // The count is taken after one drawn frame, so the first painting is not held against the
    // still frames.
    const int paintings = Canvas::Paintings();
    drawFrames(3);
    EXPECT_EQ(Canvas::Paintings(), paintings);

    At<Label>("Panel/Title")->SetText("Moves 6");
    drawFrames(3);
    // Three frames follow the new text, but only the first of them may paint.
    EXPECT_EQ(Canvas::Paintings(), paintings + 1);
}

// What a canvas shows after each change is what it would paint afresh.
TEST_F(CanvasTest, ShowsEveryChangeInTheNextFrame) {
    struct Change {
        const char* name;
        std::function<void()> make;
        // False for a change that must leave the picture exactly as it was.
        bool shows = true;
    };
    // The changes add up and their order matters. "Showing" needs the hiding before it, and the
    // arrow can move unseen only while its parent has a scale of zero.
    const std::vector<Change> changes{
        {"a text", [&] { At<Label>("Panel/Title")->SetText("Moves 6"); }},
        {"a colour", [&] { At<Image>("Panel")->SetColor(Color::FromRgb(0x4F9A3C)); }},
        {"a group's alpha", [&] { At<CanvasGroup>("Group")->SetAlpha(0.4f); }},
        {"a fill", [&] { At<Image>("Bar")->SetFillAmount(0.8f); }},
        {"the order", [&] { At("Back")->SetAsLastSibling(); }},
        {"hiding", [&] { At("Front")->GetSceneObject()->SetActive(false); }},
        {"showing", [&] { At("Front")->GetSceneObject()->SetActive(true); }},
        {"disabling", [&] { At<Image>("Back")->SetEnabled(false); }},
        {"a parent scaled to nothing", [&] { At("Pointer")->SetLocalScale(Vector3(0)); }},
        {"a move of what is collapsed",
         [&] {
             At("Pointer/Arrow")->SetAnchoredPosition({-60, 30});
         },
         false},
        {"the parent scaled back", [&] { At("Pointer")->SetLocalScale(Vector3(1)); }},
        {"a move under way",
         [&] {
             RectTweens::Move(At("Panel"), {-300, 250}, 1);
             // Stops 0.4 seconds into a one-second move, so the capture catches the panel between
             // its two places.
             RunSeconds(0.4);
         }},
        {"a fade under way",
         [&] {
             At<Image>("Group/Block")->CrossFadeAlpha(0.2f, 1);
             RunSeconds(0.4);
         }},
    };
    for (const Change& change : changes) {
        const Bitmap before = Graphics::CaptureScreen();
        change.make();
        RunFrames();
        const Bitmap shown = Graphics::CaptureScreen();
        // No frame runs between the repaint and the next capture, so running tweens stand still
        // and a difference can come only from an outdated painting.
        Canvas::Repaint();
        EXPECT_EQ(!AreSame(shown, before), change.shows) << change.name;
        EXPECT_TRUE(AreSame(shown, Graphics::CaptureScreen())) << change.name;
    }
}

} // namespace
