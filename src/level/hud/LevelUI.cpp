#include "level/hud/LevelUI.h"

#include "config/cheats/ICheatManager.h"
#include "core/util/rules/CoreEnums.h"
#include "level/birds/Bird.h"
#include "level/birds/anger/GrumbleMeterUI.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/flow/goals/HatchlingLooks.h"
#include "level/hud/BirdAbilityInfoConfig.h"
#include "level/hud/InfoPopup.h"
#include "level/hud/goals/UILevelGoals.h"
#include "level/hud/progress/UICheckpoints.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"
#include "level/objects/animation/CharacterAnimationControllers.h"
#include "level/presentation/camera/CameraController.h"
#include "level/presentation/effects/FXManager.h"
#include "services/settings/HapticManager.h"
#include "ui/inlevel/LevelPopup.h"
#include "ui/inlevel/PopupManager.h"
#include "ui/popups/IPopupHost.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/pools/SceneObjectPool.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/device/IDevice.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <utility>

DESCRIBE(LevelUI) {
    FIELDS(angerMeterUI, angerMeterFillIndicator, checkpointsUI, m_dynamicLevelGoals, canvas, m_uiCheckpoints,
           particleRoot, uiBirdCount, uiCheerController);
    STATE(m_uiElementsAnimationInProgress);
    INJECTS(m_levelGoals, m_gameDatabase, m_cameraController, m_gameManager, m_fxManager, m_cheatManager,
            m_gameParameters, m_birdAbilityInfoConfig, m_hapticManager, m_inputImplementation);
    METHODS(OnInfoButtonClick);
}

namespace {

// An icon's flight has two legs. It swells on the first and shrinks on the second.
constexpr float LegSeconds = 0.7f;
constexpr float BiggerScale = 1.5f;
constexpr float LowerScale = 0.65f;
constexpr float LoveParticleHeight = 2;

} // namespace

Ref<Camera> LevelUI::UICam() const {
    return m_cameraController->IngameUICamera();
}

Ref<Transform> LevelUI::Root() const {
    return canvas->GetTransform();
}

Vector2 LevelUI::CheckpointScreenPos() const {
    return m_cameraController->CurrentCamera()->WorldToScreen(m_uiCheckpoints->GetTransform()->Position2D());
}

bool LevelUI::IsAnimating() const {
    return GrumbleMeterUI::IsAnimationRunning() || m_levelGoals->IsAnimationInProgress() || IsElementAnimating();
}

void LevelUI::OnAwake() {
    EventManager::Connect(this, &LevelUI::OnGameStateChanged);
    for (const Ref<Lumo::IPopup>& popup : GetComponentsInChildren<Lumo::IPopup>(Inactive::Include)) {
        popup->Register();
    }
}

void LevelUI::OnStart() {
    canvas->SetCamera(UICam());
    canvas->SetSortingLayer("UI");
    if (m_cheatManager->HideUI()) ShowWidgets(false);
}

void LevelUI::OnDestroy() {
    PopupManager::Dispose();
}

void LevelUI::OnGameStateChanged(const Event_GameStateChanged& change) {
    using enum GameState;
    const GameState state = change.newState;
    if (state == RollToNextCheckpoint) CancelTweens();
    if (state == None) return;
    ShowWidgets(!m_cheatManager->HideUI() &&
                (state == PlayerTurn || state == BirdAttack || state == GameOver || state == Paused));
}

void LevelUI::ShowWidgets(bool shown) {
    checkpointsUI->SetActive(shown);
    angerMeterUI->GetSceneObject()->SetActive(shown);
}

void LevelUI::UpdateLevelGoalUICollectAnimation(GoalType goalType, Vector3 startPosWorld, float stayOnScreenDuration,
                                                int goalValue) {
    UpdateLevelGoalUICollectAnimation(m_gameDatabase->GetUIGoalTemplate(goalType), goalType, startPosWorld,
                                      stayOnScreenDuration, goalValue);
}

void LevelUI::UpdateLevelGoalUICollectAnimation(const SceneObject* iconTemplate, GoalType goalType,
                                                Vector3 startPosWorld, float stayOnScreenDuration, int goalValue) {
    if (iconTemplate) StartCollectLevelGoal(goalType, *iconTemplate, startPosWorld, goalValue, stayOnScreenDuration);
}

Ref<SceneObject> LevelUI::StartCollectLevelGoal(GoalType goalType, const SceneObject& iconTemplate,
                                                Vector3 startPosWorld, int goalValue, float stayOnScreenDuration) {
    const std::optional<Vector2> widget = m_levelGoals->GetGoalWorldPos(goalType);
    if (m_cheatManager->HideVfxUIGoal() || !widget) return {};
    if (!m_gameParameters->Data().HapticFeedbackDisabled)
        m_hapticManager->Haptic(HapticPattern::MediumImpact, "GoalCollected");

    const Ref<SceneObject> icon = SceneObjectPool::New(&iconTemplate);
    const Ref<RectTransform> rect = RectTransform::Of(icon);
    rect->SetParent(m_dynamicLevelGoals, Keep::Local);
    rect->SetLocalScale(iconTemplate.GetTransform()->LocalScale());
    rect->SetAnchoredPosition(Vector2(0));

    m_levelGoals->StartAnimateUILevelGoal(goalType, goalValue);
    const Ref<Camera> view = m_cameraController->CurrentCamera();
    const Tween flight =
        Fly(rect, view->WorldToViewport(Vector2(startPosWorld)), view->WorldToViewport(*widget), stayOnScreenDuration);
    flight.OnComplete([=, this] {
        SceneObjectPool::Dispose(icon);
        EventManager::Send(Event_UIAudio_Custom("ui_game_goal_collect"));
        m_levelGoals->EndAnimateUILevelGoal(goalType, goalValue);
    });
    std::erase_if(m_activeTweens, [](const Tween& tween) { return !tween.IsRunning(); });
    m_activeTweens.push_back(flight);
    return icon;
}

// From one viewport point to another. It swells from the start, whether or not it lingers.
Tween LevelUI::Fly(const Ref<RectTransform>& rect, Vector2 startPos, Vector2 endPos, float stayOnScreenDuration) {
    const auto pose = [=, scale = rect->LocalScale()](float seconds) {
        const auto leg = [seconds](float start) { return Math::Clamp01((seconds - start) / LegSeconds); };
        const float swell = Ease::Sinusoidal::In(leg(0));
        const float first = Ease::Sinusoidal::In(leg(stayOnScreenDuration));
        const float second = Ease::Sinusoidal::Out(leg(stayOnScreenDuration + LegSeconds));
        const Vector2 point = Math::Lerp(startPos, endPos, (first + second) / 2);
        rect->SetAnchors(point, point);
        rect->SetLocalScale(scale * Math::Lerp(Math::Lerp(1, BiggerScale, swell), LowerScale, second));
    };
    pose(0);
    const float duration = stayOnScreenDuration + 2 * LegSeconds;
    return Tween::Value(this, 0, duration, duration, pose);
}

// The icons land at once, so no widget is left waiting.
void LevelUI::CancelTweens() {
    for (const Tween& flight : std::exchange(m_activeTweens, {})) {
        if (flight.IsRunning()) flight.Cancel(true);
    }
}

void LevelUI::SpawnRescuedHatchlingUI(Vector3 position, GoalType goalType, int hatchlingUIIndex, int goalValue) {
    const GameDatabaseConfig& assets = m_gameDatabase->Assets();
    const bool animated = m_gameParameters->Data().CoreAnimationConfig.HatchlingIdleAnimationsEnabled;
    m_fxManager->SpawnOptimizedFX(assets.HatchlingLoveParticle, {position.x, position.y + LoveParticleHeight, 0});
    EventManager::Send(Event_UIAudio_Custom("ui_game_heart_receive"));

    const Ref<SceneObject> original = animated ? assets.RescueHatchlingUI : assets.RescueHatchling.at(hatchlingUIIndex);
    const Ref<SceneObject> icon = StartCollectLevelGoal(goalType, *original, position, goalValue, 0);
    if (!icon || !animated) return;
    const Ref<RigRenderer> rig = icon->GetComponentInChildren<RigRenderer>();
    rig->Player().SetSkin(HatchlingSkinNames.at(hatchlingUIIndex));
    rig->Play(HatchlingsAnimationSkeletonController::SavedAnimations[Random::Range(0, 2)], true);
}

void LevelUI::OnInfoButtonClick() {
    const Ref<Bird> bird = m_gameManager->CurrentBird();
    if (m_inputImplementation->IsTouchActive() || !bird) return;
    if (const auto* info = m_birdAbilityInfoConfig->GetPopupInfo(*bird))
        ShowInfoPopup(m_gameManager, info->Image, info->DescriptionKey);
}
