#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/presentation/cheers/UICheerController.h"

class CoreGameParameters;
class Feature;
class GameDatabase;
class GameManager;
class GrumbleMeterManager;
class LevelObject;
class LevelUI;
struct Event_GameStateChanged;
struct Event_OnLevelObjectDestroyed;

// Praises the player: asks the HUD for cheers, and counts combos of broken blocks, which charge the anger meter.
class CheerManager : public Behaviour {
    DESCRIBED(CheerManager, Behaviour)

    void OnStart() override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void OnPlayerTurn();
    void CheerOn();
    void OnFlawlessCheckpoint() { Play(Cheer::Flawless); }
    void OnFinishedWithLastShot() { Play(Cheer::NailedIt); }
    void OnXMovesLeft(int moves);
    void OnAlmostThere();
    void SecondChance();
    void Play(Cheer cheer);
    bool CountsForCombo(const Event_OnLevelObjectDestroyed& destroyed) const;
    void OnCombo(const LevelObject& block, int count);

    // The longest pause within a combo, in seconds.
    float m_comboTimer = 1;
    // Blocks to a step of the combo.
    int m_comboCount = 10;
    // By step, so the first is never used.
    std::vector<float> m_pointsPerCombo;

    int m_birdsPerCheckpoint = 0;
    SubscriptionSlot m_bannerGone;
    bool m_saidAlmostThere = false;

    Inject<GameManager> m_gameManager;
    Inject<LevelUI> m_ui;
    Inject<GameDatabase> m_gameDatabase;
    Inject<Feature> m_feature;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<ICheatManager> m_cheatManager;
    Inject<GrumbleMeterManager> m_grumbleMeterManager;
};
