#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <string>
#include <vector>

class Checkpoint;
class CollectableTokenTargetComponent;
class CoreProgressBase;
class ICheatManager;
class IUserPrefs;
class MetaGameParameters;
class RandomSource;
struct CollectionEventConfig;
struct Event_OnLevelLoaded;

// A live event that wants its tokens in the level.
class ITokenRequester {
public:
    virtual ~ITokenRequester() = default;

    // The name of the event's kind.
    virtual std::string Id() const = 0;
    // Of the running event's id; 0 without one.
    virtual int GetHash() const = 0;
    // Extra tokens that it asks for.
    virtual int GetAddend() const = 0;
    virtual void SpawnToken(CollectableTokenTargetComponent& target) = 0;
};

// Puts the tokens of the running events on a level's blocks. The choices follow from the saga level, the events and the
// number of earlier tries, so each try is different, and the same for everyone.
class TokenDistributor : public Object, public IStartable {
    DESCRIBED(TokenDistributor, Object)

public:
    static constexpr const char* LAST_TOKEN_LEVEL_TRY = "last_token_level";
    static constexpr const char* TRY_COUNT_KEY = "token_level_try_count";

    // Round by round from the first, so no share is more than one above another.
    static std::vector<int> Deal(int total, int shares);

    void OnContextStart() override;
    int TotalTokenSpawned() const;
    int GetTokensSpawnedPerCheckpoint(int index) const { return m_tokenSpawned.GetOr(index); }
    // The product of the requesters' hashes, wrapping; 0 without any.
    uint32_t GetEventHash() const;

private:
    void OnLevelLoaded(const Event_OnLevelLoaded& loaded);
    uint32_t CalculateSeed();
    int GetTryCount();
    // The saga level for which the tries are counted, and their count.
    int LastLevelTried();
    void SetLastLevelTried(int level);
    int LastTryCount();
    void SetLastTryCount(int count);
    int GetTokenCount(const CollectionEventConfig& config, RandomSource& random) const;
    // The level's tokens, dealt over its checkpoints.
    std::vector<int> GetTokensPerCheckpoint(const CollectionEventConfig& config, RandomSource& random,
                                            int checkpoints) const;
    // A share for each requester.
    std::vector<int> GetTokenDistributions(int total, RandomSource& random) const;
    void PlaceTokens(const Ref<Checkpoint>& checkpoint, int count, std::vector<int>& distribution,
                     RandomSource& random);

    Inject<IUserPrefs> m_userPrefs;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<MetaGameParameters> m_gameParameters;
    Inject<ICheatManager> m_cheatManager;
    InjectAll<ITokenRequester> m_tokenRequesters;

    OrderedMap<int, int> m_tokenSpawned;
};
