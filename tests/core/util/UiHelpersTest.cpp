/*
 * Checks list scrolling, button tinting and simulated clicks on small interfaces spawned from
 * JSON. MakeList builds a scroll view with one row and stores the references the scrolling tests
 * share, so it has to be called before they are used. Scrolls and tints take time, so the tests
 * run part or all of that time before they read positions and colours.
 */
#include "core/util/ui/RectTransformExtensions.h"
#include "core/util/ui/TargetedMultiGraphicButton.h"
#include "core/util/ui/UIScrollToSelectionXY.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "support/EngineTest.h"

namespace {

class UiHelpersTest : public EngineTest {
protected:
    // A view 100 high, and a row 50 below the middle of its content.
    void MakeList(int contentHeight) {
        // The height is spliced into the JSON because it decides how far the content can move: 500
        // in a view of 100 leaves 200 each way, while 100 leaves none.
        const auto list = Spawn(R"({"rect": {"size": [100, 100]}, "ScrollView": {}, "UIScrollToSelectionXY": {},
            "/Content": {"rect": {"size": [100, )" +
                                std::to_string(contentHeight) + R"(]}, "/Row": {"rect": {"size": [100, 10]}}}})");
        m_view = list->GetComponent<ScrollView>();
        m_scroller = list->GetComponent<UIScrollToSelectionXY>();
        m_row = list->GetTransform()->Find("Content/Row").As<RectTransform>();
        m_row->SetAnchoredPosition({0, -50});
    }

    Ref<ScrollView> m_view;
    Ref<UIScrollToSelectionXY> m_scroller;
    Ref<RectTransform> m_row;
};

} // namespace

TEST_F(UiHelpersTest, AScrollBringsTheRowToTheMiddleAndReplacesTheOneBefore) {
    MakeList(500);
    std::string ended;
    m_scroller->ScrollRectToSelection(m_row, {Owner::Run(), [&] { ended += "first"; }});
    // Half a second is too short for the first scroll to end, so the second call interrupts it and
    // its callback must not run.
    RunSeconds(0.5);
    m_scroller->ScrollRectToSelection(m_row, {Owner::Run(), [&] { ended += "second"; }});
    RunSeconds(1.1);
    // The view is centred on the origin, so a row in its middle has y 0.
    EXPECT_NEAR(m_row->Position().y, 0, 0.01);
    EXPECT_EQ(ended, "second");
}

TEST_F(UiHelpersTest, AListThatFitsExactlyStaysPutAndStillReportsTheEnd) {
    MakeList(100);
    // Unrestricted movement would not hold the content back, so it is the scroller itself that has
    // to see that there is nothing to scroll.
    m_view->SetMovement(ScrollView::Movement::Unrestricted);
    bool ended = false;
    m_scroller->ScrollRectToSelection(m_row).DoOnCompleted([&] { ended = true; }).Subscribe(Owner::Run(), [] {});
    RunSeconds(1.1);
    EXPECT_EQ(m_row->Position().y, -50);
    // Completion has to be reported even without movement, or a caller waiting for it would hang.
    EXPECT_TRUE(ended);
}

TEST_F(UiHelpersTest, ButtonsTintAllTheirGraphicsOrOnlyTheListedOnes) {
    // This ends with the brace that closes the whole object, so the texts placed before it only
    // open one.
    const std::string parts = R"("rect": {"size": [10, 10]}, "Image": {}, "/Icon": {"Image": {}}})";
    const auto all = Spawn(R"({"MultiGraphicButton": {}, )" + parts);
    const auto listed = Spawn(R"({"TargetedMultiGraphicButton": {}, "MultiGraphicButtonTargets": ["Icon"], )" + parts);
    std::vector<bool> dimmed;
    for (const auto& object : {all, listed}) {
        object->GetComponent<Button>()->SetInteractable(false);
        // The tint fades in, so the colours are read once it has had time to change.
        RunSeconds(0.2);
        for (const auto& graphic : object->GetComponentsInChildren<Graphic>()) {
            dimmed.push_back(graphic->FadeColor() != Color::White);
        }
    }
    // Each object contributes its own image and then its icon. The first button dims both, and the
    // second leaves its own image white because only Icon is listed.
    EXPECT_EQ(dimmed, (std::vector{true, true, false, true}));
}

TEST_F(UiHelpersTest, ASimulatedClickReachesOnlyAUsableButton) {
    const auto button = Spawn(R"({"rect": {"size": [10, 10]}, "Button": {}})")->GetComponent<Button>();
    int clicks = 0;
    button->OnClick().Add(Owner::Run(), [&] { ++clicks; });
    SceneObjectExtensions::SimulateClick(button);
    // From here on the simulated click must be ignored, as a real one would be, which keeps the
    // count at 1.
    button->SetInteractable(false);
    SceneObjectExtensions::SimulateClick(button);
    EXPECT_EQ(clicks, 1);
}
