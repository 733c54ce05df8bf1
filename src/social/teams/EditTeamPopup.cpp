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
    if (Teams::Team* team = m_teamManager->EditableOwnTeam()) {
        m_teamDetails->SetTeam(team);
        m_teamDetails->SetDescriptionInput(team->description);
        m_teamDetails->Refresh();
    }
}

void EditTeamPopup::Save() {
    if (!m_teamDetails || !m_teamManager->EditableOwnTeam()) return;
    m_spinner->SetActive(true);
    Teams::Team& team = m_teamDetails->Team();
    team.Validate();
    m_teamManager->UpdateTeam(team, {this, [this](TeamManager::Response response) {
                                         m_spinner->SetActive(false);
                                         if (response.Success()) Close();
                                     }});
}
