#pragma once

struct RewardBucketResponse;

// What the client operations read of the experience of the last win, in its parts, and the sun chest's draw that the
// server's state brings.
class ISunChestManager {
public:
    virtual ~ISunChestManager() = default;

    virtual int ChestXPThreshold() const = 0;
    virtual int LastXpGain() const = 0;
    virtual int LastXpLevelComplete() const = 0;
    virtual int LastXpGainMovesLeft() const = 0;
    virtual int LastXpGainDifficulty() const = 0;
    virtual int LastXpGainWinStreak() const = 0;
    virtual void SetData(const RewardBucketResponse& response) = 0;
};
