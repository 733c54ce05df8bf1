#pragma once

#include "level/birds/flight/AimLineSimulationFrame.h"
#include "tools/bots/LevelBotData.h"

#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Described.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AimLineVisualizer;
class Bird;
class ChainManager;
class GameDatabase;
class GameManager;
class LevelBotDataManager;
class LevelObjectComponent;
class Sling;

// A way of aiming: it gives the flight of the bird in the sling, at once or later, or none.
class ILevelBot {
public:
    using PathCallback = std::function<void(std::optional<FlightPath>)>;
    virtual ~ILevelBot() = default;
    virtual void GetFlightPath(const Ref<Bird>& bird, PathCallback callback) = 0;
};

// What the bots share: the masks of what stops a flight, and the flight of a launch, drawn as the aim line so that a
// search can be watched.
class IBotBehaviour {
public:
    virtual ~IBotBehaviour() = default;
    virtual Ref<::GameManager> GameManager() const = 0;
    virtual const LayerMask& DefaultMask() const = 0;
    virtual const LayerMask& GroundMask() const = 0;
    virtual const LayerMask& NoCollisionMask() const = 0;
    virtual Ref<::LevelBotDataManager> LevelBotDataManager() const = 0;
    // The launch plays the part of the sling's drag.
    virtual FlightPath CalculateTrajectory(const Bird& bird, Vector2 launch, const LayerMask& mask,
                                           Vector2& lastHitPosition) = 0;
};

class BotBehaviour : public Object, public IBotBehaviour, public IStartable {
    DESCRIBED(BotBehaviour, Object)

public:
    void OnContextStart() override { Initialize(); }
    void Initialize();
    Ref<::GameManager> GameManager() const override { return m_gameManager; }
    const LayerMask& DefaultMask() const override { return m_defaultMask; }
    const LayerMask& GroundMask() const override { return m_groundMask; }
    const LayerMask& NoCollisionMask() const override { return m_noCollisionMask; }
    Ref<::LevelBotDataManager> LevelBotDataManager() const override { return m_dataManager; }
    FlightPath CalculateTrajectory(const Bird& bird, Vector2 launch, const LayerMask& mask,
                                   Vector2& lastHitPosition) override;

private:
    Inject<::GameManager> m_gameManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<AimLineVisualizer> m_aimLineVisualizer;
    Inject<Sling> m_sling;
    Inject<::LevelBotDataManager> m_dataManager;
    LayerMask m_defaultMask;
    LayerMask m_groundMask;
    LayerMask m_noCollisionMask;
};

// Shoots at random, within the tester's ranges.
class RandomBot : public ILevelBot {
public:
    RandomBot(Ref<IBotBehaviour> behaviour, std::uint64_t seed) : m_behaviour(std::move(behaviour)), m_random(seed) {}
    void GetFlightPath(const Ref<Bird>& bird, PathCallback callback) override;

private:
    Ref<IBotBehaviour> m_behaviour;
    RandomSource m_random;
};

// Aims at the nearest goal and corrects its aim in steps until the flight ends on something that can break, short of
// the ground.
class SniperBot : public ILevelBot {
public:
    SniperBot(Ref<IBotBehaviour> behaviour, Ref<ChainManager> chains, Ref<Sling> sling)
        : m_behaviour(std::move(behaviour)), m_chainManager(std::move(chains)), m_sling(std::move(sling)) {}
    void GetFlightPath(const Ref<Bird>& bird, PathCallback callback) override;

    std::optional<Vector2> GetTarget(const Bird& bird) const;
    // Nothing 100 or more away.
    static Ref<LevelObjectComponent> GetClosestTarget(Vector2 point,
                                                      const std::vector<Ref<LevelObjectComponent>>& components);
    static float MapFloat(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
    void EvaluateNextLaunchVector(Vector2& launch);
    void CheckIterationCount();

private:
    Routine CalculateFlightPath(Ref<Bird> bird, Vector2 launch, PathCallback callback);

    Ref<IBotBehaviour> m_behaviour;
    Ref<ChainManager> m_chainManager;
    Ref<Sling> m_sling;
    std::optional<FlightPath> m_currentPath;
    bool m_done = false;
    int m_loopCount = 0;
    int m_aimConfigIndex = 0;
};

// Makes the bot that the tester chose, when a level starts.
class LevelBotFactory : public Object {
    DESCRIBED(LevelBotFactory, Object)

public:
    virtual std::shared_ptr<ILevelBot> Create();
};

class CustomLevelBotFactory : public LevelBotFactory {
    DESCRIBED(CustomLevelBotFactory, LevelBotFactory)

public:
    std::shared_ptr<ILevelBot> Create() override;

private:
    Inject<::LevelBotDataManager> m_dataManager;
    Inject<BotBehaviour> m_behaviour;
    Inject<ChainManager> m_chainManager;
    Inject<Sling> m_sling;
};
