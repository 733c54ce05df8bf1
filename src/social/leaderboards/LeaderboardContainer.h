#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

class RectTransform;
class SceneObjectFactory;
class ScrollOcclusion;
class ScrollView;
class Transform;
class UIScrollToSelectionXY;
class UILeaderboardEntry;

// The scrolling list of one leaderboard's rows, made anew for each rebuild.
class LeaderboardContainer : public Behaviour {
    DESCRIBED(LeaderboardContainer, Behaviour)

public:
    // Not added to the list.
    Ref<UILeaderboardEntry> CreateLeaderboardEntry(const SceneObjectFactory& factory, bool currentPlayer,
                                                   Transform* parent) const;
    Ref<UILeaderboardEntry> CreateAndAttachLeaderboardEntry(const SceneObjectFactory& factory, bool currentPlayer);
    void ScrollToPlayer();
    // Whether any of the own row shows in the view.
    bool IsPlayerEntryVisible() const;
    void InitOcclusion();

    const std::vector<Ref<UILeaderboardEntry>>& LeaderboardsEntries() const { return m_leaderboardsEntries; }
    const Ref<UILeaderboardEntry>& PlayerLeaderboardEntry() const { return m_playerLeaderboardEntry; }

private:
    Ref<ScrollView> m_scroll;
    Ref<UILeaderboardEntry> m_leaderboardEntryTemplate;
    Ref<UILeaderboardEntry> m_leaderboardEntryTemplatePlayer;
    Ref<ScrollOcclusion> m_scrollRectOcclusion;
    Ref<UIScrollToSelectionXY> m_scrollToSelection;
    std::vector<Ref<UILeaderboardEntry>> m_leaderboardsEntries;
    Ref<UILeaderboardEntry> m_playerLeaderboardEntry;
};
