/*
 * Makes the rows of one leaderboard from two templates, remembers them, and finds the player's own
 * row again for scrolling and visibility tests. Rows that CreateAndAttachLeaderboardEntry puts
 * under the scroll content are remembered, and the own row among them is what ScrollToPlayer and
 * IsPlayerEntryVisible work on. Nothing here removes a row, so a rebuild needs a fresh container.
 */
#include "social/leaderboards/LeaderboardContainer.h"

#include "core/util/scene/LevelFactories.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "core/util/ui/UIScrollToSelectionXY.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollOcclusion.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "social/leaderboards/UILeaderboardEntry.h"

DESCRIBE(LeaderboardContainer) {
    FIELDS(m_scroll, m_leaderboardEntryTemplate, m_leaderboardEntryTemplatePlayer, m_scrollToSelection);
    OPTIONAL_FIELDS(m_scrollRectOcclusion);
}

// Leaves m_playerLeaderboardEntry alone even when currentPlayer is true, so a copy placed
// elsewhere is not mistaken for the list's own row.
Ref<UILeaderboardEntry> LeaderboardContainer::CreateLeaderboardEntry(const SceneObjectFactory& factory,
                                                                     bool currentPlayer, Transform* parent) const {
    const Ref<UILeaderboardEntry>& original =
        currentPlayer ? m_leaderboardEntryTemplatePlayer : m_leaderboardEntryTemplate;
    const Ref<SceneObject> row = factory.Create(original->GetSceneObject(), Vector3(0), 0, parent);
    RectTransformExtensions::PlaceMade(*row);
    return row->GetComponent<UILeaderboardEntry>();
}

Ref<UILeaderboardEntry> LeaderboardContainer::CreateAndAttachLeaderboardEntry(const SceneObjectFactory& factory,
                                                                              bool currentPlayer) {
    const Ref<UILeaderboardEntry> entry = CreateLeaderboardEntry(factory, currentPlayer, m_scroll->Content());
    m_leaderboardsEntries.push_back(entry);
    if (currentPlayer) m_playerLeaderboardEntry = entry;
    return entry;
}

// The rows are laid out first, or the own row would still stand where it was made.
void LeaderboardContainer::ScrollToPlayer() {
    if (!m_playerLeaderboardEntry) return;
    Layout::Flush();
    m_scrollToSelection->ScrollRectToSelection(RectTransform::Of(m_playerLeaderboardEntry), {});
}

bool LeaderboardContainer::IsPlayerEntryVisible() const {
    if (!m_playerLeaderboardEntry) return false;
    const Rect row = RectTransform::Of(m_playerLeaderboardEntry)->ScreenRect();
    // A scroll view without a viewport of its own is measured by its whole rectangle.
    const Rect view = (m_scroll->Viewport() ? m_scroll->Viewport() : RectTransform::Of(m_scroll))->ScreenRect();
    // The vertical spans overlap when each starts no later than the other ends, and touching edges
    // count. With a view from 100 to 500, a row from 40 to 100 is visible and one from 20 to 80 is
    // not.
    return view.YMin() <= row.YMax() && view.YMax() >= row.YMin();
}

// A list laid out in a column keeps its rows; only a list placed once could hide those out of sight.
void LeaderboardContainer::InitOcclusion() {
    if (m_scrollRectOcclusion) m_scrollRectOcclusion->Init();
}
