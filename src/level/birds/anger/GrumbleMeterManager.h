#pragma once

#include "engine/base/Object.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class AngerMeterVisualsController;
class Feature;
class GameDatabase;
class GameManager;
class ICheatManager;
class Sling;
class IWinStreakManager;
enum class LevelType;
struct Event_AnimationTrigger;
struct Event_BirdHit;
struct Event_DestructionCombo;
struct Event_GameStateChanged;
struct Event_OnLevelObjectDestroyed;

// The anger meter's rules. Destruction fills it, and a tap on the full meter angers the bird in the sling. A win
// streak brings extra charges, which are spent by themselves, one a turn.
class GrumbleMeterManager : public Object, public IStartable {
    DESCRIBED(GrumbleMeterManager, Object)

public:
    // The player's tap; it only counts on a full meter during their turn.
    void ActivateGrumbleMeter();
    // To a fraction of the full charge.
    void SetGrumbleMeter(float percValue);
    // Announces a full meter, once for each bird.
    void SetGrumbleMeterReadyToActivate(bool valueUpdated);
    // Only a picture: the points are counted whether or not one flies.
    void SpawnAngerParticle(Vector3 startPosition, int maxParticles);
    int GetExtraChargesAmount(LevelType levelType) const;

    float TotalGrumbleMeterPoints() const { return m_totalGrumbleMeterPoints; }
    float TotalGrumbleMeterPointsNormalized() const;
    bool IsGrumbleMeterCharged() const { return TotalGrumbleMeterPointsNormalized() >= 1; }
    int ExtraCharges() const { return m_extraCharges; }
    bool GrumbleMeterChargeDisabled() const { return m_grumbleMeterChargeDisabled; }

private:
    void OnContextStart() override;
    void OnBlockDestroyed(const Event_OnLevelObjectDestroyed& destroyed);
    void OnDestructionCombo(const Event_DestructionCombo& combo);
    void OnDestructionMeterClicked();
    void OnBirdReleased(const Event_AnimationTrigger& event);
    void OnBirdDestroyed(const Event_BirdHit& hit);
    void OnGameStateChanged(const Event_GameStateChanged& change);

    bool IsCharging() const;
    void AddPoints(float points);

    Inject<ICheatManager> m_cheatManager;
    Inject<GameManager> m_gameManager;
    Inject<Feature> m_feature;
    Inject<GameDatabase> m_gameDatabase;
    Inject<Sling> m_sling;
    Inject<IWinStreakManager> m_winStreakManager;
    Inject<AngerMeterVisualsController> m_angerMeterVisualsController;

    float m_totalGrumbleMeterPoints = 0;
    bool m_grumbleMeterReadyToActivate = false;
    bool m_grumbleMeterFullyCharged = false;
    // Until the first hit of a level, and after each hit of an angered bird.
    bool m_grumbleMeterChargeDisabled = true;
    int m_extraCharges = 0;
    int m_activePartices = 0;
};
