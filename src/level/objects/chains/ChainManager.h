#pragma once

#include "engine/base/Object.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Ref.h"
#include "engine/reflect/Described.h"

#include <vector>

class AnchorComponent;
class Chain;
class LevelObject;

// Knows the level's chains, broken ones included, in the order in which they were made.
class ChainManager : public Object {
    DESCRIBED(ChainManager, Object)

public:
    void Register(const Ref<Chain>& chain) { activeChains.Add(chain); }
    void Unregister(const Ref<Chain>& chain) { activeChains.Remove(chain); }

    bool HasChains() const { return !activeChains.empty(); }
    Ref<Chain> GetChainAttachedToObject(const AnchorComponent* anchor) const;
    std::vector<Ref<Chain>> GetChainsAttachedToObject(const AnchorComponent* anchor) const;
    // From every chain that holds it.
    void DisconnectAll(const AnchorComponent* anchor) const;
    // A broken chain no longer counts.
    bool IsAttachedToLockedChain(const LevelObject* levelObject) const;

private:
    OrderedSet<Ref<Chain>> activeChains;
};
