/*
 * Takes a new team from the form to the server through a chain of callbacks. The form's texts are
 * cleaned, the name and the coins are checked locally, the player's own team is looked up again if
 * none is known, queued operations are flushed, and only then is the team sent. The spinner goes
 * up once the local checks pass, and each way out after that has to take it down.
 */
#include "social/teams/CreateTeamTab.h"

#include "backend/operations/ClientOperationManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/AudioEvents.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "meta/shop/OutOfCoinsPopup.h"
#include "meta/shop/ShopPopup.h"
#include "social/teams/TeamDetails.h"
#include "social/teams/TeamErrorPopup.h"
#include "social/teams/TeamManager.h"
#include "social/teams/TeamNavigation.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/MessagePopup.h"

DESCRIBE(CreateTeamTab) {
    FIELDS(m_teamDetails, m_createButton, m_successTitle, m_successBody, m_errorNameTooShortKey, m_joinRequestAccepted,
           m_errorGameEvent);
    INJECTS(m_teamManager, metaGameParameters, m_inventory, m_clientOperationManager);
    METHODS(Create);
}

void CreateTeamTab::OnStart() {
    m_createButton->OnClick().Add(this, &CreateTeamTab::Create);
    ResetTeam();
}

void CreateTeamTab::ResetTeam() {
    m_teamDetails->SetTeam(nullptr);
}

void CreateTeamTab::Create() {
    EventManager::Send(Event_UIAudio_Button("select"));
    // The form is read only in CreateCleaned, since before that its texts may still be unclean.
    m_teamDetails->Cleaned().Subscribe(this, [this] { CreateCleaned(); });
}

void CreateTeamTab::CreateCleaned() {
    // A copy, so Validate leaves the form's record alone and later changes to the form don't reach
    // a request already under way.
    Teams::Team team = m_teamDetails->Team();
    team.Validate();
    const Ref<TeamNavigation> navigation = GetSceneObject()->GetComponentInParent<TeamNavigation>();
    // The spinner belongs to the navigation above this tab, so without one nothing is sent.
    if (!navigation) return;
    // Measured after Validate, in UTF-16 units rather than bytes. With a shortest name of 2, "A"
    // counts 1 and is refused and "Al" counts 2 and passes; one emoji outside the basic plane also
    // counts 2.
    if (Utf8::Utf16Length(team.name) < ShortestName) {
        m_errorGameEvent->Raise(this, FloatingTextMessage::Create(m_errorNameTooShortKey));
        return;
    }
    // Coins equal to the cost are enough: at a cost of 100, a player with 100 goes on and one with
    // 99 gets the popup.
    if (m_inventory->GetCoins() < metaGameParameters->Data().TeamCreateCost) {
        OutOfCoins("teams");
        return;
    }
    navigation->SetSpinnerVisibility(true);
    // The refresh below is for a player without a team as far as the client knows, whose request
    // to join may have been accepted in the meantime.
    if (m_teamManager->HasTeam()) {
        CreateTeamRequest(team, navigation);
        return;
    }
    m_teamManager->Refresh({this, [this, team, navigation](TeamManager::Response response) {
                                if (!response.Success()) {
                                    navigation->SetSpinnerVisibility(false);
                                    TeamErrorPopup::ShowError(response);
                                } else if (m_teamManager->HasTeam()) {
                                    navigation->SetSpinnerVisibility(false);
                                    m_errorGameEvent->Raise(this, FloatingTextMessage::Create(m_joinRequestAccepted));
                                } else {
                                    // The spinner stays up on this branch, because the create
                                    // request is still to come and its answer takes it down.
                                    CreateTeamRequest(team, navigation);
                                }
                            }});
}

// The server pays for the team from what it knows of the coins, so what was done with them here, such as claiming
// coins just bought, reaches it first. Without a connection the request fails as it would have.
void CreateTeamTab::CreateTeamRequest(const Teams::Team& team, const Ref<TeamNavigation>& navigation) {
    // The flush's result is ignored, so the create request goes out either way and its answer can
    // clear the spinner.
    m_clientOperationManager->Flush({this, [this, team, navigation](bool) { SendCreateRequest(team, navigation); }});
}

void CreateTeamTab::SendCreateRequest(const Teams::Team& team, const Ref<TeamNavigation>& navigation) {
    m_teamManager->CreateTeam(team, {this, [this, navigation](TeamManager::Response response) {
                                         // The answer comes later, so the navigation is checked
                                         // again. This stands before the success check so that a
                                         // failure clears the spinner too.
                                         if (navigation) navigation->SetSpinnerVisibility(false);
                                         if (!response.Success()) return;
                                         const int cost = metaGameParameters->Data().TeamCreateCost;
                                         // This reports the spending; it takes no coins from the
                                         // inventory.
                                         Inventory::SendCurrencyUseAnalytics(cost, cost, 1, Inventory::CurrencyHardCoin,
                                                                             "team_created");
                                         if (navigation) navigation->Refresh();
                                         PopupHost::ShowMessage<MessagePopup>(m_successTitle, m_successBody);
                                         // Reached only on success, so after a failure the form
                                         // keeps what the player entered.
                                         ResetTeam();
                                     }});
}

void CreateTeamTab::OutOfCoins(const std::string& landingScreen) {
    const Ref<OutOfCoinsPopup> popup = PopupHost::Show<OutOfCoinsPopup>();
    if (!popup) return;
    // The lambdas hold copies of the popup and the screen name, as they run after this method has
    // returned.
    popup->callback1 = {this, [popup, landingScreen] {
                            ShopPopup::Open(landingScreen);
                            popup->Close();
                        }};
    popup->callback2 = {this, [popup] { popup->Close(); }};
}
