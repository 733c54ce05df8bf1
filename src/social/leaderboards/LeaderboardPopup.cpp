/*
 * Shows one leaderboard, rebuilt whole after each pull, and swaps it when the toggle changes. Pull
 * asks the manager, and when that ends RefreshLeaderboard destroys the old container and
 * CreateLeaderboard makes a new one from the held answer. If the own row is not among the listed
 * players, it is appended to the list and copied into a bar, and from then on OnFrame shows the
 * bar only while the appended row is out of view. m_global says which board is meant, and
 * m_following whether OnFrame has a bar to manage.
 */
#include "social/leaderboards/LeaderboardPopup.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/requests/ServerRequestHandler.h"
#include "config/parameters/LeaderboardConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "social/leaderboards/LeaderboardContainer.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/leaderboards/UILeaderboardEntry.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/GenericErrorPopup.h"

DESCRIBE(LeaderboardPopup) {
    FIELDS(m_leaderboardContainerTemplate, m_leaderboardContainerRoot, m_globalToggle, m_infoTooltip, m_infoButton,
           m_eventDurationText, m_stickyBar, m_stickyBarPlacement, m_fade);
    STATE(m_global, m_following);
    INJECTS(m_sceneObjectFactory, m_leaderboardManager, m_playerProfile, m_coreProgress, m_endGameEventManager,
            m_serverRequestHandler);
}

void LeaderboardPopup::OnStart() {
    Super::OnStart();
    m_globalToggle->Values().Subscribe(this, [this](bool global) { RefreshLeaderboard(global); });
    m_infoButton->OnClick().Add(this, [this] { m_infoTooltip->SetActive(!m_infoTooltip->IsActive()); });
    // The event that the player takes part in comes first; otherwise the one for the current date
    // is used. It is picked once, on start, and also decides which event scores the rows show.
    m_activeEvent = m_endGameEventManager->IsParticipatingInEvent() ? m_endGameEventManager->GetCurrentEvent()
                                                                    : m_endGameEventManager->GetEventOnDate();
    ShowDuration();
    Every(this, RealSeconds(1), [this] { ShowDuration(); });
    Pull();
}

// Only while an end-game event runs: without one there is no end to count down to.
void LeaderboardPopup::ShowDuration() {
    m_eventDurationText->GetSceneObject()->SetActive(m_activeEvent != nullptr);
    m_eventDurationText->SetArgument(
        "duration", MetaUtils::ParseTime(m_endGameEventManager->GetTimeDurationTillEnd(m_activeEvent)));
}

void LeaderboardPopup::Pull() {
    // Without a login no rebuild follows, so a list already on show stays as it is.
    if (!m_serverRequestHandler->IsLoggedIn()) return;
    // A pull that ends after the player has switched boards is for a board no longer in view.
    m_leaderboardManager->Pull(m_global).Subscribe(this, [this, global = m_global] {
        if (global == m_global) RefreshLeaderboard();
    });
}

void LeaderboardPopup::RefreshLeaderboard(bool global) {
    // A value equal to the current board starts no second pull.
    if (global == m_global) return;
    m_global = global;
    Pull();
}

void LeaderboardPopup::RefreshLeaderboard() {
    // A pull can end after the popup has closed, and rows are not to be built then.
    if (GetState() == State::Closed) return;
    ClearEntries();
    CreateLeaderboard();
}

void LeaderboardPopup::ClearEntries() {
    if (m_leaderboardContainer) Destroy(m_leaderboardContainer->GetSceneObject());
    // OnFrame tests this reference, so it must not keep pointing at the destroyed container.
    m_leaderboardContainer = nullptr;
}

void LeaderboardPopup::InitLeaderboardContainer() {
    m_leaderboardContainer = Instantiate(m_leaderboardContainerTemplate, m_leaderboardContainerRoot);
}

void LeaderboardPopup::CreateLeaderboard() {
    InitLeaderboardContainer();
    LeaderboardResponse::Player own;
    own.Nick = m_playerProfile->GetPlayerName();
    own.Tag = m_playerProfile->GetPlayerTag();
    own.Avatar = m_playerProfile->GetPlayerAvatar();
    // The local score is one below the current level: at level 31 it is 30. It stands only when
    // the server sends no score for the player.
    own.SagaScore = m_coreProgress->CurrentSagaLevel() - 1;
    std::optional<int> ownPosition;

    const std::shared_ptr<LeaderboardResponse> held = m_leaderboardManager->GetLeaderboard(m_global);
    // No held answer means that the pull failed or the answer was dropped since; the error popup
    // then takes this one's place.
    if (!held) {
        Close();
        PopupHost::Show<GenericErrorPopup>({{"title", "SIGNIN/signInNetworkErrorTitle"},
                                            {"message", "SIGNIN/signInNetworkErrorMessage"},
                                            {"confirm", "GENERIC/ok"}});
        return;
    }
    // The copy is deep, so nothing done with it reaches the answer that the manager keeps for
    // later pulls.
    const LeaderboardResponse board = held->Copy();
    if (board.PlayerScore) {
        // The server's tag replaces the profile's before the loop, because the loop finds the own
        // row by comparing tags.
        own.Tag = board.PlayerScore->Tag;
        own.CustomData = board.PlayerScore->CustomData;
        own.SagaScore = board.PlayerScore->SagaScore;
        ownPosition = board.PlayerPosition;
    }
    if (board.TotalCount > 0) {
        for (std::size_t index = 0; index < board.Players.size(); ++index) {
            LeaderboardResponse::Player player = board.Players[index];
            const bool isOwn = player.Tag == own.Tag;
            if (isOwn) {
                // The own row takes name and avatar from the local profile, so it agrees with the
                // profile even if the server's copy differs.
                player.Nick = own.Nick;
                player.Avatar = own.Avatar;
            }
            CreateLeaderboardEntry(player, static_cast<int>(index), isOwn);
        }
    }

    // The bar is reset on each rebuild, since the previous board may have needed it and this one
    // may not. Its old row is destroyed, as the bar's rows do not belong to the container.
    m_following = false;
    m_stickyBar->SetActive(false);
    for (const Ref<Transform>& child : m_stickyBarPlacement->Children()) {
        Destroy(child->GetSceneObject());
    }
    m_fade->SetActive(true);
    if (m_leaderboardContainer->LeaderboardsEntries().empty()) {
        // An empty board still gets the own row, at index 0 and so with rank 1.
        CreateLeaderboardEntry(own, 0, true);
    } else if (!m_leaderboardContainer->PlayerLeaderboardEntry()) {
        // The count is taken before the own row is appended, so it covers the listed players only:
        // 50 of them give "50+".
        const int count = static_cast<int>(m_leaderboardContainer->LeaderboardsEntries().size());
        // Without a parent the row joins the list and becomes its own row, whose visibility
        // OnFrame tests. The second call makes the copy inside the bar.
        CreateStickyBarEntry(own, ownPosition, count);
        m_stickyBar->SetActive(true);
        CreateStickyBarEntry(own, ownPosition, count, m_stickyBarPlacement);
        m_following = true;
    }
    m_leaderboardContainer->InitOcclusion();
    if (m_stickyBar->IsActiveInHierarchy()) {
        m_fade->SetActive(false);
    } else {
        // With the bar up the list stays where it is; otherwise it moves to the own row.
        m_leaderboardContainer->ScrollToPlayer();
    }
}

Ref<UILeaderboardEntry> LeaderboardPopup::CreateLeaderboardEntry(const LeaderboardResponse::Player& player, bool own,
                                                                 Transform* parent) {
    const Ref<UILeaderboardEntry> row =
        parent ? m_leaderboardContainer->CreateLeaderboardEntry(*m_sceneObjectFactory, own, parent)
               : m_leaderboardContainer->CreateAndAttachLeaderboardEntry(*m_sceneObjectFactory, own);
    row->SetPlayerName(player.Nick);
    // An event score counts only if it is above 0 and belongs to the event that this popup picked.
    // A score from another event falls back to the saga score.
    const bool eventScore = player.CustomData && player.CustomData->EndGameEventScore > 0 && m_activeEvent &&
                            player.CustomData->EventId == m_activeEvent->EventId;
    if (eventScore) {
        row->SetScore(player.CustomData->EndGameEventScore);
        row->SetScoreTitle("LEADERBOARD/endGameScoreTitle", true);
    } else {
        row->SetScore(player.SagaScore);
        row->SetScoreTitle("LEADERBOARD/sagaScoreTitle", false);
    }
    row->SetAvatar(player.Avatar);
    // Clears the arrows for rows without a listed place; the overload with a position sets the
    // real change afterwards.
    row->SetPositionDelta(0);
    row->Tag = player.Tag;
    return row;
}

Ref<UILeaderboardEntry> LeaderboardPopup::CreateLeaderboardEntry(const LeaderboardResponse::Player& player,
                                                                 int position, bool own) {
    const Ref<UILeaderboardEntry> row = CreateLeaderboardEntry(player, own);
    row->SetPosition(position);
    int oldPosition = 0;
    // The old rank is 1-based and the position 0-based, hence the added 1. Old rank 5 and position
    // 2 give 5 - 3 = 2, two places up; a tag missing from the snapshot gives 0.
    row->SetPositionDelta(
        m_leaderboardManager->GetOldPosition(player.Tag, m_global, oldPosition) ? oldPosition - (position + 1) : 0);
    return row;
}

Ref<UILeaderboardEntry> LeaderboardPopup::CreateStickyBarEntry(const LeaderboardResponse::Player& own,
                                                               std::optional<int> ownPosition, int rowCount,
                                                               Transform* parent) {
    const Ref<UILeaderboardEntry> row = CreateLeaderboardEntry(own, true, parent);
    row->SetPositionText(Format("{0}+", rowCount));
    const auto& config = m_metaGameParameters->Data().leaderboardConfig;
    if (config && config->maxRankToShow > 0) {
        // The place is 0-based, so with a limit of 100 place 99 shows as 100, while place 100
        // shows as "100+". An unknown place also gets the limit's text.
        if (ownPosition && *ownPosition < config->maxRankToShow) {
            row->SetPosition(*ownPosition);
        } else {
            row->SetPositionText(Format("{0}+", config->maxRankToShow));
        }
    }
    return row;
}

void LeaderboardPopup::OnFrame() {
    if (!m_following || !m_leaderboardContainer) return;
    // An empty bar counts as if the row were visible, so it is never shown without content.
    const bool visible = m_stickyBarPlacement->ChildCount() == 0 || m_leaderboardContainer->IsPlayerEntryVisible();
    m_stickyBar->SetActive(!visible);
    m_fade->SetActive(visible);
}

Routine LeaderboardPopup::TakeScreenshots(Ref<ILocalizationScreenshots> /*tool*/) {
    co_await NextFrame();
}
