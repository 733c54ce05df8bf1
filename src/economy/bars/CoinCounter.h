#pragma once

#include "economy/floaters/RewardObjectTargets.h"
#include "engine/base/Lifetime.h"

class Inventory;
class Label;

// The coins that a bar shows. It follows the inventory, except while coins fly to it: then it counts them as they land.
class CoinCounter {
public:
    // Shows the inventory's coins, and takes landings until `owner` ends.
    void Register(const Owner& owner, Ref<Label> label, Ref<Inventory> inventory, RewardObjectTargets& targets);
    void Unregister(RewardObjectTargets& targets);

    void Refresh();
    // Changes only what is shown.
    void Add(int coins);

private:
    void JoinTarget(const Owner& owner, Ref<RewardObjectTargets> targets);
    void OnCoinsLanded(int coins);
    void PlayCoinCountSound();

    Ref<Label> m_label;
    Ref<Inventory> m_inventory;
    RewardObjectTargets::Target m_coinTarget;
    int m_currentCoinsShowing = 0;
    // The pitch rises with each coin of a burst.
    int m_coinSoundCount = 0;
    Lifetime m_registration;
};
