#pragma once

#include "level/birds/flight/AimLineSimulationFrame.h"
#include "tools/bots/LevelBotData.h"

#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <memory>

class BrewerManager;
class IBoostersManager;
class ILevelBot;
class ILevelBotManager;
class LevelBotDataManager;
class LevelBotFactory;
class LevelBotReporter;
class Sling;

// Plays the level in the player's place: it waits, asks its bot for a flight of the bird in the sling, and lets the
// bird go along it; before the second shot of a checkpoint it may use a booster. Its pace is in game time.
class LevelBotIngameController : public Object, public IStartable, public ITickable, public IDisposable {
    DESCRIBED(LevelBotIngameController, Object)

public:
    static constexpr float DELAY_BEFORE_LAUNCH_ON_LEVEL_START = 4.0f;

    void OnContextStart() override { Initialize(); }
    void Initialize();
    void Tick() override;
    void Dispose() override { m_disposables.Dispose(); }

    BotState State() const { return m_currentState; }
    int Shots() const { return m_shots; }

private:
    void SetState(BotState state);
    void SetStartValues();
    void OnBirdSet();
    void LaunchBird();
    void GoOnWithTheList();
    bool TryUseBooster();
    double NextWait();
    bool IsActive() const;

    Inject<Sling> m_sling;
    Inject<LevelBotDataManager> m_dataManager;
    Inject<LevelBotFactory> m_factory;
    Inject<LevelBotReporter> m_reporter;
    Inject<ILevelBotManager> m_levelBotManager;
    Inject<IBoostersManager> m_boostersManager;
    Inject<BrewerManager> m_brewerManager;
    BotState m_currentState = BotState::Standby;
    std::shared_ptr<ILevelBot> m_levelBot;
    double m_nextLaunchTime = 0;
    bool m_firstBird = false;
    bool m_boosterDone = true;
    int m_shots = 0;
    // Its own, so that the bot draws nothing from the level's.
    RandomSource m_random{104729};
    SubscriptionBag m_disposables;
};
