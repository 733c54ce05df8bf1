/*
 * Keeps the sling supplied with a current and a next bird, and refills that pair as turns pass.
 * SpawnNewBird moves the next bird up, and where a place is still empty GetNewBird picks a
 * template, counts it on the checkpoint and makes a locked copy. When the level rolls on, unshot
 * birds are parked in m_lastUsedBird and m_rollTemp, and the following SpawnNewBird takes them
 * before it makes new ones. InitBirdList has to run before the first spawn for the generated list
 * to be used.
 */
#include "level/birds/BirdController.h"

#include <stdexcept>
#include <vector>

#include "config/parameters/MetaGameParameters.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/LevelEvents.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/birds/BirdFactory.h"
#include "level/birds/BlockColorUtils.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/checkpoints/BirdTemplateConfig.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/hud/LevelUI.h"
#include "level/model/CoreLevel.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/TemplateManager.h"

DESCRIBE(BirdController) {
    STATE(m_lastBirdColor, m_firstBirdHit);
    INJECTS(m_birdFactory, m_sling, m_ui, m_coreLevel, m_birdList, m_metaGameParameters, m_gameDatabase);
}

namespace {

constexpr int BirdListLength = 40;
constexpr double DoneDelay = 0.2;

} // namespace

void BirdController::OnContextStart() {
    EventManager::Connect(this, &BirdController::OnGameStateChanged);
}

void BirdController::InitBirdList(int levelVersion, const Checkpoint& checkpoint, int lastLevelRetryCount,
                                  BirdListGeneration::BirdOrder birdOrder) {
    std::vector<BirdType> pool;
    // A bird without weight stays out of the generated list, though a checkpoint's letters can
    // still call for it.
    for (const BirdTemplateConfig& entry : checkpoint.BirdTemplates()) {
        if (entry.weight > 0) pool.push_back(entry.birdType);
    }
    m_birdList->InitBirdGeneration(levelVersion, lastLevelRetryCount, BirdListLength,
                                   m_metaGameParameters->Data().UnlockBirdsLevelNumber, pool, birdOrder);
    // Only a full list of 40 counts. With any other size ChooseTemplate goes from the letters
    // straight to the checkpoint's weights.
    m_useBirdList = m_birdList->BirdList().size() == BirdListLength;
}

int BirdController::LevelSeed() const {
    return m_birdList->Seed();
}

void BirdController::SpawnNewBird(int movesLeft, Checkpoint& checkpoint) {
    // Read before the new current bird overwrites it below, so this is the colour that the
    // previous call put in the sling.
    const BlockColor lastColor = m_lastBirdColor;
    // With two moves left both places are filled; with one, the current bird has none behind it.
    const bool isLast = movesLeft < 2;
    Ref<Bird> waiting;
    if (m_nextBird) {
        // m_nextBird still points at this bird while its successor is chosen, so the random choice
        // is given this bird's colour and not the older lastColor.
        m_currentBird = m_nextBird;
    } else if (m_lastUsedBird) {
        // The first spawn after a roll. The parked birds were counted when they were made, so they
        // take their places without using up another letter.
        m_currentBird = std::exchange(m_lastUsedBird, nullptr);
        waiting = std::exchange(m_rollTemp, nullptr);
    } else {
        m_currentBird = GetNewBird(lastColor, checkpoint);
    }
    m_lastBirdColor = m_currentBird->color;

    if (isLast) {
        m_nextBird = nullptr;
    } else {
        m_nextBird = waiting ? waiting : GetNewBird(lastColor, checkpoint);
    }
    EventManager::Send(Event_OneBirdLeft(isLast));
    m_sling->SetBird(m_currentBird, m_nextBird);
}

Ref<Bird> BirdController::GetNewBird(BlockColor lastColor, Checkpoint& checkpoint) {
    const Ref<Bird> original = ChooseTemplate(lastColor, checkpoint);
    // Counted whichever source gave the bird, because the count is also the index into the
    // predefined letters. With the letters KF, counts 0 and 1 read K and F, and from 2 on the
    // other sources take over.
    checkpoint.SetSpawnedBirds(checkpoint.SpawnedBirds() + 1);
    return CreateBird(*original);
}

// A source that fails gives way to the next, so that the sling is never left empty.
Ref<Bird> BirdController::ChooseTemplate(BlockColor lastColor, const Checkpoint& checkpoint) {
    if (const Ref<Bird> original = PredefinedTemplate(checkpoint)) return original;
    if (m_useBirdList) {
        // Reached only when the letters gave nothing, so a bird that comes from a letter uses up
        // no entry of the list.
        const BirdType type = m_birdList->GetNextBird();
        if (const Ref<Bird> original = m_gameDatabase->GetBirdTemplateConfig(type).birdTemplate) return original;
        Log::Warning("There is no bird {0}", EnumName(type));
    }
    if (const BirdTemplateConfig* entry = checkpoint.GetRandomBird(m_nextBird ? m_nextBird->color : lastColor))
        return entry->birdTemplate;
    Log::Warning("Checkpoint {0} has no birds to choose from", checkpoint.Index());
    return FirstLoadedTemplate();
}

Ref<Bird> BirdController::PredefinedTemplate(const Checkpoint& checkpoint) const {
    if (checkpoint.SpawnedBirds() >= std::ssize(checkpoint.PredefinedBirds())) return nullptr;
    const char letter = checkpoint.PredefinedBirds()[checkpoint.SpawnedBirds()];
    // An unknown letter makes ToBirdColor throw. Caught here, it costs a warning and the choice
    // passes to the next source.
    try {
        const Ref<Bird> original =
            m_coreLevel->TemplateManager()->GetBirdConfig(BlockColorUtils::ToBirdColor(letter)).birdTemplate;
        if (original) return original;
        Log::Warning("There is no bird for the letter {0}", letter);
    } catch (const std::out_of_range&) {
        Log::Warning("{0} is no bird's letter", letter);
    }
    return nullptr;
}

Ref<Bird> BirdController::FirstLoadedTemplate() const {
    for (const BirdType type : EnumValues<BirdType>()) {
        if (const Ref<Bird> original = m_coreLevel->TemplateManager()->GetBirdTemplate(type)) return original;
    }
    return nullptr;
}

Ref<Bird> BirdController::CreateBird(const Bird& original) const {
    const Ref<Bird> bird =
        m_birdFactory->Create(original.GetSceneObject(), m_coreLevel ? m_coreLevel->GetTransform() : nullptr);
    bird->GetSceneObject()->SetName(original.Name());
    bird->Setup();
    // The lock also marks a bird as not yet shot: on a roll, OnGameStateChanged keeps a locked
    // current bird and destroys an unlocked one.
    bird->Lock();
    return bird;
}

// Has to be polled, since the wait starts at the first call that finds the bird gone or busy. If
// that is at 10.0, the answer turns true after 10.2. A call that finds an idle bird starts the
// wait over.
bool BirdController::IsBirdDone() {
    if (m_currentBird && !m_currentBird->IsPerformingAbility()) {
        m_timeBirdDone.reset();
        return false;
    }
    if (!m_timeBirdDone) m_timeBirdDone = Time::Now();
    return Time::Now() - *m_timeBirdDone > DoneDelay;
}

// The reference comes by value, so clearing m_currentBird leaves the bird at hand for the last
// line, even when the caller passed that very member.
void BirdController::DestroyBird(Ref<Bird> bird) {
    if (bird == m_currentBird) m_currentBird = nullptr;
    if (bird) bird->DestroyBird();
}

bool BirdController::CanChangeBird(GameState state) const {
    return !m_ui->IsAnimating() && state == GameState::PlayerTurn && !m_sling->IsAnimating();
}

void BirdController::SwitchBirds(GameState state) {
    if (!CanChangeBird(state) || !m_nextBird) return;
    std::swap(m_currentBird, m_nextBird);
    m_sling->SetBird(m_currentBird, m_nextBird, true);
}

void BirdController::ActivateNextBird(GameState state, int movesLeft, Checkpoint& checkpoint) {
    if (!CanChangeBird(state)) return;
    // Only the current place is emptied, so SpawnNewBird moves the waiting bird up.
    DestroyBird(m_currentBird);
    SpawnNewBird(movesLeft, checkpoint);
}

void BirdController::SetBird(BirdType type) {
    m_nextBird = std::exchange(m_currentBird, CreateBird(*m_coreLevel->TemplateManager()->GetBirdTemplate(type)));
    m_sling->SetBird(m_currentBird, m_nextBird);
}

// The birds that were not shot ride on to the next checkpoint.
void BirdController::OnGameStateChanged(const Event_GameStateChanged& change) {
    if (change.newState != GameState::RollToNextCheckpoint) return;
    m_firstBirdHit = false;
    m_sling->JumpOffBirds();

    // Both places are emptied, or the next SpawnNewBird would take m_nextBird and pass over the
    // parked birds.
    const Ref<Bird> current = std::exchange(m_currentBird, nullptr);
    const Ref<Bird> next = std::exchange(m_nextBird, nullptr);
    if (current && current->Locked()) {
        m_lastUsedBird = current;
        m_rollTemp = next;
        return;
    }
    if (current) current->DestroyBird();
    // The shot bird is gone, so the waiting one leads the next checkpoint. m_rollTemp is not set
    // here, and the bird behind it is newly made.
    if (next) m_lastUsedBird = next;
}
