#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "level/flow/GameState.h"
#include "level/model/BirdType.h"
#include "level/model/BlockColor.h"
#include "level/session/BirdListGeneration.h"

class Bird;
class BirdFactory;
class Checkpoint;
class CoreLevel;
struct Event_GameStateChanged;
class GameDatabase;
class LevelUI;
class MetaGameParameters;
class Sling;

// The bird queue: it keeps the bird in the sling and the one after it. A new bird comes from the checkpoint's letters
// while they last, then from the level's generated list, and without one from the checkpoint's weights.
class BirdController : public Object, public IStartable {
    DESCRIBED(BirdController, Object)

public:
    // Once for each level, with its first checkpoint.
    void InitBirdList(int levelVersion, const Checkpoint& checkpoint, int lastLevelRetryCount,
                      BirdListGeneration::BirdOrder birdOrder);
    // -1 when no list was generated.
    int LevelSeed() const;

    // At the start of every turn.
    void SpawnNewBird(int movesLeft, Checkpoint& checkpoint);
    // True from a moment after the bird was first seen to be gone, or at work on its ability.
    bool IsBirdDone();
    void DestroyBird(Ref<Bird> bird);

    Ref<Bird> CurrentBird() const { return m_currentBird; }
    bool FirstBirdHit() const { return m_firstBirdHit; }
    void SetBirdFirstHit(bool hit) { m_firstBirdHit = hit; }

    // These two only act during the player's turn, while nothing is animating.
    void SwitchBirds(GameState state);
    void ActivateNextBird(GameState state, int movesLeft, Checkpoint& checkpoint);
    // Puts a bird of that kind before the current one.
    void SetBird(BirdType type);

private:
    void OnContextStart() override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    bool CanChangeBird(GameState state) const;

    Ref<Bird> GetNewBird(BlockColor lastColor, Checkpoint& checkpoint);
    Ref<Bird> ChooseTemplate(BlockColor lastColor, const Checkpoint& checkpoint);
    Ref<Bird> PredefinedTemplate(const Checkpoint& checkpoint) const;
    Ref<Bird> FirstLoadedTemplate() const;
    Ref<Bird> CreateBird(const Bird& original) const;

    Inject<BirdFactory> m_birdFactory;
    Inject<Sling> m_sling;
    Inject<LevelUI> m_ui;
    Inject<CoreLevel> m_coreLevel;
    Inject<BirdListGeneration> m_birdList;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<GameDatabase> m_gameDatabase;

    Ref<Bird> m_currentBird;
    Ref<Bird> m_nextBird;
    // The birds that were not shot in the last checkpoint, in their order.
    Ref<Bird> m_lastUsedBird;
    Ref<Bird> m_rollTemp;
    BlockColor m_lastBirdColor = BlockColor::None;
    std::optional<double> m_timeBirdDone;
    bool m_firstBirdHit = false;
    bool m_useBirdList = false;
};
