#pragma once

#include "backend/operations/OperationBase.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

#include <vector>

class IEndGameEventManager;
class IEventManager;
class PlayerStatistics;
class ISLTEventManager;

namespace ClientOperations {

// The end of a level, with the player's score in every running event.
struct LevelCompleteOperationBase : OperationBase {
    DESCRIBED(LevelCompleteOperationBase, OperationBase)

    using EventManagers = std::vector<Ref<IEventManager>>;
    // The key of the special collectables among the statistics; not written, as the statistics go empty.
    static constexpr const char* SpecialKey = "special";

    bool IsEqualTo(const OperationBase& other) const override;

    LevelCompletionResult result = LevelCompletionResult::Success;
    OrderedMap<std::string, int> stats;
    OrderedMap<std::string, int> eventScores;
    int attemptCount = 0;
    int xpGained = 0;

protected:
    using OperationBase::OperationBase;

    // The statistics may be null.
    void Record(LevelCompletionResult outcome, PlayerStatistics* statistics, const EventManagers& eventManagers);
    // Adds the experience, reports it, and grants the sun chest rewards that it reaches.
    static void GrantXp(IPlayerDataProvider& player, int xp);
};

// Changes nothing when the level has been won before.
struct SagaLevelCompleteOperation : LevelCompleteOperationBase {
    DESCRIBED(SagaLevelCompleteOperation, LevelCompleteOperationBase)

    SagaLevelCompleteOperation() : LevelCompleteOperationBase("SagaLevel") {}
    SagaLevelCompleteOperation(int levelIndex, int xp, LevelCompletionResult outcome, PlayerStatistics* statistics,
                               const EventManagers& eventManagers);
    OperationResult Apply(IPlayerDataProvider& player) override;
    bool IsEqualTo(const OperationBase& other) const override;

    int level = 0;
};

// Fails unless the player takes part in the event that it names. One that names none is a level won after its event
// ended: it earns the level's experience, and no point.
struct EndGameLevelOperation : LevelCompleteOperationBase {
    DESCRIBED(EndGameLevelOperation, LevelCompleteOperationBase)

    EndGameLevelOperation() : LevelCompleteOperationBase("EndGameLevel") {}
    EndGameLevelOperation(IEndGameEventManager& manager, int xp, LevelCompletionResult outcome,
                          PlayerStatistics* statistics, const EventManagers& eventManagers);
    // For a level whose event ended while it was played.
    EndGameLevelOperation(int xp, LevelCompletionResult outcome, PlayerStatistics* statistics,
                          const EventManagers& eventManagers);
    OperationResult Apply(IPlayerDataProvider& player) override;
    bool IsEqualTo(const OperationBase& other) const override;

    std::string eventId;
    int levelIndex = 0;
    int score = 0;
};

// Fails unless the event is known.
struct SLTLevelOperation : LevelCompleteOperationBase {
    DESCRIBED(SLTLevelOperation, LevelCompleteOperationBase)

    SLTLevelOperation() : LevelCompleteOperationBase("SltLevel") {}
    SLTLevelOperation(int xp, const std::string& id, ISLTEventManager& manager, LevelCompletionResult outcome,
                      PlayerStatistics* statistics, const EventManagers& eventManagers);
    OperationResult Apply(IPlayerDataProvider& player) override;
    bool IsEqualTo(const OperationBase& other) const override;

    std::string eventId;
    // From 0.
    int level = 0;
};

} // namespace ClientOperations
