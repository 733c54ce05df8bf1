#pragma once

#include "engine/scene/Behaviour.h"
#include "level/results/winstreak/IWinStreakPanel.h"

class Meter;

// The streak on the level start popup: its meter, and an orb for each extra charge.
class WinStreakPanelLevelStart : public Behaviour, public IWinStreakPanel {
    DESCRIBED(WinStreakPanelLevelStart, Behaviour)

public:
    void Init(float meterLevel, int orbCount) override;
    std::vector<Ref<SceneObject>> AngerObjects() const override { return m_orbs; }
    void SetActive(bool active) override;

private:
    Ref<Meter> m_meter;
    std::vector<Ref<SceneObject>> m_orbs;
};
