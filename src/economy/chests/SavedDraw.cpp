/*
 * Holds a bucket in memory and writes it to the prefs whenever Set replaces it; Load has to come
 * first, because Set writes through the prefs that Load stores.
 */
#include "economy/chests/SavedDraw.h"

#include "backend/responses/PlayerStateRecords.h"
#include "core/services/IUserPrefs.h"

void SavedDraw::Load(Ref<IUserPrefs> userPrefs, std::int64_t initialSeed) {
    m_userPrefs = std::move(userPrefs);
    m_bucket = RewardRandomBucket(initialSeed);
    if (m_userPrefs->HasString(m_key)) {
        m_bucket.Load(m_userPrefs->GetString(m_key));
    } else {
        Set(m_bucket);
    }
}

const RewardRandomBucket& SavedDraw::Renewed() {
    // An unfinished bucket is handed out as it is, without a write.
    if (m_bucket.Finished()) Set(m_bucket.Renewed());
    return m_bucket;
}

void SavedDraw::Set(const RewardRandomBucket& bucket) {
    m_bucket = bucket;
    m_userPrefs->SetString(m_key, m_bucket.Save());
}

void SavedDraw::Adopt(const RewardBucketResponse& response) {
    m_bucket.SetUsed(response.Used);
    m_bucket.SetInitialSeed(response.InitialSeed);
}
