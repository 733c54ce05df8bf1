/*
 * Keeps a short run of rows, ordered from top to bottom, around the visible part of a scroll view.
 * A scroll event leads to OnScroll, which compares VisibleArea with UsedArea and asks the owner
 * for a row where a gap shows. The owner answers through AddMessage, which places the row,
 * enlarges the content if needed and calls OnScroll again, so filling the view is recursive. Rows
 * well out of view leave through RecycleContent. The content's height grows with added rows and
 * returns to the view's size only in Reset.
 */
#include "engine/ui/scrolling/DynamicScrollRect.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace {

// Fewer rows than this are never handed back.
constexpr int KeptRows = 5;
// Bounds the work of one OnScroll call, even if the owner keeps supplying rows.
constexpr int MostPasses = 11;

float TopOf(const DynamicScrollRect::RowContainer& row) {
    return row.Contents->AnchoredPosition().y;
}

float HeightOf(const DynamicScrollRect::RowContainer& row) {
    return row.Contents->Height();
}

} // namespace

DESCRIBE(DynamicScrollRect) {
    FIELD(m_content).Optional();
    FIELD(m_scrollRect).Optional();
}

void DynamicScrollRect::OnAwake() {
    if (!m_scrollRect) m_scrollRect = GetComponent<ScrollView>();
    if (!m_content) m_content = m_scrollRect->Content();
    // AddMessage sets the content's height itself, so the content must not also be fitted to its
    // children.
    m_content->SetFitsContent(false, false);
    m_content->SetAnchors({0.5f, 1}, {0.5f, 1});
    m_content->SetPivot({0.5f, 0.5f});
    SetContentSizeToViewSize();
}

void DynamicScrollRect::OnEnable() {
    m_scrollRect->ValueChanged().Add(m_listening, [self = Ref(this)](Vector2) {
        if (self) self->OnScroll();
    });
}

void DynamicScrollRect::OnDisable() {
    m_listening.Reset();
}

// With a content height of 600, a viewport height of 400 and the content at y -300, the view spans
// 0 to -400. Scrolled to the end, at y -100, it spans -200 to -600.
std::pair<float, float> DynamicScrollRect::VisibleArea() const {
    const float top = -0.5f * m_content->Height() - m_content->AnchoredPosition().y;
    return {top, top - m_scrollRect->Viewport()->Height()};
}

// The pointers lead into m_rows and hold only until a row is added or removed. Without rows the
// area is zero and the pointers are null.
DynamicScrollRect::Area DynamicScrollRect::UsedArea() const {
    if (m_rows.empty()) return {};
    return {TopOf(m_rows.front()), TopOf(m_rows.back()) - HeightOf(m_rows.back()), &m_rows.front(), &m_rows.back()};
}

// The drag's start moves along, so the content's offset from it stays the same when the content is
// resized during a drag.
void DynamicScrollRect::ShiftContent(float dy) {
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + Vector2(0, dy));
    m_scrollRect->SetDragStartPosition(m_scrollRect->DragStartPosition() + Vector2(0, dy));
}

// The row is not given a parent here; its anchors refer to the one that it already has. Calling
// this from RequestMessageCallback is expected.
void DynamicScrollRect::AddMessage(RectTransform* row, const void* reference, Position position,
                                   bool firstRowToBottom) {
    row->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->SetPivot({0.5f, 1});
    // A row's height is known once its layout has run.
    Layout::Flush();
    const float h = row->Height();
    const float contentHeight = m_content->Height();
    RowContainer container{reference, row};
    float x = 0;
    float y = 0;
    if (position == Position::Bottom || (firstRowToBottom && m_rows.empty())) {
        if (!m_rows.empty()) {
            x = m_rows.back().Contents->AnchoredPosition().x;
            y = TopOf(m_rows.back()) - HeightOf(m_rows.back());
        } else {
            // The first row rests on the content's bottom edge: 50 high in a content of 400, its
            // top is at -350.
            y = h - contentHeight;
        }
        m_rows.push_back(container);
        row->SetAsLastSibling();
    } else {
        if (!m_rows.empty()) {
            x = m_rows.front().Contents->AnchoredPosition().x;
            y = TopOf(m_rows.front()) + h;
        }
        m_rows.insert(m_rows.begin(), container);
        row->SetAsFirstSibling();
    }
    // If the rows end at -380 in a content of 400, a row of 50 reaches down to -430. The height
    // becomes 430, and the centre moves down by 15 to hold the top edge.
    if (y - h < -contentHeight) {
        // Grows downward; the content's top stays where it is.
        const float grown = h - y - contentHeight;
        m_content->SetHeight(h - y);
        ShiftContent(-grown / 2);
    }
    // A row of 60 above a first row at 0 would start at 60. The content grows by 60, the rows move
    // down by 60 within it, and its centre rises by 30.
    if (y > 0) {
        // Grows upward; the content's bottom and the rows already seen stay where they are.
        m_content->SetHeight(m_content->Height() + y);
        MoveContentsBy(0, -y);
        ShiftContent(y / 2);
        y = 0;
    }
    // The new row is already in m_rows, so MoveContentsBy may have shifted it too; this sets its
    // final place.
    row->SetAnchoredPosition({x, y});
    OnScroll();
}

void DynamicScrollRect::Reset() {
    for (const RowContainer& row : m_rows)
        DisposeRow(row);
    m_rows.clear();
    SetContentSizeToViewSize();
}

void DynamicScrollRect::SetContentSizeToViewSize() {
    const float width = m_scrollRect->Viewport()->Width();
    const float height = m_scrollRect->Viewport()->Height();
    m_content->SetSizeDelta({width, height});
    // The centre lies half a height below the viewport's top, so the visible area starts at 0.
    m_content->SetAnchoredPosition({0, -height / 2});
}

void DynamicScrollRect::DisposeRow(const RowContainer& row) {
    if (!row.Contents) return;
    if (DisposeCallback) {
        DisposeCallback(row.Contents->GetSceneObject());
    } else {
        DestroyNow(row.Contents->GetSceneObject());
    }
}

// A row shows if its top or bottom edge lies strictly inside the view, or if it reaches past both
// ends. In a view from 0 to -400, a row from 30 to -20 counts by its bottom edge.
bool DynamicScrollRect::IsRowVisible(const RowContainer& row) const {
    const auto [vt, vb] = VisibleArea();
    const float y = TopOf(row);
    const float bottom = y - HeightOf(row);
    return (vb < y && y < vt) || (vb < bottom && bottom < vt) || (bottom < vb && y > vt);
}

bool DynamicScrollRect::IsMessageVisible(const void* reference) const {
    const auto row = std::ranges::find(m_rows, reference, &RowContainer::Reference);
    return row != m_rows.end() && IsRowVisible(*row);
}

// Finds any row that is currently held, even one outside the view; IsMessageVisible also tests the
// position.
Ref<SceneObject> DynamicScrollRect::GetVisibleMessage(const void* reference) const {
    const auto row = std::ranges::find(m_rows, reference, &RowContainer::Reference);
    return row == m_rows.end() ? nullptr : row->Contents->GetSceneObject();
}

bool DynamicScrollRect::ViewIsFull() const {
    if (m_rows.empty()) return false;
    const auto [vt, vb] = VisibleArea();
    const Area used = UsedArea();
    return used.Top >= vt && used.Bottom <= vb;
}

void DynamicScrollRect::ScrollToBottom() {
    // Pending layout has to run first, because the normalized position depends on the content's
    // height.
    Layout::Flush();
    m_scrollRect->SetNormalizedPosition({0, 0});
    StopMovement();
    OnScroll();
}

void DynamicScrollRect::ScrollToTop() {
    StopMovement();
    Layout::Flush();
    m_scrollRect->SetNormalizedPosition({0, 1});
}

void DynamicScrollRect::StopMovement() {
    m_scrollRect->StopMovement();
}

void DynamicScrollRect::MoveUp(float distance) {
    // Lowering the content by 50 raises both ends of VisibleArea by 50.
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() - Vector2(0, distance));
}

void DynamicScrollRect::MoveContentsBy(float dx, float dy) {
    for (const RowContainer& row : m_rows) {
        row.Contents->SetAnchoredPosition(row.Contents->AnchoredPosition() + Vector2(dx, dy));
    }
}

// Refuses while fewer than KeptRows rows are held. The content keeps its height and the other rows
// their places, so a row that returns can fill the gap.
bool DynamicScrollRect::RecycleContent(Position position) {
    if (m_rows.size() < KeptRows) return false;
    // A copy, because the entry leaves the list before the owner's callback runs.
    const RowContainer row = position == Position::Bottom ? m_rows.back() : m_rows.front();
    if (position == Position::Bottom) {
        m_rows.pop_back();
    } else {
        m_rows.erase(m_rows.begin());
    }
    DisposeRow(row);
    return true;
}

void DynamicScrollRect::OnScroll() {
    if (!RequestMessageCallback) return;
    // The provider may call back into AddMessage, which runs its own passes; this one goes on with what they left.
    const auto ask = [this](Position position) {
        bool added = false;
        for (int count = 0; count < RequestedRowCount; ++count) {
            // The edge is looked up anew each time, since the callback may have added or recycled
            // rows.
            const RowContainer& edge = position == Position::Top ? m_rows.front() : m_rows.back();
            added = RequestMessageCallback(edge.Reference, position);
            if (!added || m_rows.empty()) break;
        }
        return added;
    };
    for (int pass = MostPasses - 1; pass >= 0; --pass) {
        const auto [vt, vb] = VisibleArea();
        if (m_rows.empty()) {
            // A null reference asks for the very first row.
            if (!RequestMessageCallback(nullptr, Position::Bottom)) return;
            continue;
        }
        const Area used = UsedArea();
        bool added = false;
        if (vt > used.Top) added = ask(Position::Top);
        // The bottom is asked only if the top added nothing, as an added row may have changed the
        // areas measured above.
        if (vb < used.Bottom && !added && !m_rows.empty()) added = ask(Position::Bottom);
        const auto count = static_cast<int>(m_rows.size());
        if (count > RequestedRowCount + KeptRows) {
            // Measured again, because adding rows may have resized and moved the content.
            const auto [top, bottom] = VisibleArea();
            bool changed = added;
            // With one requested row this tests the last row: if its top is at -420 and the view
            // ends at -400, it goes. A larger RequestedRowCount leaves spare rows below the view.
            // The count must be at least 1 for the index to stay in range.
            if (bottom > TopOf(m_rows[static_cast<std::size_t>(count - RequestedRowCount)])) {
                changed = RecycleContent(Position::Bottom);
            }
            const RowContainer& first = m_rows[static_cast<std::size_t>(RequestedRowCount - 1)];
            if (TopOf(first) - HeightOf(first) > top) {
                if (!RecycleContent(Position::Top)) return;
            } else if (!changed) {
                // Nothing was added or recycled, so another pass would find the same state.
                return;
            }
        } else if (!added) {
            return;
        }
    }
}
