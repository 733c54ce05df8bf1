#pragma once

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/results/winstreak/IWinStreakPanel.h"

class CanvasGroup;
class IWinStreakManager;
class Meter;

// The streak as a bar with a reward slot for each of its levels.
class WinStreakMeter : public Behaviour, public IWinStreakPanel {
    DESCRIBED(WinStreakMeter, Behaviour)

public:
    struct RewardsContainer {
        DESCRIBED(RewardsContainer)

        Ref<SceneObject> enabled;
        // Lies over `enabled`.
        Ref<SceneObject> disabled;
        // Fades the disabled art.
        Ref<CanvasGroup> disabledIm;
    };

    // The streak as it is.
    void Init();
    // The streak before its last change, whatever the arguments.
    void Init(float, int) override { SetPreviousState(); }
    void SetPreviousState();
    // From the previous state to the present one. It starts at the call.
    Observable<float> AnimateMeter();

    std::vector<Ref<SceneObject>> AngerObjects() const override { return m_orbs; }
    void SetActive(bool active) override;

protected:
    void SetRewardsUnlocked(int level);
    void SetRewardsState(float fill);
    // Covers the reached slots with their unreached look, at that alpha.
    void SetRewardsOpactity(int level, float alpha);

    Ref<Meter> m_meter;
    Inject<IWinStreakManager> m_winStreakManager;

private:
    std::vector<RewardsContainer> m_rewardSlots;
    std::vector<Ref<SceneObject>> m_orbs;
};
