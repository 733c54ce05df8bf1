#pragma once

#include <memory>
#include <optional>

#include "engine/inject/Inject.h"
#include "social/leaderboards/LeaderboardResponse.h"
#include "ui/popups/Popup.h"

class Button;
class CoreProgressBase;
class EndGameEventManager;
class LeaderboardContainer;
class LeaderboardManager;
class LocalizedRichText;
class SceneObjectFactory;
class ServerRequestHandler;
class Toggle;
class Transform;
class UILeaderboardEntry;
struct EventResponse;
namespace PaddockMeta {
class PlayerProfile;
}

// One saga leaderboard at a time, of everyone or of the players near the player, with the player's own row; when the
// player is not among the listed, the own row comes last and a copy stays pinned at the foot until it scrolls in.
class LeaderboardPopup : public UI::Popup {
    DESCRIBED(LeaderboardPopup, UI::Popup)

public:
    void Pull();
    void RefreshLeaderboard(bool global);
    void RefreshLeaderboard();
    void ClearEntries();
    void InitLeaderboardContainer();
    void CreateLeaderboard();
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

    // A row of the list, or under the parent when one is given.
    Ref<UILeaderboardEntry> CreateLeaderboardEntry(const LeaderboardResponse::Player& player, bool own,
                                                   Transform* parent = nullptr);
    // A listed row at its 0-based place, with its move since the snapshot.
    Ref<UILeaderboardEntry> CreateLeaderboardEntry(const LeaderboardResponse::Player& player, int position, bool own);
    Ref<UILeaderboardEntry> CreateStickyBarEntry(const LeaderboardResponse::Player& own, std::optional<int> ownPosition,
                                                 int rowCount, Transform* parent = nullptr);

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowDuration();

    Ref<LeaderboardContainer> m_leaderboardContainerTemplate;
    Ref<Transform> m_leaderboardContainerRoot;
    Ref<Toggle> m_globalToggle;
    Ref<SceneObject> m_infoTooltip;
    Ref<Button> m_infoButton;
    Ref<LocalizedRichText> m_eventDurationText;
    Ref<SceneObject> m_stickyBar;
    Ref<Transform> m_stickyBarPlacement;
    Ref<SceneObject> m_fade;

    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<LeaderboardManager> m_leaderboardManager;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<EndGameEventManager> m_endGameEventManager;
    Inject<ServerRequestHandler> m_serverRequestHandler;

    Ref<LeaderboardContainer> m_leaderboardContainer;
    bool m_global = true;
    std::shared_ptr<EventResponse> m_activeEvent;
    bool m_following = false;
};
