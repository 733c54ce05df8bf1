/*
 * Answers which chains hold an anchor by asking each registered chain, so it keeps no record of
 * its own of who is attached. The other queries build on GetChainsAttachedToObject.
 */
#include "level/objects/chains/ChainManager.h"

#include "engine/reflect/Describe.h"
#include "level/model/LevelObject.h"
#include "level/objects/chains/AnchorComponent.h"
#include "level/objects/chains/Chain.h"

#include <algorithm>

DESCRIBE(ChainManager) {}

Ref<Chain> ChainManager::GetChainAttachedToObject(const AnchorComponent* anchor) const {
    const std::vector<Ref<Chain>> chains = GetChainsAttachedToObject(anchor);
    // With several chains on the anchor, the one registered first wins.
    return chains.empty() ? nullptr : chains.front();
}

std::vector<Ref<Chain>> ChainManager::GetChainsAttachedToObject(const AnchorComponent* anchor) const {
    std::vector<Ref<Chain>> chains;
    std::ranges::copy_if(activeChains, std::back_inserter(chains),
                         [anchor](const Ref<Chain>& chain) { return chain && chain->IsAttachedTo(anchor); });
    return chains;
}

bool ChainManager::IsAttachedToLockedChain(const LevelObject* levelObject) const {
    // The level object is dereferenced and must not be null.
    return std::ranges::any_of(GetChainsAttachedToObject(levelObject->GetLevelComponent<AnchorComponent>()),
                               [](const Ref<Chain>& chain) { return chain->HasLock() && !chain->Destroyed(); });
}

void ChainManager::DisconnectAll(const AnchorComponent* anchor) const {
    // Walks a list of its own, so the registered set is not being iterated while chains let go.
    for (const Ref<Chain>& chain : GetChainsAttachedToObject(anchor)) {
        chain->DisconnectAnchor(anchor);
    }
}
