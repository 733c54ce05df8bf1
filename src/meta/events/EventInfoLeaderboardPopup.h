#pragma once

#include <memory>
#include <vector>

#include "backend/responses/LeagueEventResponse.h"
#include "engine/inject/Inject.h"
#include "meta/events/LeaderboardEventManager.h"
#include "ui/popups/Popup.h"

class MetaGameParameters;
class SceneObjectFactory;
class ScrollOcclusion;
class UILeaderboardEntry;
class UIScrollToSelectionXY;
class UITooltipRewards;

namespace PaddockMeta {
class PlayerProfile;
}

// All of a leaderboard event's info popup that does not depend on its kind; derive from EventInfoLeaderboardPopup. It
// lists the event's group with the player's own row marked, puts each rewarded place's chest beside its row, and shows
// what a chest holds when it is pressed.
class EventInfoLeaderboardPopupBase : public UI::Popup {
    DESCRIBED(EventInfoLeaderboardPopupBase, UI::Popup)

public:
    // The score is the player's, for a board that has nobody on it yet.
    void CreateLeaderboard(int currentPlayerScore);
    void ScrollToPlayer();

    // Fifty invented players after the rows there are, for screenshots and tests.
    std::vector<EventLeaderboardResponse::Player> CreateMockPlayers() const;
    const std::vector<Ref<UILeaderboardEntry>>& LeaderboardEntries() const { return m_leaderboardsEntries; }

protected:
    void OnAppeared() override;

    virtual LeaderboardEventManagerBase& Manager() const = 0;
    virtual std::shared_ptr<LeagueEventResponse> ActiveRecord() const = 0;

private:
    Ref<UILeaderboardEntry> CreateLeaderboardEntry(const EventLeaderboardResponse::Player& player, int position,
                                                   bool currentPlayer);
    std::string GetChestImage(int position) const;
    void OnLeaderboardChestRewardClicked(int position);

    Ref<Transform> m_contentRoot;
    Ref<SceneObject> m_leaderboardEntryTemplate;
    Ref<SceneObject> m_leaderboardEntryTemplatePlayer;
    Ref<UITooltipRewards> m_leaderboardChestRewardTooltip;
    Ref<ScrollOcclusion> m_scrollOcclusion;
    Ref<UIScrollToSelectionXY> m_scrollToSelection;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<MetaGameParameters> m_gameParameters;

    std::vector<Ref<UILeaderboardEntry>> m_leaderboardsEntries;
    Ref<UILeaderboardEntry> m_playerLeaderboardEntry;
};

// The info popup of a leaderboard event: TLeaderboardEventManager is its kind's manager, over records of
// TLeagueEventResponse. The subclass sets m_activeEvent, and then builds the list and scrolls to the player.
template <class TLeaderboardEventManager, std::derived_from<LeagueEventResponse> TLeagueEventResponse>
class EventInfoLeaderboardPopup : public EventInfoLeaderboardPopupBase {
protected:
    virtual TLeaderboardEventManager& EventManager() const = 0;

    std::shared_ptr<TLeagueEventResponse> m_activeEvent;

private:
    LeaderboardEventManagerBase& Manager() const final { return EventManager(); }
    std::shared_ptr<LeagueEventResponse> ActiveRecord() const final { return m_activeEvent; }
};
