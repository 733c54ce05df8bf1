#pragma once

#include "config/remote/SkerryConfigWrapper.h"
#include "economy/rules/RewardConfigData.h"

// Holds the current table of what the chests give.
class RewardConfig : public SkerryConfigWrapper<RewardConfigData> {
    DESCRIBED(RewardConfig, SkerryConfigWrapperBase)

public:
    std::string RuleName() const override { return "Reward Config"; }
    std::string ConfigName() const override { return "RewardConfigData"; }
};
