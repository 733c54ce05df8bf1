/*
 * Draws each candidate block by a percentage chance at the start and makes the winners immovable,
 * up to a limit. A caller may fix the first candidate beforehand, which takes that block out of
 * the draw and uses up one place.
 */
#include "level/model/randomization/ImmobilityRandomizer.h"

#include "config/cheats/ICheatManager.h"
#include "core/util/collections/ListExt.h"
#include "engine/reflect/Describe.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/physics/PhysicsComponent.h"

DESCRIBE(ImmobilityRandomizer) {
    FIELDS(m_blockCandidates, m_randomImmobility, m_max);
    INJECTS(m_gameDatabase, m_cheatManager);
}

void ImmobilityRandomizer::ForceImmobilizeFirstCandidate() {
    if (m_blockCandidates.empty() || !m_blockCandidates.front()) return;
    m_blockCandidates.front()->SetImmovable(true, true);
    m_skip = 1;
    // A limit of 1 is now used up. Counting it down to 0 would mean no limit, so the draw is
    // switched off instead.
    if (m_max == 1) m_randomImmobility.enabled = false;
    if (m_max > 1) --m_max;
}

void ImmobilityRandomizer::OnStart() {
    if (!m_randomImmobility.enabled || m_cheatManager->DisableRandomImmobility()) return;
    // When enabled, the override in the game database replaces this structure's own chance.
    const RandomImmobilityData& forAll = m_gameDatabase->Config().RandomImmobilityOverride;
    const float percent = (forAll.enabled ? forAll : m_randomImmobility).probability;

    std::vector<Ref<PhysicsComponent>> chosen;
    for (const Ref<PhysicsComponent>& block : std::span(m_blockCandidates).subspan(m_skip)) {
        if (block && percent >= Random::Range(0.f, 100.f)) chosen.push_back(block);
    }
    ListExt::Shuffle(chosen);
    // Shuffled first, so that the cut does not favour blocks early in the list.
    if (m_max > 0 && std::ssize(chosen) > m_max) chosen.resize(m_max);
    for (const Ref<PhysicsComponent>& block : chosen) {
        block->SetImmovable(true, true);
    }
}
