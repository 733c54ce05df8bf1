/*
 * Decides how many event tokens a level gets and which blocks and events they go to. On the first
 * level load it seeds one random source, draws a total, deals that over the checkpoints and again
 * over the requesters, then walks the checkpoints in order and asks a requester to spawn each
 * token. The try count behind the seed is kept in the user preferences, so it outlives the level.
 * Placed tokens are tallied per checkpoint for the public counters.
 */
#include "level/flow/tokens/TokenDistributor.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/cheats/ICheatManager.h"
#include "config/parameters/EventConfigs.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IUserPrefs.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/tokens/CollectableTokenTargetComponent.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"

#include "core/events/EventManager.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/collections/ListExt.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <numeric>

DESCRIBE(TokenDistributor) {
    STATE(m_tokenSpawned);
    INJECTS(m_userPrefs, m_coreProgress, m_gameParameters, m_cheatManager, m_tokenRequesters);
}

namespace {

constexpr uint32_t TryFactor = 1485023;
constexpr uint32_t LevelFactor = 4006913;

std::vector<Ref<CollectableTokenTargetComponent>> TargetsOf(const Checkpoint& checkpoint) {
    std::vector<Ref<CollectableTokenTargetComponent>> targets;
    for (const Ref<LevelObject>& object : checkpoint.LevelObjects()) {
        const auto target = object ? object->GetLevelComponent<CollectableTokenTargetComponent>() : nullptr;
        // Empty slots and blocks that refuse a token are left out here, so PlaceTokens can use
        // each target unchecked.
        if (target && target->CanSpawn()) targets.push_back(target);
    }
    return targets;
}

// One of the requesters that still have tokens to place.
int GetDistributionIndex(const std::vector<int>& distribution, RandomSource& random) {
    std::vector<int> open;
    for (int index = 0; index < std::ssize(distribution); ++index) {
        if (distribution[index] > 0) open.push_back(index);
    }
    return ListExt::TakeRandomElement(open, random);
}

} // namespace

std::vector<int> TokenDistributor::Deal(int total, int shares) {
    std::vector<int> dealt(shares);
    for (int token = 0; token < total; ++token) {
        // Seven tokens over three shares give 3, 2, 2. The number of shares must be above zero
        // whenever there is a token to deal.
        ++dealt[token % shares];
    }
    return dealt;
}

void TokenDistributor::OnContextStart() {
    if (m_cheatManager->DisableEventTokenSpawn()) return;
    EventManager::AsObservable<Event_OnLevelLoaded>().First().Subscribe(this, &TokenDistributor::OnLevelLoaded);
}

int TokenDistributor::TotalTokenSpawned() const {
    const std::vector<int> counts = m_tokenSpawned.Values();
    return std::accumulate(counts.begin(), counts.end(), 0);
}

void TokenDistributor::OnLevelLoaded(const Event_OnLevelLoaded& loaded) {
    const auto& config = m_gameParameters->Data().TokenDistributorConfig;
    // Leaving before CalculateSeed means that a load without a config or requesters does not count
    // as a try. The later steps also rely on there being at least one requester.
    if (!config || m_tokenRequesters.empty()) return;

    // Each later choice draws from this one source, so adding, removing or reordering a draw
    // changes the choices after it for the same seed.
    RandomSource random(CalculateSeed());
    const std::vector<int> perCheckpoint =
        GetTokensPerCheckpoint(*config, random, static_cast<int>(loaded.CoreLevel()->CheckpointInstances().size()));
    std::vector<int> distribution =
        GetTokenDistributions(std::accumulate(perCheckpoint.begin(), perCheckpoint.end(), 0), random);
    for (int index = 0; index < std::ssize(perCheckpoint); ++index) {
        PlaceTokens(loaded.CoreLevel()->GetCheckpoint(index), perCheckpoint[index], distribution, random);
    }
}

uint32_t TokenDistributor::GetEventHash() const {
    if (m_tokenRequesters.empty()) return 0;
    uint32_t eventHash = 1;
    for (const Ref<ITokenRequester>& requester : m_tokenRequesters) {
        // One requester without a running event makes the whole product 0, and the seed then rests
        // on the level and the tries alone.
        eventHash *= static_cast<uint32_t>(requester->GetHash());
    }
    return eventHash;
}

uint32_t TokenDistributor::CalculateSeed() {
    const auto level = static_cast<uint32_t>(m_coreProgress->CurrentSagaLevel());
    // GetTryCount also advances the stored count, so a second call for the same load would give
    // another seed.
    return (static_cast<uint32_t>(GetTryCount()) * TryFactor) ^ GetEventHash() ^ (level * LevelFactor);
}

int TokenDistributor::GetTryCount() {
    const int level = m_coreProgress->CurrentSagaLevel();
    // Only one level is remembered. Three loads of level 7 return 0, 1 and 2; level 8 then starts
    // at 0, and so does a return to level 7.
    if (LastLevelTried() != level) {
        SetLastLevelTried(level);
        SetLastTryCount(0);
    }
    const int tries = LastTryCount();
    SetLastTryCount(tries + 1);
    return tries;
}

int TokenDistributor::LastLevelTried() {
    return m_userPrefs->GetInt(LAST_TOKEN_LEVEL_TRY, -1);
}

void TokenDistributor::SetLastLevelTried(int level) {
    m_userPrefs->SetInt(LAST_TOKEN_LEVEL_TRY, level);
}

int TokenDistributor::LastTryCount() {
    return m_userPrefs->GetInt(TRY_COUNT_KEY);
}

void TokenDistributor::SetLastTryCount(int count) {
    m_userPrefs->SetInt(TRY_COUNT_KEY, count);
}

int TokenDistributor::GetTokenCount(const CollectionEventConfig& config, RandomSource& random) const {
    const int others = static_cast<int>(m_tokenRequesters.size()) - 1;
    const int least = config.minTokens + config.minMultiplier * others;
    // With a minimum of 5, a maximum of 8, multipliers of 2 and 3 and three requesters, the bounds
    // are 9 and 14. The max keeps them from crossing when the config's upper figure is the lower
    // one.
    const int limit = std::max(least, config.maxTokens + config.maxMultiplier * others);
    return random.Range(least, limit) + (others > 0 ? m_tokenRequesters.front()->GetAddend() : 0);
}

std::vector<int> TokenDistributor::GetTokensPerCheckpoint(const CollectionEventConfig& config, RandomSource& random,
                                                          int checkpoints) const {
    return Deal(GetTokenCount(config, random), checkpoints);
}

// Which requester gets more tokens, when they do not share them evenly, is the random source's choice.
std::vector<int> TokenDistributor::GetTokenDistributions(int total, RandomSource& random) const {
    // Deal favours the first entries, 5 over two being 3 and 2; the shuffle can hand the 3 to the
    // second requester.
    std::vector<int> distribution = Deal(total, static_cast<int>(m_tokenRequesters.size()));
    ListExt::Shuffle(distribution, random);
    return distribution;
}

// Tokens that find no block are dropped.
void TokenDistributor::PlaceTokens(const Ref<Checkpoint>& checkpoint, int count, std::vector<int>& distribution,
                                   RandomSource& random) {
    std::vector<Ref<CollectableTokenTargetComponent>> targets = TargetsOf(*checkpoint);
    for (; count > 0 && !targets.empty(); --count) {
        // The distribution is shared by all checkpoints and sums to their counts. Each placed
        // token lowers both by one and a dropped one lowers neither share, so a requester with
        // tokens left is found here.
        const int index = GetDistributionIndex(distribution, random);
        --distribution[index];
        // Counted before the event goes out, so a listener that reads the totals finds this token
        // included.
        ++m_tokenSpawned[checkpoint->Index()];
        m_tokenRequesters[index]->SpawnToken(*ListExt::TakeRandomElement(targets, random));
        EventManager::Send(Event_CollectableTokenSpawned(m_tokenRequesters[index]->Id(), 1, checkpoint));
    }
}
