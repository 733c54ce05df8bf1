/*
 * Builds small canvases from text descriptions, plays taps, drags and key presses on them, and
 * checks which control answers and with what value. Keys are posted to the input queue and take
 * effect once frames run, through PlayInput or RunFrames. Button clicks gather in one string of
 * the fixture, which ClicksOfTap empties as it reads, so a check after a Drag looks at that string
 * directly.
 */
#include "engine/ui/pointer/Pointer.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Raycaster.h"
#include "engine/ui/scrolling/PageSnap.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "support/UITest.h"

namespace {

// Rects given by size alone lie centred on this point, so an offset can be read against half a
// size: 150 away is outside a 200 wide rect, which ends at 100, and inside a 400 wide one, which
// ends at 200.
constexpr Vector2 Middle{960, 540};

// Writes each call as one word and a space, so a single string comparison checks both the order
// and the number of calls.
class GestureLog : public Behaviour, public IPressListener, public IDragListener {
public:
    void OnPointerDown(const PointerEvent&) override { text += "down "; }
    void OnPointerUp(const PointerEvent&) override { text += "up "; }
    void OnBeginDrag(const PointerEvent&) override { text += "begin "; }
    void OnDrag(const PointerEvent&) override { text += "drag "; }
    void OnEndDrag(const PointerEvent&) override { text += "end "; }

    std::string text;
};

class OnlyBack : public Raycaster {
public:
    void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override {
        Raycaster::Raycast(event, hits);
        std::erase_if(hits, [](const RaycastHit& hit) { return hit.object->Name() != "Back"; });
    }
};

class PointerTest : public UITest {
protected:
    // Appends the path at each click, so a double click by mistake would show as a doubled path.
    // The handler runs after the argument is gone, hence the copy of it.
    void Listen(const std::string& path) {
        At<Button>(path)->Clicks().Subscribe(Owner::Run(), [this, path] { m_clicks += path; });
    }

    std::string ClicksOfTap(Vector2 point) {
        Tap(point);
        return std::exchange(m_clicks, "");
    }

    std::string m_clicks;
};

TEST_F(PointerTest, AClickReachesOnlyTheTopmostUsableButton) {
    // Icon covers Middle, so the first tap lands on the image and the click has to find the button
    // above it in the tree.
    Show(R"({"rect": "fill", "/Back": {"rect": [400, 400], "Button": {}},
        "/Front": {"rect": [200, 200], "CanvasGroup": {}, "Button": {}, "/Icon": {"rect": [50, 50], "Image": {}}}})");
    Listen("Back");
    Listen("Front");
    EXPECT_EQ(ClicksOfTap(Middle), "Front");
    EXPECT_EQ(ClicksOfTap(Middle + 150.f), "Back");
    EXPECT_TRUE(Pointer::FindTapPoint(*At("Back")->GetSceneObject()));

    Drag(Middle, Middle + 150.f);
    EXPECT_EQ(m_clicks, "");

    // A group that is not interactable still takes the hit, so the tap is swallowed and does not
    // fall through to Back. Only a group that takes no hits lets it through.
    At<CanvasGroup>("Front")->SetInteractable(false);
    EXPECT_EQ(ClicksOfTap(Middle), "");
    EXPECT_FALSE(Pointer::FindTapPoint(*At("Front")->GetSceneObject()));
    At<Button>("Front")->Submit();
    EXPECT_EQ(m_clicks, "");

    At<CanvasGroup>("Front")->SetTakesHits(false);
    EXPECT_EQ(ClicksOfTap(Middle), "Back");
}

TEST_F(PointerTest, SortingAndRaycastersDecideWhatIsOnTop) {
    Show(R"({"rect": "fill", "/Back": {"rect": [400, 400], "Button": {}, "Canvas": {"order": 1}},
        "/Front": {"rect": [200, 200], "Button": {}}})");
    Listen("Back");
    Listen("Front");
    // The order of 1 counts only while the canvas overrides sorting; otherwise the later sibling,
    // Front, lies on top.
    At<Canvas>("Back")->SetOverridesSorting(true);
    EXPECT_EQ(ClicksOfTap(Middle), "Back");
    At<Canvas>("Back")->SetOverridesSorting(false);
    EXPECT_EQ(ClicksOfTap(Middle), "Front");
    m_canvas->AddComponent<OnlyBack>();
    EXPECT_EQ(ClicksOfTap(Middle), "Back");
}

TEST_F(PointerTest, ADragEndsAfterThePointerIsUpAndATapIsNoDrag) {
    const Ref<GestureLog> log = Show(R"({"rect": "fill", "HitArea": {}})")->AddComponent<GestureLog>();
    Tap(Middle);
    EXPECT_EQ(std::exchange(log->text, ""), "down up ");
    Drag(Middle, Middle + 100.f, 2);
    EXPECT_EQ(log->text, "down begin drag drag up end ");
}

TEST_F(PointerTest, DraggingAListScrollsItWithoutClickingTheRow) {
    // Two rows of 600 make a list 1200 tall in a view of 400, so 800 units can be scrolled, and
    // position 1 is the top.
    const Ref<ScrollView> view = Show(R"({"rect": [400, 400], "ScrollView": "y",
        "/List": {"rect": "fill-top", "fit": "y", "ColumnLayout": 0,
            "/A": {"rect": [400, 600], "Button": {}}, "/B": {"rect": [400, 600], "Button": {}}}})")
                                     ->GetComponent<ScrollView>();
    Listen("List/A");
    EXPECT_FLOAT_EQ(view->VerticalPosition(), 1);
    EXPECT_EQ(ClicksOfTap(Middle), "List/A");
    // Row A reaches 400 below Middle but the view ends at 200, so this tap meets a part that is
    // cut off.
    EXPECT_EQ(ClicksOfTap(Middle - Vector2(0, 250)), "");

    // 160 of the 800 units is 0.2, which takes the position from 1 to about 0.8. After the release
    // the list has to run on by itself.
    Drag(Middle, Middle + Vector2(0, 160));
    const float released = view->VerticalPosition();
    EXPECT_EQ(m_clicks, "");
    EXPECT_NEAR(released, 0.8f, 0.05f);
    RunSeconds(0.5);
    EXPECT_LT(view->VerticalPosition(), released - 0.1f);

    view->SetVerticalPosition(1);
    // The list is at its top already, so this drag pulls it past its end, from where it has to
    // spring back to 0.
    Drag(Middle, Middle - Vector2(0, 150));
    EXPECT_LT(At("List")->AnchoredPosition().y, -40);
    RunSeconds(2);
    EXPECT_NEAR(At("List")->AnchoredPosition().y, 0, 0.02f);
}

TEST_F(PointerTest, PagesSnapAndFlickInEitherDirection) {
    const Ref<PageSnap> pages =
        Show(R"({"rect": [800, 400], "ScrollView": "x", "PageSnap": {}, "/Pages": {"/A": {}, "/B": {}, "/C": {}}})")
            ->GetComponent<PageSnap>();
    // The distance stays at 100, an eighth of the view, and the number of moves sets the speed:
    // spread over 60 the page falls back, over 4 it is a flick and turns.
    const auto pageAfterDrag = [&](float distance, int moves) {
        Drag(Middle, Middle + Vector2(distance, 0), moves);
        RunSeconds(1);
        return pages->CurrentPage();
    };
    EXPECT_EQ(pageAfterDrag(-100, 60), 0);
    EXPECT_EQ(pageAfterDrag(-100, 4), 1);
    EXPECT_NEAR(CentreOf("Pages/B").x, Middle.x, 0.01f);

    pages->SetRightToLeft(true);
    EXPECT_EQ(pageAfterDrag(100, 4), 2);
    EXPECT_NEAR(CentreOf("Pages/C").x, Middle.x, 0.01f);
}

TEST_F(PointerTest, TogglesAndSlidersReportTheirValues) {
    Show(R"({"rect": "fill", "/Toggle": {"rect": [0, 300, 100, 100], "Toggle": {"whenOn": "Tick"}, "/Tick": {}},
        "/Slider": {"rect": [400, 50], "Slider": {"max": 10, "wholeNumbers": true, "fill": "Fill"},
            "/Fill": {"rect": "fill"}}})");
    std::vector<bool> states;
    // A new subscriber is told the current value at once, which is why one tap leaves two entries,
    // false and then true.
    At<Toggle>("Toggle")->Values().Subscribe(Owner::Run(), [&](bool on) { states.push_back(on); });
    Tap(CentreOf("Toggle"));
    EXPECT_EQ(states, std::vector({false, true}));
    EXPECT_TRUE(At("Toggle/Tick")->GetSceneObject()->IsActive());

    // The slider runs from 760 to 1160, so 1085 is 0.8125 of the way, or 8.125 of 10, rounded to
    // 8. The fill follows the rounded value: 0.8 of 400 is 320.
    Drag(Middle, Middle + Vector2(125, 0));
    EXPECT_EQ(At<Slider>("Slider")->Value(), 8);
    EXPECT_FLOAT_EQ(At("Slider/Fill")->Width(), 320);
}

TEST_F(PointerTest, TypingKeepsToTheLimitAndEscapeOnlyCancelsIt) {
    const Ref<TextInput> input =
        Show(R"({"rect": [400, 80], "TextInput": {"limit": 5}, "/Text": {"rect": "fill", "RichText": {}}})")
            ->GetComponent<TextInput>();
    std::string ended;
    input->EditEnded().Add(Owner::Run(), [&](const std::string& text) { ended = text; });

    Tap(Middle);
    // The limit counts characters, not bytes: of these six the last is refused, and Backspace
    // takes the fifth, which leaves four. The tag is shown as typed although the label is a rich
    // one.
    Input::Post(InputEvent::Text("<b>Жук"));
    Input::PostKeyPress(InputKey::Backspace);
    Input::PostKeyPress(InputKey::Enter);
    PlayInput();
    EXPECT_EQ(ended, "<b>Ж");
    EXPECT_EQ(At<Label>("Text")->ShownText(), "<b>Ж");

    Tap(Middle);
    Input::Post(InputEvent::Text("x"));
    Input::PostKeyPress(InputKey::Back);
    // A key's down and up states last for a frame, so they are checked after each one; a single
    // check at the end would miss a key that leaked out of the field.
    while (Input::HasPendingEvents()) {
        RunFrames();
        EXPECT_FALSE(Input::KeyWentDown(InputKey::Back) || Input::KeyWentUp(InputKey::Back));
    }
    EXPECT_FALSE(input->IsEditing());
    EXPECT_EQ(input->Text(), "<b>Ж");

    // With the editing over, the same key reaches the rest of the game again, down in one frame
    // and up in the next.
    Input::PostKeyPress(InputKey::Back);
    RunFrames();
    EXPECT_TRUE(Input::KeyWentDown(InputKey::Back));
    RunFrames();
    EXPECT_TRUE(Input::KeyWentUp(InputKey::Back));
}

// A tap selects the old text of a field that asks for it, so that typing replaces it; Shift with an arrow and Ctrl+A
// select, and a selection gives way to what is typed, within the limit.
TEST_F(PointerTest, TypingReplacesTheSelectionThatATapAndTheKeysMake) {
    const Ref<TextInput> input = Show(R"({"rect": [400, 80], "TextInput": {"limit": 6, "selectOnFocus": true},
                                          "/Text": {"rect": "fill", "RichText": {}}})")
                                     ->GetComponent<TextInput>();
    input->SetText("Robin");
    const auto press = [](InputKey key, bool shift = false, bool control = false) {
        Input::Post(InputEvent::KeyDown(key, shift, control));
        Input::Post(InputEvent::KeyUp(key));
    };

    Tap(Middle);
    Input::Post(InputEvent::Text("Wren"));
    PlayInput();
    EXPECT_EQ(input->Text(), "Wren");

    // The caret stands after "Wren", so two steps left select "en", and "ynn" takes its place.
    press(InputKey::Left, true);
    press(InputKey::Left, true);
    Input::Post(InputEvent::Text("ynn"));
    PlayInput();
    EXPECT_EQ(input->Text(), "Wrynn");

    // "Starling" has eight letters; the selected text no longer counts towards the limit, so six
    // of them fit.
    press(InputKey::A, false, true);
    Input::Post(InputEvent::Text("Starling"));
    PlayInput();
    EXPECT_EQ(input->Text(), "Starli");

    press(InputKey::Home);
    press(InputKey::End, true);
    press(InputKey::Backspace);
    Input::Post(InputEvent::Text("Kite"));
    press(InputKey::Enter);
    PlayInput();
    EXPECT_EQ(input->Text(), "Kite");
}

// A field that is told to take the keys while its popup still holds the pointer back takes them at once: in a real
// window the first letter typed just after Write was lost.
TEST_F(PointerTest, AFieldTakesTheKeysWhileItsPopupComesIn) {
    const Ref<SceneObject> shown = Show(R"({"rect": [400, 80], "CanvasGroup": {"interactable": false},
        "/Field": {"rect": "fill", "TextInput": {}, "/Text": {"rect": "fill", "RichText": {}}}})");
    const Ref<TextInput> input = At<TextInput>("Field");
    input->BeginEditing();
    Input::Post(InputEvent::Text("H"));
    PlayInput();
    // Opening the group must neither end the editing nor select the "H", or "ello" would be lost
    // or replace it.
    shown->GetComponent<CanvasGroup>()->SetInteractable(true);
    Input::Post(InputEvent::Text("ello"));
    PlayInput();
    EXPECT_TRUE(input->IsEditing());
    EXPECT_EQ(input->Text(), "Hello");
}

} // namespace
