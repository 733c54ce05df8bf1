/*
 * Decides how many extra moves a level hides and puts them into mystery boxes. Activate picks the
 * mode and, in active mode, spreads a drawn number of moves over the checkpoints.
 * ProcessCheckpoint then places them one checkpoint at a time, records the count and sends an
 * event. Activate has to come first, because without a mode ProcessCheckpoint returns at once.
 * Passive mode has no plan: it rolls for each box, up to a cap for the whole level.
 */
#include "level/model/randomization/CoreLevelExtraMovesManager.h"

#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/services/CoreManagerBase.h"
#include "core/util/collections/ListExt.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/flow/collectables/MysteryBoxComponent.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/Feature.h"
#include "level/model/LevelObject.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/randomization/CoreLevelRandomizationManager.h"

DESCRIBE(LevelExtraMovesManagerConfig) {
    INJECTS(m_gameParameters);
}

DESCRIBE(CoreLevelExtraMovesManager) {
    STATE(m_selectedMode, m_spawnedExtraMoves);
    INJECTS(m_randomizationManager, m_feature, m_coreManager, m_gameManager, m_config, m_cheatManager, m_gameDatabase);
}

const LevelExtraMovesConfig& LevelExtraMovesManagerConfig::Config() const {
    return m_gameParameters->Data().ExtraMovesSystemConfig;
}

void CoreLevelExtraMovesManager::Activate(int checkpointCount) {
    // The exchange comes last, so a call stopped by an earlier condition does not use up the
    // single activation. Such a call leaves the mode as it was.
    if (!m_config->Config().EnabledSystem || !m_feature->IsEnabled(Feature::RandomizationSystem) ||
        m_cheatManager->DisableMysteryBoxRandomization() || std::exchange(m_activated, true)) {
        return;
    }
    const int retries = m_coreManager->GetLevelRetryCount(m_coreManager->GetLastLevelMode());
    m_selectedMode = ChooseMode(retries);
    if (m_selectedMode == Mode::Active) {
        for (int left = DrawActiveAmount(retries); left > 0; --left) {
            // Each move draws its own checkpoint, so several can land on one: three moves over
            // four checkpoints may fall as 2, 0, 1, 0.
            ++m_toSpawnExtraMoves[Random::Range(0, checkpointCount)];
        }
    }
    m_coreManager->UpdateExtraMovesSystem(static_cast<int>(m_selectedMode), false);
}

ExtraMovesMode CoreLevelExtraMovesManager::ChooseMode(int retries) const {
    const LevelExtraMovesConfig& config = m_config->Config();
    const auto [fewestLosses, mostLosses] = m_config->LossCountToActivate();
    // The threshold is drawn anew on each call. With 2 retries, a draw of 3 gives passive mode,
    // while a draw of 2 goes on to the check below.
    if (retries < Random::Range(fewestLosses, mostLosses)) return Mode::Passive;
    const bool wasActive = m_coreManager->LastExtraMovesSystemMode() == static_cast<int>(Mode::Active);
    // Only a level that follows an active one can fall back to passive here; otherwise the result
    // is active without a roll.
    return wasActive && Random::Value() < config.PassiveModeProbability ? Mode::Passive : Mode::Active;
}

int CoreLevelExtraMovesManager::DrawActiveAmount(int retries) const {
    const LevelExtraMovesConfig& config = m_config->Config();
    const auto [lossesX, lossesY] = m_config->LossCountToActivate();
    const auto [movesA, movesB] = m_config->ExtraMovesToSpawnWhileActive();
    // Both bounds rise by one with each retry until their caps. With moves 1 and 3, losses 2 and
    // 3, caps 2 and 5 and 4 retries, low is 1 + 4 - 2 = 3, capped to 2, and high is 3 + 4 - 3 = 4.
    // The clamp at 0 prevents a negative amount.
    const int low = Math::Clamp(movesA + retries - lossesX, 0, config.ExtraMovesToSpawnWhileActiveACap);
    const int high = Math::Clamp(movesB + retries - lossesY, 0, config.ExtraMovesToSpawnWhileActiveBCap);
    // The draw is a float rounded down, so 3.7 gives 3. When the bounds differ, the high one comes
    // out only if the draw hits it exactly.
    return Math::FloorToInt(Random::Range(static_cast<float>(low), static_cast<float>(high)));
}

void CoreLevelExtraMovesManager::ProcessCheckpoint(const Ref<Checkpoint>& checkpoint,
                                                   std::vector<Ref<LevelObject>> boxes,
                                                   const std::vector<Ref<LevelObject>>& candidates) {
    // Must precede the choice of placement, since IsPassiveMode() is also true when no mode was
    // chosen.
    if (!IsActive()) return;
    // The list was passed by value, so the caller's order is untouched.
    ListExt::Shuffle(boxes);
    const int placed = IsPassiveMode() ? PlacePassive(boxes) : PlaceActive(checkpoint, boxes, candidates);
    // Stored after placement: PlacePassive adds its own running count to the stored total.
    m_spawnedExtraMoves.Set(checkpoint->Index(), placed);
    EventManager::Send(Event_ExtraMovesSpawned(checkpoint, m_selectedMode, placed));
}

int CoreLevelExtraMovesManager::PlaceActive(const Ref<Checkpoint>& checkpoint,
                                            const std::vector<Ref<LevelObject>>& boxes,
                                            const std::vector<Ref<LevelObject>>& candidates) {
    const size_t wanted = m_toSpawnExtraMoves.GetOr(checkpoint->Index());
    // Moves that find no room are dropped, not carried over to another checkpoint.
    const size_t placed = std::min(wanted, boxes.size() + candidates.size());
    for (size_t index = 0; index < placed; ++index) {
        if (index < boxes.size()) {
            TurnIntoExtraMove(boxes[index]);
        } else {
            // Existing boxes are used first, then candidates from their start. With 3 wanted and 2
            // boxes, index 2 becomes candidates[0].
            m_randomizationManager->SpawnMysteryBox(candidates[index - boxes.size()],
                                                    m_gameDatabase->Assets().MysteryBoxTemplate,
                                                    BlockSelection::ExtraMove, checkpoint);
        }
    }
    return static_cast<int>(placed);
}

int CoreLevelExtraMovesManager::PlacePassive(const std::vector<Ref<LevelObject>>& boxes) {
    const LevelExtraMovesConfig& config = m_config->Config();
    int placed = 0;
    for (const Ref<LevelObject>& box : boxes) {
        // The total covers the recorded checkpoints and placed covers this one. With a cap of 3, 2
        // recorded and 1 placed here, the loop stops.
        if (TotalExtraMovesSpawnedInLevel() + placed >= config.ExtraMovesToSpawnWhilePassiveCap) break;
        if (Random::Value() >= config.PassiveExtraMoveSpawnProbability) continue;
        TurnIntoExtraMove(box);
        ++placed;
    }
    return placed;
}

void CoreLevelExtraMovesManager::TurnIntoExtraMove(const Ref<LevelObject>& box) {
    // The game manager is told before and after the change, so the override has to stay between
    // the two calls.
    m_gameManager->UpdateExistingElement(box->CheckpointIndex(), box, false);
    box->GetLevelComponent<MysteryBoxComponent>()->SetDefinitionOverride(BlockSelection::ExtraMove);
    m_gameManager->UpdateExistingElement(box->CheckpointIndex(), box, true);
}

void CoreLevelExtraMovesManager::Reset() {
    m_toSpawnExtraMoves.clear();
    m_spawnedExtraMoves.clear();
}

int CoreLevelExtraMovesManager::TotalExtraMovesSpawnedInLevel() const {
    int total = 0;
    for (const auto& [index, placed] : m_spawnedExtraMoves) {
        total += placed;
    }
    return total;
}
