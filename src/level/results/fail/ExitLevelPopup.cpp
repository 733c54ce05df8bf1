/*
 * Shows either the life warning or the plain question, never both. Init chooses by whether
 * unlimited lives are on, and ShowWinStreak can replace that choice, so it has to be called after
 * Init to last.
 */
#include "level/results/fail/ExitLevelPopup.h"

#include "config/parameters/MetaGameParameters.h"
#include "economy/lives/LifeManager.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(ExitLevelPopup) {
    FIELDS(m_levelCompleteListener, m_lifeWarningText, m_areYouSureText, m_difficultyAssets);
    INJECTS(lifeManager, m_diffContent);
}

void ExitLevelPopup::OnAwake() {
    m_levelCompleteListener.StartListening(this);
    Super::OnAwake();
}

void ExitLevelPopup::Init(const ContentTable& content) {
    Super::Init(content);
    ShowLifeWarning(!lifeManager->IsUnlimitedLivesEnabled());
    m_diffContent->SetDifficultyContent(m_difficultyAssets,
                                        m_metaGameParameters->Data().failScreenLayoutConfig.improvement);
}

// State 0 previews the warning and 1 the question; any other state changes nothing and returns
// false.
bool ExitLevelPopup::ShowPopupPreview(int state) {
    const bool isKnown = state == 0 || state == 1;
    if (isKnown) {
        ShowLifeWarning(state == 0);
    }
    return isKnown;
}

void ExitLevelPopup::ShowLifeWarning(bool warns) {
    m_lifeWarningText->SetActive(warns);
    m_areYouSureText->SetActive(!warns);
}
