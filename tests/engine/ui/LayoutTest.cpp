/*
 * Checks where anchors, fitters, rows, columns, grids and mirrored lines put their rectangles on
 * the screen. Each test shows a small JSON tree, compares rectangles in screen pixels, then
 * changes the screen size, the reading direction or the children and compares again. Rectangles
 * are given as x, y, width and height from the bottom left corner of the screen. Most expected
 * numbers can be worked out from a screen that starts at 1920 by 1080.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/RectTweens.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/RightToLeftMirror.h"
#include "engine/ui/text/Label.h"
#include "support/UITest.h"

namespace {

class LayoutTest : public UITest {
protected:
    // The tolerance of 0.1 pixel allows for rounding in scaled sizes such as 3413.33.
    void ExpectOnScreen(const std::string& path, Rect expected) {
        const Rect actual = At(path)->ScreenRect();
        EXPECT_NEAR(actual.x, expected.x, 0.1f) << path;
        EXPECT_NEAR(actual.y, expected.y, 0.1f) << path;
        EXPECT_NEAR(actual.width, expected.width, 0.1f) << path;
        EXPECT_NEAR(actual.height, expected.height, 0.1f) << path;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheShapeOfTheScreen) {
    Show(R"({"rect": "fill",
        "/Corner": {"rect": ["top-right", -40, -40, 200, 100]},
        "/Strip": {"rect": ["fill-bottom", 0, 10, -80, 60]},
        "/Inset": {"rect": ["fill", 10, 20, 30, 40]},
        "/Cover": {"AspectFitter": {"ratio": 1, "mode": "CoverParent"}},
        "/Backdrop": {"AspectFitter": {"mode": "CoverParent", "least": [2560, 1440]}},
        "/Point": {"rect": [300, 100, 1, 1], "/Wall": {"AspectFitter": {"mode": "CoverScreen", "least": [2560, 1440]}}}})");
    // The right edge is 40 from the screen's: 1920 - 40 - 200 = 1680, and likewise 1080 - 40 - 100
    // = 940.
    ExpectOnScreen("Corner", {1680, 940, 200, 100});
    // With "fill-bottom" the -80 is added to the parent's width, giving 1840, and centring leaves
    // 40 on each side.
    ExpectOnScreen("Strip", {40, 10, 1840, 60});
    // With "fill" the four numbers are insets from the left, bottom, right and top: 1920 - 10 - 30
    // = 1880 and 1080 - 20 - 40 = 1020.
    ExpectOnScreen("Inset", {10, 20, 1880, 1020});
    // A backdrop painted larger than the screen keeps its size while that covers the screen, and grows where not.
    ExpectOnScreen("Backdrop", {-320, -180, 2560, 1440});
    // One that covers the screen does so around its own place, however small its parent.
    ExpectOnScreen("Point/Wall", {-20, -80, 2560, 1440});

    // The scale is the smaller of 960 / 1920 and 720 / 1080, so every unit is now half a pixel and
    // Corner measures 100 by 50.
    Screen::SetSize({960, 720});
    RunFrames();
    ExpectOnScreen("Corner", {840, 650, 100, 50});
    // A ratio of 1 that covers 960 by 720 needs a side of 960, which reaches 120 past the top and
    // the bottom.
    ExpectOnScreen("Cover", {0, -120, 960, 960});
    ExpectOnScreen("Backdrop", {-160, 0, 1280, 720});
    ExpectOnScreen("Point/Wall", {-10, 50, 1280, 720});

    Screen::SetSize({2400, 1080});
    RunFrames();
    ExpectOnScreen("Strip", {40, 10, 2320, 60});
    ExpectOnScreen("Backdrop", {-80, -180, 2560, 1440});

    Screen::SetSize({1080, 1920});
    RunFrames();
    // At a scale of 0.5625 the least height of 1440 units gives only 810 pixels. The backdrop
    // therefore grows to the full 1920, and its width follows in proportion: 1920 * 2560 / 1440 =
    // 3413.33.
    ExpectOnScreen("Backdrop", {-1166.67f, 0, 3413.33f, 1920});
    ExpectOnScreen("Point/Wall", {-997.92f, 56.25f, 3413.33f, 1920});
}

TEST_F(LayoutTest, ATweenMovesFromWhereTheRectangleIs) {
    const Ref<RectTransform> rect = RectTransform::Of(Show(R"({"rect": ["top", 100, 0, 10, 10]})"));
    RectTweens::Move(rect, {200, -50}, 1);
    RunSeconds(0.5);
    // Half of the way from 100 to 200, with some room for how the frames divide the time.
    EXPECT_NEAR(rect->AnchoredPosition().x, 150, 5);
    RunSeconds(1);
    // The end value must be met exactly, and not passed, though the time run is longer than the
    // move.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(200, -50));
}

TEST_F(LayoutTest, RowsAndGridsPlaceTheirActiveChildren) {
    Show(R"({"rect": "fill",
        "/Row": {"rect": ["bottom-left", 500, 100], "RowLayout": {"spacing": 10, "padding": 20, "stretch": true},
            "/A": {"rect": [100, 5]}, "/B": {"LayoutItem": 1}, "/C": {"rect": [50, 5]}},
        "/Grid": {"rect": "top-left", "GridLayout": {"cell": [100, 50], "spacing": [10, 10], "columns": 2},
            "/A": {}, "/B": {}, "/C": {}}})");
    // B takes the width that is left: 500 less 40 of padding, 20 of spacing and 150 for A and C
    // makes 290. Stretching gives it the height of 100 - 40 = 60.
    ExpectOnScreen("Row/B", {130, 20, 290, 60});
    ExpectOnScreen("Grid", {0, 970, 210, 110});
    // Two columns leave C alone in the lower row, where it is centred: (210 - 100) / 2 = 55.
    ExpectOnScreen("Grid/C", {55, 970, 100, 50});

    At("Row/A")->GetSceneObject()->SetActive(false);
    At<RowLayout>("Row")->SetReversed(true);
    RunFrames();
    ExpectOnScreen("Row/C", {20, 20, 50, 60});
    // Without A there is one gap less and 100 units more, so B grows from 290 to 400. Reversing
    // puts C first.
    ExpectOnScreen("Row/B", {80, 20, 400, 60});
}

TEST_F(LayoutTest, RowsReadFromTheRightForALanguageReadSoAndColumnsStayAsTheyAre) {
    Show(R"({"rect": "fill",
        "/Row": {"rect": ["bottom-left", 500, 100], "RowLayout": {"spacing": 10, "padding": 20},
            "/A": {"rect": [100, 5]}, "/B": {"rect": [50, 5]}},
        "/Column": {"rect": ["top-left", 100, 300], "ColumnLayout": {"spacing": 10},
            "/A": {"rect": [100, 50]}, "/B": {"rect": [100, 50]}}})");
    // The children need 100 + 10 + 50 = 160 of the 460 units inside the padding, so they are
    // centred with 150 to spare on each side: 20 + 150 = 170.
    ExpectOnScreen("Row/A", {170, 47.5, 100, 5});
    ExpectOnScreen("Row/B", {280, 47.5, 50, 5});

    // The direction is one setting shared by all rows, so the test sets it back at the end.
    RowLayout::SetRightToLeft(true);
    RunFrames();
    ExpectOnScreen("Row/B", {170, 47.5, 50, 5});
    ExpectOnScreen("Row/A", {230, 47.5, 100, 5});
    // The column keeps A on top: 110 units centred in 300 leave 95 above it, and 1080 - 95 - 50 =
    // 935.
    ExpectOnScreen("Column/A", {0, 935, 100, 50});

    // A row that reverses itself reads from the left again.
    At<RowLayout>("Row")->SetReversed(true);
    RunFrames();
    ExpectOnScreen("Row/A", {170, 47.5, 100, 5});
    RowLayout::SetRightToLeft(false);
    RunFrames();
    ExpectOnScreen("Row/B", {170, 47.5, 50, 5});
}

TEST_F(LayoutTest, WrappedTextGrowsTheGroupsAroundItAtOnce) {
    Show(R"({"rect": [400, 0], "ColumnLayout": {"stretch": true},
        "/Bubble": {"ColumnLayout": {"padding": 10, "stretch": true},
            "/Text": {"Label": {"text": "Hi", "size": 40, "lineHeight": 1}}},
        "/Footer": {"rect": [10, 30]}})");
    // One line of 40, the bubble's padding of 20 and the footer's 30.
    EXPECT_FLOAT_EQ(RectTransform::Of(m_shown)->Height(), 90);

    At<Label>("Bubble/Text")->SetText("A message that takes three lines of the bubble");
    // Flush alone must settle the nested groups, without a frame being run. Three lines of 40 then
    // give 120 + 20 + 30 = 170.
    Layout::Flush();
    EXPECT_EQ(At<Label>("Bubble/Text")->LineCount(), 3);
    EXPECT_FLOAT_EQ(At("Bubble/Text")->Width(), 380);
    EXPECT_FLOAT_EQ(RectTransform::Of(m_shown)->Height(), 170);
}

TEST_F(LayoutTest, AMirroredLineReadsFromTheRightAndBackAndItsCopyStaysSo) {
    Show(R"({"rect": [400, 100], "RightToLeftMirror": {}, "ColumnLayout": {"padding": [50, 0, 10, 0], "align": "left"},
        "/Badge": {"rect": ["left", 10, 0, 80, 80], "LayoutItem": {"ignore": true}},
        "/Name": {"rect": [200, 40], "Label": {"text": "Fern", "align": "left"}},
        "/Bar": {"rect": [100, 20], "Image": {"fill": "Right", "amount": 0.5}},
        "/Tail": {"rect": ["right", 10, 0, 20, 20], "LayoutItem": {"ignore": true}, "rot": 90},
        "/Back": {"rect": ["left", 0, 0, 20, 20], "LayoutItem": {"ignore": true}, "rot": 180,
                  "RightToLeftMirror": {"turnsPicture": true}},
        "/Age": {"rect": [100, 20], "LayoutItem": {"ignore": true}, "Slider": {}, "RightToLeftMirror": {},
                 "/Number": {"rect": "fill", "Label": {"text": "7", "align": "right"}}}})");
    // The line is 400 wide in the middle of the screen and spans 760 to 1160. Badge ignores the
    // column and sits 10 from the left edge; Name starts after the padding of 50, at 810.
    ExpectOnScreen("Badge", {770, 500, 80, 80});
    ExpectOnScreen("Name", {810, 530, 200, 40});

    RowLayout::SetRightToLeft(true);
    RunFrames();
    ExpectOnScreen("Badge", {1070, 500, 80, 80});
    // The padding of 50 has changed sides with the alignment: 1160 - 50 - 200 = 910.
    ExpectOnScreen("Name", {910, 530, 200, 40});
    EXPECT_EQ(At<Label>("Name")->Alignment(), Align::Right);
    EXPECT_EQ(At<Image>("Bar")->Fill(), ImageFill::Left);
    // Mirroring negates the angle. For Back that would turn 180 into -180, which looks the same,
    // so its picture is flipped by the scale instead.
    EXPECT_EQ(At("Tail")->LocalRotation(), -90);
    // An arrow that points back points the other way.
    EXPECT_EQ(At("Back")->LocalScale().x, -1);
    EXPECT_TRUE(At<Slider>("Age")->FillsFromRight());
    // A child with a mirror of its own is turned once, by that one.
    EXPECT_EQ(At<Label>("Age/Number")->Alignment(), Align::Left);

    // A copy of a mirrored line is not turned back.
    m_shown = Instantiate(m_shown.Get(), m_canvas->GetTransform());
    RunFrames();
    ExpectOnScreen("Badge", {1070, 500, 80, 80});
    EXPECT_EQ(At<Label>("Name")->Alignment(), Align::Right);

    // The copy was made while mirrored, so it must also carry what it needs to return to the
    // left-to-right layout.
    RowLayout::SetRightToLeft(false);
    RunFrames();
    ExpectOnScreen("Badge", {770, 500, 80, 80});
    ExpectOnScreen("Name", {810, 530, 200, 40});
    EXPECT_EQ(At("Back")->LocalScale().x, 1);
    EXPECT_EQ(At<Label>("Name")->Alignment(), Align::Left);
    EXPECT_EQ(At<Image>("Bar")->Fill(), ImageFill::Right);
    EXPECT_EQ(At("Tail")->LocalRotation(), 90);
    EXPECT_FALSE(At<Slider>("Age")->FillsFromRight());
}

} // namespace

TEST_F(LayoutTest, AWrappingColumnAtTheRightEdgeGrowsInwards) {
    Show(R"({"rect": "fill",
        "/Column": {"rect": ["right", 0, 0, 200, 500], "ColumnLayout": {"spacing": 20, "align": "top", "wrap": true},
            "/A": {"rect": [100, 150]}, "/B": {"rect": [100, 150]}, "/C": {"rect": [100, 150]},
            "/D": {"rect": [100, 150]}}})");
    // The column spans 1720 to 1920 across and 290 to 790 upwards. A is centred in the width of
    // 200 and touches the top.
    ExpectOnScreen("Column/A", {1770, 640, 100, 150});
    ExpectOnScreen("Column/C", {1770, 300, 100, 150});
    // Three children and two gaps take 490 of the 500 units, so D has no room and starts a second
    // line. That line goes to the left, away from the screen's edge: 1770 - 20 - 100 = 1650.
    ExpectOnScreen("Column/D", {1650, 640, 100, 150});

    // With room again, the child goes back to the first line.
    At("Column/B")->GetSceneObject()->SetActive(false);
    RunFrames();
    ExpectOnScreen("Column/D", {1770, 300, 100, 150});
}
