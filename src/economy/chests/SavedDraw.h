#pragma once

#include "config/parameters/RewardRandomBucket.h"
#include "engine/base/Ref.h"

class IUserPrefs;
struct RewardBucketResponse;

// A chest's seeded draw of rewards, kept under one key of the save file.
class SavedDraw {
public:
    explicit SavedDraw(const char* key) : m_key(key) {}

    // Without a stored draw, starts one from the seed.
    void Load(Ref<IUserPrefs> userPrefs, std::int64_t initialSeed);
    // A finished draw is first replaced by the next cycle's.
    const RewardRandomBucket& Renewed();
    const RewardRandomBucket& Current() const { return m_bucket; }
    void Set(const RewardRandomBucket& bucket);
    // The server's copy reaches the save file with the next draw.
    void Adopt(const RewardBucketResponse& response);

private:
    const char* m_key;
    Ref<IUserPrefs> m_userPrefs;
    RewardRandomBucket m_bucket;
};
