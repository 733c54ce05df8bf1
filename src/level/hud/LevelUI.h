#pragma once

#include "core/util/rules/BlockKinds.h"
#include "engine/async/Tween.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <vector>

class BirdAbilityInfoConfig;
class Camera;
class CameraController;
class Canvas;
class CoreGameParameters;
class FXManager;
class GameDatabase;
class GameManager;
class GrumbleMeterUI;
class HapticManager;
class ICheatManager;
class IInputTypeImplementation;
class RectTransform;
class UIBirdCount;
class UICheerController;
class UICheckpoints;
class UILevelGoals;
struct Event_GameStateChanged;

// The root of a level's HUD. It shows and hides the widgets as the state changes, flies the icons of collected goals
// to the goal row, and tells the level when something on it is still moving.
class LevelUI : public Behaviour {
    DESCRIBED(LevelUI, Behaviour)

public:
    Ref<::Canvas> Canvas() const { return canvas; }
    Ref<Camera> UICam() const;
    Ref<Transform> Root() const;
    // It spans the level camera's view, so an anchor under it is a viewport point.
    Ref<Transform> DynamicLevelGoals() const { return m_dynamicLevelGoals; }
    Ref<Transform> VFXRoot() const { return particleRoot; }
    Ref<SceneObject> AngerMeterFillIndicator() const { return angerMeterFillIndicator; }
    Ref<::UICheerController> UICheerController() const { return uiCheerController; }
    Ref<::UIBirdCount> UIBirdCount() const { return uiBirdCount; }
    Vector2 CheckpointScreenPos() const;

    // The anger meter is filling, a goal icon is in flight or an element animation runs.
    bool IsAnimating() const;
    bool IsElementAnimating() const { return m_uiElementsAnimationInProgress > 0; }
    // Call these in pairs.
    void StartUIElementsAnimation() { ++m_uiElementsAnimationInProgress; }
    void CompleteUIElementAnimation() { --m_uiElementsAnimationInProgress; }

    // The goal's widget goes on counting `goalValue` until the icon has landed.
    void UpdateLevelGoalUICollectAnimation(GoalType goalType, Vector3 startPosWorld, float stayOnScreenDuration,
                                           int goalValue);
    void UpdateLevelGoalUICollectAnimation(const SceneObject* iconTemplate, GoalType goalType, Vector3 startPosWorld,
                                           float stayOnScreenDuration, int goalValue);
    // Gives the flying icon; none when the goal has no widget.
    Ref<SceneObject> StartCollectLevelGoal(GoalType goalType, const SceneObject& iconTemplate, Vector3 startPosWorld,
                                           int goalValue, float stayOnScreenDuration);
    void SpawnRescuedHatchlingUI(Vector3 position, GoalType goalType, int hatchlingUIIndex, int goalValue);

    void OnInfoButtonClick();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnGameStateChanged(const Event_GameStateChanged& change);
    void ShowWidgets(bool shown);
    void Track(int key, const Tween& tween);
    void CancelTweens();

    Ref<GrumbleMeterUI> angerMeterUI;
    Ref<SceneObject> angerMeterFillIndicator;
    Ref<SceneObject> checkpointsUI;
    Ref<Transform> m_dynamicLevelGoals;
    Ref<::Canvas> canvas;
    Ref<::UICheerController> uiCheerController;
    Ref<UICheckpoints> m_uiCheckpoints;
    Ref<Transform> particleRoot;
    Ref<::UIBirdCount> uiBirdCount;

    Inject<UILevelGoals> m_levelGoals;
    Inject<GameDatabase> m_gameDatabase;
    Inject<CameraController> m_cameraController;
    Inject<GameManager> m_gameManager;
    Inject<FXManager> m_fxManager;
    Inject<ICheatManager> m_cheatManager;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<BirdAbilityInfoConfig> m_birdAbilityInfoConfig;
    Inject<HapticManager> m_hapticManager;
    Inject<IInputTypeImplementation> m_inputImplementation;

    // A tween for each icon in flight.
    std::map<int, Tween> m_activeTweens;
    int m_counter = 0;
    int m_uiElementsAnimationInProgress = 0;
};
