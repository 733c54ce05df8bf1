/*
 * Passes the given streak values on to a meter and a row of orbs.
 */
#include "level/results/winstreak/WinStreakPanelLevelStart.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/Meter.h"

DESCRIBE(WinStreakPanelLevelStart) {
    FIELDS(m_meter, m_orbs);
}

void WinStreakPanelLevelStart::Init(float meterLevel, int orbCount) {
    m_meter->SetMeter(meterLevel);
    for (int orb = 0; orb < std::ssize(m_orbs); ++orb) {
        // With three orbs and a count of 2, orbs 0 and 1 show.
        m_orbs[orb]->SetActive(orb < orbCount);
    }
}

void WinStreakPanelLevelStart::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}
