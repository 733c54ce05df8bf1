/*
 * Pairs a row, which holds one request and its buttons, with the popup that fills the list. The
 * row knows nothing of the team manager: it runs the actions it is given, and the popup decides
 * what they do.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "ui/popups/Popup.h"

class Button;
class LocalizedRichText;
class SceneObjectFactory;
class TeamManager;
class Transform;

namespace PaddockMeta {

// One player who asks to join the leader's team.
class TeamJoinRequest : public Behaviour {
    DESCRIBED(TeamJoinRequest, Behaviour)

public:
    using Action = std::function<void()>;

    // Call this before reading Request(), which holds a default record until then.
    void Setup(const Teams::TeamJoinRequest& request, Action info, Action accept, Action deny);
    void ToggleButtons(bool active);
    const Ref<LocalizedRichText>& Message() const { return m_message; }
    const Teams::TeamJoinRequest& Request() const { return m_request; }

private:
    Ref<LocalizedRichText> m_message;
    Ref<Button> m_infoButton;
    Ref<Button> m_acceptButton;
    Ref<Button> m_denyButton;
    // Copied in Setup, so Request() stays valid after the list it came from is gone.
    Teams::TeamJoinRequest m_request;
};

} // namespace PaddockMeta

// The leader's list of the players who ask to join, each to accept or deny.
class JoinRequestPopup : public UI::Popup {
    DESCRIBED(JoinRequestPopup, UI::Popup)

public:
    // May be called again to replace the rows. No value and an empty list both leave the popup
    // without rows.
    void Setup(const std::optional<std::vector<Teams::TeamJoinRequest>>& requests);
    void OnInfoClicked(const Ref<PaddockMeta::TeamJoinRequest>& row) {}
    void OnAcceptClicked(const Ref<PaddockMeta::TeamJoinRequest>& row);
    void OnDenyClicked(const Ref<PaddockMeta::TeamJoinRequest>& row);

private:
    Inject<TeamManager> m_teamManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Ref<Transform> m_requestRoot;
    // The template that rows are cloned from; Setup keeps it inactive.
    Ref<PaddockMeta::TeamJoinRequest> m_requestPrefab;
    std::string m_teamMemberAcceptedKey = "TEAMS/requestAccepted";
    std::string m_teamMemberRejectedKey = "TEAMS/requestDenied";
    // Used only when accepting fails and the team has no room left.
    std::string m_teamFullKey = "TEAMS/errorTeamFull";
    std::string m_somethingWentWrongKey = "TEAMS/errorGeneric";
};
