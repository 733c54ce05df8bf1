/*
 * Builds a row for each join request and carries the leader's answer to the team manager and back.
 * Setup clears the old rows, clones the prefab and binds each row's accept and deny buttons to the
 * popup's handlers. A handler locks its row and asks m_teamManager; the response then either
 * destroys the row or unlocks it for another try, with a floating text in both cases. The row
 * keeps its own copy of the request, and the handlers read the player's tag from that copy.
 */
#include "social/teams/JoinRequestPopup.h"

#include "core/util/scene/AddView.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Markup.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PaddockMeta::TeamJoinRequest) {
    FIELDS(m_message, m_infoButton, m_acceptButton, m_denyButton);
}

DESCRIBE(JoinRequestPopup) {
    FIELDS(m_requestRoot, m_requestPrefab, m_teamMemberAcceptedKey, m_teamMemberRejectedKey, m_teamFullKey,
           m_somethingWentWrongKey);
    INJECTS(m_teamManager, m_sceneObjectFactory);
}

namespace PaddockMeta {

// Old listeners are cleared first, so that a row set up twice does not run its actions twice. An
// empty action leaves its button without a listener, which is how the popup sets up the info
// button.
void TeamJoinRequest::Setup(const Teams::TeamJoinRequest& request, Action info, Action accept, Action deny) {
    ToggleButtons(true);
    for (const auto& [button, action] :
         {std::pair{m_infoButton, info}, std::pair{m_acceptButton, accept}, std::pair{m_denyButton, deny}}) {
        button->OnClick().ClearListeners();
        if (action) button->OnClick().Add(this, [action] { action(); });
    }
    m_request = request;
}

void TeamJoinRequest::ToggleButtons(bool active) {
    for (const Ref<Button>& button : {m_infoButton, m_acceptButton, m_denyButton})
        button->SetInteractable(active);
}

} // namespace PaddockMeta

void JoinRequestPopup::Setup(const std::optional<std::vector<Teams::TeamJoinRequest>>& requests) {
    // The template stays hidden and may sit under the same root as the rows, so the loop below
    // spares it: without it there would be nothing left to clone.
    m_requestPrefab->GetSceneObject()->SetActive(false);
    for (const Ref<Transform>& child : m_requestRoot->Children()) {
        if (child->GetSceneObject() != m_requestPrefab->GetSceneObject()) DestroyNow(child->GetSceneObject());
    }
    // By now the old rows are gone, so a missing list leaves the popup empty, not stale.
    if (!requests) return;
    for (const Teams::TeamJoinRequest& request : *requests) {
        const auto row = AddView(*m_sceneObjectFactory, m_requestPrefab, m_requestRoot.Get());
        row->Message()->SetArgument("name", Markup::Isolate(request.name));
        const Ref<PaddockMeta::TeamJoinRequest> shown = row;
        row->Setup(
            request, {}, [this, shown] { OnAcceptClicked(shown); }, [this, shown] { OnDenyClicked(shown); });
        // The prefab was switched off above, so the row is switched on here, last, once its
        // message and buttons are ready.
        row->GetSceneObject()->SetActive(true);
    }
}

void JoinRequestPopup::OnAcceptClicked(const Ref<PaddockMeta::TeamJoinRequest>& row) {
    // Locks all three buttons, so that no second answer for the same player goes out while this
    // one is pending.
    row->ToggleButtons(false);
    m_teamManager->AcceptMember(row->Request().playerTag,
                                {this, [this, row](TeamManager::Response response) {
                                     if (response.Success()) {
                                         // The row may have been destroyed during the wait, for
                                         // instance by another call of Setup, so it is tested
                                         // before use.
                                         if (row) DestroyNow(row->GetSceneObject());
                                         PopupHost::ShowFloatingText(m_teamMemberAcceptedKey);
                                         return;
                                     }
                                     const auto& team = m_teamManager->OwnTeam();
                                     // The text for a failure is chosen from the team's own data:
                                     // a member count at or above MaxMemberCount gives the
                                     // full-team text, while a lower count, or no team at all,
                                     // gives the general one.
                                     const bool full =
                                         team && static_cast<int>(team->members.size()) >= TeamManager::MaxMemberCount;
                                     PopupHost::ShowFloatingText(full ? m_teamFullKey : m_somethingWentWrongKey);
                                     if (row) row->ToggleButtons(true);
                                 }});
}

// Follows the same course as accepting, but a failure has just one text, as the size of the team
// has no bearing on turning a player away.
void JoinRequestPopup::OnDenyClicked(const Ref<PaddockMeta::TeamJoinRequest>& row) {
    row->ToggleButtons(false);
    m_teamManager->RejectMember(row->Request().playerTag, {this, [this, row](TeamManager::Response response) {
                                                               if (response.Success()) {
                                                                   if (row) DestroyNow(row->GetSceneObject());
                                                                   PopupHost::ShowFloatingText(m_teamMemberRejectedKey);
                                                                   return;
                                                               }
                                                               PopupHost::ShowFloatingText(m_somethingWentWrongKey);
                                                               if (row) row->ToggleButtons(true);
                                                           }});
}
