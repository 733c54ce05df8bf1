#pragma once

#include "config/parameters/RewardConfigData.h"
#include "config/remote/SkerryConfigWrapper.h"

// Holds the current table of what the chests give.
class RewardConfig : public SkerryConfigWrapper<RewardConfigData> {
    DESCRIBED(RewardConfig, SkerryConfigWrapperBase)

public:
    std::string RuleName() const override { return "Reward Config"; }
    std::string ConfigName() const override { return "RewardConfigData"; }
};
