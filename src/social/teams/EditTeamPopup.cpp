/*
 * Lets the own team be edited on a draft and sends the draft on Save. The popup closes only when
 * the server accepts, so after a failure the edits stay on screen and can be saved again.
 */
#include "social/teams/EditTeamPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "social/teams/TeamDetails.h"
#include "social/teams/TeamManager.h"

DESCRIBE(EditTeamPopup) {
    FIELDS(m_spinner, m_teamDetails, m_saveButton);
    INJECTS(m_teamManager);
    METHODS(Save);
}

void EditTeamPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_spinner->SetActive(false);
    m_saveButton->OnClick().Add(this, &EditTeamPopup::Save);
    if (const std::optional<Teams::Team>& own = m_teamManager->OwnTeam()) {
        m_draft = *own;
        // The form gets a pointer to the draft, which is a member so that it lasts as long as the
        // popup.
        m_teamDetails->SetTeam(&m_draft);
        m_teamDetails->SetDescriptionInput(m_draft.description);
        m_teamDetails->Refresh();
    }
}

void EditTeamPopup::Save() {
    // The player may have lost the team while the popup was open, and then there is nothing to
    // update.
    if (!m_teamDetails || !m_teamManager->OwnTeam()) return;
    m_spinner->SetActive(true);
    m_teamDetails->Cleaned().Subscribe(this, [this] {
        Teams::Team& team = m_teamDetails->Team();
        team.Validate();
        m_teamManager->UpdateTeam(team, {this, [this](TeamManager::Response response) {
                                             // Taken down for success and failure alike, before
                                             // the result is looked at.
                                             m_spinner->SetActive(false);
                                             if (response.Success()) Close();
                                         }});
    });
}
