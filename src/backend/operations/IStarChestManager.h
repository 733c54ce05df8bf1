#pragma once

#include <optional>

struct RewardBucketResponse;

// The star chests' draws, as the server's state brings them.
class IStarChestManager {
public:
    virtual ~IStarChestManager() = default;

    virtual void SetData(const std::optional<RewardBucketResponse>& star,
                         const std::optional<RewardBucketResponse>& avatar) = 0;
};
