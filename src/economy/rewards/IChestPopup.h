#pragma once

#include "economy/rewards/Reward.h"
#include "engine/base/Delegate.h"
#include "engine/base/Vector.h"

#include <any>

// A popup that the reward manager can present a reward in.
class IChestPopup {
public:
    virtual ~IChestPopup() = default;

    // What the popup runs once it has closed.
    virtual std::vector<Delegate<>>& OnCloseAction() = 0;
    // The items fly in from `spawnPosition`. What `extraData` holds is between the popup and its caller.
    virtual void Setup(const PaddockMeta::Reward& reward, Vector2 spawnPosition, const std::any& extraData) = 0;
};
