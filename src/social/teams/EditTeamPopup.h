#pragma once

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class SceneObject;
class TeamDetails;
class TeamManager;

// The leader's changes to the team: its description, who may join, the level asked for and the emblem.
class EditTeamPopup : public UI::Popup {
    DESCRIBED(EditTeamPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void Save();

private:
    Inject<TeamManager> m_teamManager;
    Ref<SceneObject> m_spinner;
    Ref<TeamDetails> m_teamDetails;
    Ref<Button> m_saveButton;
    // The form's copy of the own team: the own record changes only when the server has taken the edit.
    Teams::Team m_draft;
};
