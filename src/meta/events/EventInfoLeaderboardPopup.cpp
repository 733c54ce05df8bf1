/*
 * Fills an event's info popup with leaderboard rows and answers presses on their chests.
 * CreateLeaderboard works from the active record, which the subclass must set first, and makes a
 * row for each player, or a single one for the local player when there is nobody to list. Rows are
 * kept in board order, so one zero-based number is a row's index, its place and its index into the
 * record's rewards. ScrollToPlayer does nothing until CreateLeaderboard has made the player's row.
 */
#include "meta/events/EventInfoLeaderboardPopup.h"

#include "core/util/ui/RectTransformExtensions.h"

#include <algorithm>

#include "config/parameters/MetaGameParameters.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/ui/UIScrollToSelectionXY.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scrolling/ScrollOcclusion.h"
#include "meta/events/ILeaderboardRow.h"
#include "meta/events/UITooltipRewards.h"

namespace {

constexpr int MockPlayers = 50;
constexpr int MockBestScore = 1000;
constexpr int MockAvatar = 7;

} // namespace

DESCRIBE(EventInfoLeaderboardPopupBase) {
    FIELDS(m_contentRoot, m_leaderboardEntryTemplate, m_leaderboardEntryTemplatePlayer,
           m_leaderboardChestRewardTooltip);
    // These two may be null and are tested before use; the fields above are used without a test.
    OPTIONAL_FIELDS(m_scrollOcclusion, m_scrollToSelection);
    INJECTS(m_sceneObjectFactory, m_playerProfile, m_gameParameters);
}

void EventInfoLeaderboardPopupBase::OnAppeared() {
    Super::OnAppeared();
    // Each appearance raises the stored count that SendEventEndAnalytics reports as
    // event_screen_opened.
    Manager().OnEventUIScreenOpen();
}

void EventInfoLeaderboardPopupBase::CreateLeaderboard(int currentPlayerScore) {
    m_leaderboardsEntries.clear();
    const std::shared_ptr<LeagueEventResponse> event = ActiveRecord();
    if (event && event->Leaderboard) {
        // The record is shared, so the mock players, the sort and the player's name go into a
        // copy.
        EventLeaderboardResponse board = event->Leaderboard->Copy();
        if (board.Size >= 1 && !board.Players.empty()) {
            if (Manager().MockData()) {
                std::ranges::copy(CreateMockPlayers(), std::back_inserter(board.Players));
                // Only the mock case sorts; otherwise the board's own order decides the places.
                // The mock scores run from 1000 down to 951 here, so a real player with 980 lands
                // among them.
                std::ranges::sort(board.Players, std::ranges::greater(), &EventLeaderboardResponse::Player::Score);
            }
            const std::string tag = m_playerProfile->GetPlayerTag();
            for (int index = 0; index < static_cast<int>(board.Players.size()); ++index) {
                EventLeaderboardResponse::Player& player = board.Players[index];
                const bool isLocalPlayer = player.Tag == tag;
                if (isLocalPlayer) player.Nick = m_playerProfile->GetPlayerName();
                const Ref<UILeaderboardEntry> row = CreateLeaderboardEntry(player, index, isLocalPlayer);
                if (isLocalPlayer) m_playerLeaderboardEntry = row;
            }
        }
    }
    // Reached without a record or a board, or when the board's Size is below 1 or it has no
    // players. The player then stands alone at place 0, with the first place's chest if the record
    // rewards it.
    if (m_leaderboardsEntries.empty()) {
        EventLeaderboardResponse::Player own;
        own.Nick = m_playerProfile->GetPlayerName();
        own.Tag = m_playerProfile->GetPlayerTag();
        own.Avatar = m_playerProfile->GetPlayerAvatar();
        own.Score = currentPlayerScore;
        m_playerLeaderboardEntry = CreateLeaderboardEntry(own, 0, true);
    }
    if (m_scrollOcclusion) m_scrollOcclusion->Init();
}

Ref<UILeaderboardEntry> EventInfoLeaderboardPopupBase::CreateLeaderboardEntry(
    const EventLeaderboardResponse::Player& player, int position, bool currentPlayer) {
    const SceneObject* original =
        currentPlayer ? m_leaderboardEntryTemplatePlayer.Get() : m_leaderboardEntryTemplate.Get();
    const Ref<SceneObject> copy = m_sceneObjectFactory->Create(original, Vector3(0), 0, m_contentRoot.Get());
    copy->SetActive(true);
    RectTransformExtensions::PlaceMade(*copy);
    const Vector3 local = copy->GetTransform()->LocalPosition();
    copy->GetTransform()->SetLocalPosition(Vector3(local.x, local.y, 0));
    const std::shared_ptr<LeagueEventResponse> event = ActiveRecord();
    // An empty name stands for a place without a chest.
    const std::string chest =
        event && LeaderboardEventManagerBase::HasReward(*event, position) ? GetChestImage(position) : "";
    const Ref<UILeaderboardEntry> row = copy->GetComponent<UILeaderboardEntry>();
    // The callback holds a bare this, so a row must not call it once the popup is gone.
    row.As<ILeaderboardRow>()->SetData(position, player, currentPlayer, chest,
                                       [this](int pressed) { OnLeaderboardChestRewardClicked(pressed); });
    m_leaderboardsEntries.push_back(row);
    return row;
}

std::string EventInfoLeaderboardPopupBase::GetChestImage(int position) const {
    return m_gameParameters->GetLeaderboardChest(position);
}

void EventInfoLeaderboardPopupBase::OnLeaderboardChestRewardClicked(int position) {
    // Looked up at the press rather than kept from when the row was made, so the record of the
    // moment decides.
    const std::shared_ptr<LeagueEventResponse> event = ActiveRecord();
    if (!event || !LeaderboardEventManagerBase::HasReward(*event, position)) return;
    SceneObject* tooltip = m_leaderboardChestRewardTooltip->GetSceneObject();
    // It toggles, whichever chest was pressed, and is filled anew either way.
    tooltip->SetActive(!tooltip->IsActive());
    // Without a row at that index the tooltip stays where it was, but is still filled.
    if (position < static_cast<int>(m_leaderboardsEntries.size())) {
        const Vector2 at = m_leaderboardsEntries[position].As<ILeaderboardRow>()->GetTooltipPosition();
        tooltip->GetTransform()->SetPosition(Vector3(at, 0));
    }
    m_leaderboardChestRewardTooltip->SetData(event->Rewards[position]);
}

void EventInfoLeaderboardPopupBase::ScrollToPlayer() {
    if (!m_playerLeaderboardEntry || !m_scrollToSelection) return;
    m_scrollToSelection->ScrollRectToSelection(
        Ref<Transform>(m_playerLeaderboardEntry.As<Component>()->GetTransform()).As<RectTransform>(), {});
}

std::vector<EventLeaderboardResponse::Player> EventInfoLeaderboardPopupBase::CreateMockPlayers() const {
    // Numbering goes on from the rows there are: with 3 rows, i runs from 3 to 52 and the scores
    // from 997 to 948. CreateLeaderboard has just cleared the rows when it calls this, so there it
    // starts at 0.
    const int first = static_cast<int>(m_leaderboardsEntries.size());
    std::vector<EventLeaderboardResponse::Player> players;
    for (int i = first; i < first + MockPlayers; ++i) {
        EventLeaderboardResponse::Player& player = players.emplace_back();
        player.Avatar = MockAvatar;
        player.Nick = Format("Nick-{0}", i);
        player.Tag = "1234";
        player.Score = MockBestScore - first - (i - first);
    }
    return players;
}
