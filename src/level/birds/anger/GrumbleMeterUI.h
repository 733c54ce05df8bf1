#pragma once

#include "engine/async/Tween.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class AngerMeterVisualsController;
class Bird;
class GameDatabase;
class GameManager;
class GrumbleMeterManager;
class ICheatManager;
class IInputTypeImplementation;
class Image;
class LevelUI;
class SceneObjectFactory;
class Sling;
struct Event_GameStateChanged;
struct Event_OnBeforeLevelLoaded;

// The anger meter on the HUD: its fill, its extra charges and its button. Using it sends a spark to the bird.
class GrumbleMeterUI : public Behaviour {
    DESCRIBED(GrumbleMeterUI, Behaviour)

public:
    // While the fill is moving.
    static bool IsAnimationRunning();

    // With the number of the win streak's orbs that have arrived so far.
    void UpdateExtraCharges(int extraCharge);
    void OnClickButton();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBeforeLevelLoaded(const Event_OnBeforeLevelLoaded& loading);
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void OnDestructionMeterValueUpdated();
    void OnDestructionMeterReadyToApply();

    void AnimateFill(float target);
    void CheckFullCharge(bool dim);
    void ShowFullCharge(bool dim);
    void ShowExtraCharges(int count);
    static Routine ApplyAngerToBird(Ref<Bird> bird, Ref<SceneObject> spark, Ref<LevelUI> ui,
                                    Ref<SceneObjectFactory> factory, Ref<GameDatabase> database);
    Routine AngerMeterDim();

    Ref<Image> fillerImage;
    Ref<SceneObject> angerMeterButton;
    std::vector<Ref<SceneObject>> m_extraCharges;

    Inject<GameManager> m_gameManager;
    Inject<LevelUI> m_ui;
    Inject<GameDatabase> m_gameDatabase;
    Inject<Sling> m_sling;
    Inject<IInputTypeImplementation> m_inputImplementation;
    Inject<ICheatManager> m_cheatManager;
    Inject<AngerMeterVisualsController> m_angerMeterVisualsController;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<GrumbleMeterManager> m_grumbleMeterManager;

    Tween m_fill;
    RoutineHandle m_particlesRoutine;
    RoutineHandle m_dimRoutine;
    Ref<SceneObject> m_activeParticles;
    bool m_wasFull = false;
    // A level that brings charges shows none until their orbs arrive.
    bool m_deferUpdate = false;
    bool m_levelWon = false;
};
