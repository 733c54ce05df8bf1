/*
 * Runs a DynamicScrollRect through real frames and checks which rows it holds and where they lie.
 * SetUp gives the list two callbacks: one makes the neighbour of a given row and hands it back
 * through AddMessage, the other destroys a row the list lets go. A row is known by the address of
 * its entry in m_heights, so the rows' order can be read back from the references. One test
 * scrolls through the history on these callbacks, the other drops the request callback and adds
 * rows by hand.
 */
#include "InterfaceTest.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scrolling/DynamicScrollRect.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace {

// A chat-like list of 200 rows of two heights in a view of 420 units, whose rows are made only when asked for.
class DynamicScrollRectTest : public InterfaceTest {
protected:
    void SetUp() override {
        Show(
            R"("/List": {"rect": [1000, 420], "ScrollView": {}, "DynamicScrollRect": {}, "/Content": {"rect": [1000, 420]},
                "/Content/Row": {"rect": [900, 100], "active": false, "Image": "card"}})");
        m_list = At<DynamicScrollRect>("List");
        m_row = At<RectTransform>("List/Content/Row")->GetSceneObject();
        // Filled before any row is asked for, because the rows' references point into this vector
        // and would dangle if it grew later.
        for (int index = 0; index < 200; ++index)
            m_heights.push_back(index % 3 == 0 ? 150.0f : 90.0f);
        m_list->DisposeCallback = [this](SceneObject* row) {
            ++m_disposed;
            DestroyNow(row);
        };
        m_list->RequestMessageCallback = [this](const void* reference, DynamicScrollRect::Position position) {
            // A null reference asks for the first row of an empty list and gets the newest, 199.
            // Otherwise Top steps to the older neighbour and Bottom to the newer: the reference of
            // row 50 gives 49 or 51.
            const int next = reference == nullptr                           ? 199
                             : position == DynamicScrollRect::Position::Top ? IndexOf(reference) - 1
                                                                            : IndexOf(reference) + 1;
            // Returning false tells the list that the history ends here: above row 0, below row
            // 199, or when an empty list asks from the top.
            if (next < 0 || next >= 200 || (reference == nullptr && position == DynamicScrollRect::Position::Top)) {
                return false;
            }
            const Ref<SceneObject> row = Instantiate(m_row.Get(), m_row->GetTransform()->Parent());
            row->SetActive(true);
            const Ref<RectTransform> rect = RectTransform::Of(row.Get());
            // The height has to be set before AddMessage, since the row's place depends on it.
            rect->SetHeight(m_heights[static_cast<std::size_t>(next)]);
            ++m_made;
            m_list->AddMessage(rect.Get(), &m_heights[static_cast<std::size_t>(next)], position, true);
            return true;
        };
    }

    // Takes only addresses within m_heights, never null: the index is the distance from the
    // vector's start.
    int IndexOf(const void* reference) const {
        return static_cast<int>(static_cast<const float*>(reference) - m_heights.data());
    }

    // The rows exist without gaps, top to bottom.
    void ExpectRowsTouch() const {
        const auto& rows = m_list->Rows();
        // Positions fall downward, so a row of 150 at 0 puts the next at -150. Fewer than two rows
        // pass unchecked.
        for (std::size_t index = 1; index < rows.size(); ++index) {
            EXPECT_EQ(IndexOf(rows[index].Reference), IndexOf(rows[index - 1].Reference) + 1);
            EXPECT_NEAR(rows[index].Contents->AnchoredPosition().y,
                        rows[index - 1].Contents->AnchoredPosition().y - rows[index - 1].Contents->Height(), 0.01f);
        }
    }

    Ref<DynamicScrollRect> m_list;
    Ref<SceneObject> m_row;
    std::vector<float> m_heights;
    // Counts rows made by RequestMessageCallback, not those a test adds itself.
    int m_made = 0;
    int m_disposed = 0;
};

TEST_F(DynamicScrollRectTest, MakesOnlyTheRowsInViewAndRecyclesThoseThatLeaveIt) {
    m_list->ScrollToBottom();
    Run("frames 3");
    auto rows = m_list->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(IndexOf(rows.back().Reference), 199);
    // The newest row's bottom lies on the content's bottom, and the view shows it.
    EXPECT_NEAR(rows.back().Contents->AnchoredPosition().y - rows.back().Contents->Height(),
                -m_list->ScrollRect()->Content()->Height(), 0.01f);
    EXPECT_TRUE(m_list->IsMessageVisible(rows.back().Reference));
    EXPECT_TRUE(m_list->ViewIsFull());
    // Any four neighbours total at least 420, so the view can touch five rows at most; the limit
    // leaves two to spare.
    EXPECT_LE(rows.size(), 7u);
    ExpectRowsTouch();

    // Scrolling up the whole history keeps a handful of rows alive.
    std::size_t most = 0;
    // The rows total 67 * 150 + 133 * 90 = 22020 units. The step limit ends the loop if the top is
    // never reached, and the check for row 0 then fails.
    for (int step = 0; step < 400 && IndexOf(m_list->TopElement()->Reference) > 0; ++step) {
        m_list->MoveUp(60);
        Run("frames 1");
        most = std::max(most, m_list->Rows().size());
        ExpectRowsTouch();
        ASSERT_TRUE(m_list->ViewIsFull()) << "at step " << step;
    }
    EXPECT_EQ(IndexOf(m_list->TopElement()->Reference), 0);
    EXPECT_LE(most, 8u);
    EXPECT_GT(m_disposed, 150);
    EXPECT_EQ(m_made - m_disposed, static_cast<int>(m_list->Rows().size()));

    m_list->Reset();
    EXPECT_TRUE(m_list->Rows().empty());
    // Reset passes the remaining rows to DisposeCallback too, which evens the counts.
    EXPECT_EQ(m_made, m_disposed);
    EXPECT_FALSE(m_list->RecycleContent(DynamicScrollRect::Position::Top));
}

TEST_F(DynamicScrollRectTest, RowsAddedAboveTheTopGrowTheContentUpwardAndKeepTheirPlaces) {
    m_list->RequestMessageCallback = nullptr;
    const auto add = [this](int index, DynamicScrollRect::Position position) {
        const Ref<SceneObject> row = Instantiate(m_row.Get(), m_row->GetTransform()->Parent());
        const Ref<RectTransform> rect = RectTransform::Of(row.Get());
        rect->SetHeight(200);
        // The entry in m_heights serves only as the row's identity here; each row is 200 high.
        m_list->AddMessage(rect.Get(), &m_heights[static_cast<std::size_t>(index)], position, true);
        return rect;
    };
    const Ref<RectTransform> first = add(10, DynamicScrollRect::Position::Bottom);
    EXPECT_FLOAT_EQ(first->AnchoredPosition().y, 200 - 420);
    add(9, DynamicScrollRect::Position::Top);
    // Half the height below the position is the content's bottom edge, taken while two rows, 400
    // units, still fit in 420. The third makes 600.
    const float contentBottom =
        m_list->ScrollRect()->Content()->AnchoredPosition().y - m_list->ScrollRect()->Content()->Height() / 2;
    add(8, DynamicScrollRect::Position::Top);
    const Ref<RectTransform> content = m_list->ScrollRect()->Content();
    EXPECT_FLOAT_EQ(content->Height(), 600);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y - content->Height() / 2, contentBottom);
    EXPECT_FLOAT_EQ(m_list->Rows().front().Contents->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(first->AnchoredPosition().y, -400);
    // Four rows are never recycled.
    add(11, DynamicScrollRect::Position::Bottom);
    // Four rows make 800 units, well past the view, yet none is given up.
    EXPECT_FALSE(m_list->RecycleContent(DynamicScrollRect::Position::Bottom));
    EXPECT_EQ(m_list->Rows().size(), 4u);
}

} // namespace
