/*
 * Shows the streak as a badge in one of two looks and opens the info popup when pressed. Whether
 * the badge is visible at all is decided once, on awake; each close of the pre-level popup then
 * refreshes only its graphics.
 */
#include "level/results/winstreak/WinStreakButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "level/results/winstreak/WinStreakInfoPopup.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "ui/popups/PopupHost.h"

class PreLevelPopup;

DESCRIBE(WinStreakButton) {
    FIELDS(m_orbs, m_streakLevel, m_birds, m_streakLevelBrisa, m_effect);
    INJECTS(m_winStreakManager);
    METHODS(OnPressed);
}

void WinStreakButton::OnAwake() {
    const int level = m_winStreakManager->Level();
    m_orbs->SetActive(!m_winStreakManager->ShowsStages());
    m_birds->SetActive(m_winStreakManager->ShowsStages());
    SetStreakLevelGraphics(NeedsToShowFlow() ? level : 0);
    m_winStreakManager->SetLastShownLevel(level);
    PopupHost::PopupCloseAsObservable<PreLevelPopup>().Subscribe(this,
                                                                 [this] { SetStreakLevelGraphics(AngeredShots()); });
    // Needs both a visible streak and a level whose configured reward has at least one charge.
    GetSceneObject()->SetActive(NeedsToShowFlow() && AngeredShots() > 0);
}

int WinStreakButton::AngeredShots() const {
    return m_winStreakManager->GetConfigRewardsForLevel(m_winStreakManager->Level()).AngeredShots;
}

void WinStreakButton::SetStreakLevelGraphics(int level) {
    const std::vector<Ref<SceneObject>>& graphics =
        m_winStreakManager->ShowsStages() ? m_streakLevelBrisa : m_streakLevel;
    const int count = static_cast<int>(graphics.size());
    for (int index = 0; index < count; ++index) {
        // Switches on at most one graphic. With three of them, level 2 shows the second, level 5
        // the third and level 0 none.
        graphics[index]->SetActive(index + 1 == std::min(level, count));
    }
    // At level 0 the effect is left as it was; with three graphics it is on from level 3.
    if (level > 0) {
        m_effect->SetActive(level >= count);
    }
}

bool WinStreakButton::NeedsToShowFlow() const {
    return m_winStreakManager->Visible();
}

void WinStreakButton::OnPressed() {
    PopupHost::Show<WinStreakInfoPopup>();
}
