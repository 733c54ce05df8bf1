/*
 * Runs the level's overlay: it shows or hides the checkpoint and anger widgets as the game state
 * changes, flies collected goal icons to their widgets, and opens the bird hint. Both ways of
 * collecting a goal end in StartCollectLevelGoal, which takes an icon from the pool, tells
 * m_levelGoals that an animation has begun, and moves the icon with three tweens. The last tween
 * returns the icon and tells m_levelGoals that it has landed. The running tweens are kept in
 * m_activeTweens, so that rolling to the next checkpoint can finish them early.
 */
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

#include <map>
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
    // Inactive children are included so that popups which start hidden are registered too.
    for (const Ref<Lumo::IPopup>& popup : GetComponentsInChildren<Lumo::IPopup>(Inactive::Include)) {
        popup->Register();
    }
}

void LevelUI::OnStart() {
    canvas->SetCamera(UICam());
    canvas->SetSortingLayer("UI");
    // Without the cheat the widgets are left as they are until the first state change decides.
    if (m_cheatManager->HideUI()) ShowWidgets(false);
}

void LevelUI::OnDestroy() {
    PopupManager::Dispose();
}

void LevelUI::OnGameStateChanged(const Event_GameStateChanged& change) {
    using enum GameState;
    const GameState state = change.newState;
    // This state is not in the list below, so the widgets are also hidden once the flights have
    // been ended.
    if (state == RollToNextCheckpoint) CancelTweens();
    // None leaves the widgets as they were, instead of hiding them like the other unlisted states.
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
    // Without a template there is no flight, and m_levelGoals is not told of one either.
    if (iconTemplate) StartCollectLevelGoal(goalType, *iconTemplate, startPosWorld, goalValue, stayOnScreenDuration);
}

Ref<SceneObject> LevelUI::StartCollectLevelGoal(GoalType goalType, const SceneObject& iconTemplate,
                                                Vector3 startPosWorld, int goalValue, float stayOnScreenDuration) {
    const std::optional<Vector2> widget = m_levelGoals->GetGoalWorldPos(goalType);
    // Leaving here, before StartAnimateUILevelGoal, keeps its count of starts and ends in step.
    // Callers must expect an empty result.
    if (m_cheatManager->HideVfxUIGoal() || !widget) return {};
    if (!m_gameParameters->Data().HapticFeedbackDisabled)
        m_hapticManager->Haptic(HapticPattern::MediumImpact, "GoalCollected");

    const Ref<SceneObject> icon = SceneObjectPool::New(&iconTemplate);
    const Ref<RectTransform> rect = RectTransform::Of(icon);
    rect->SetParent(m_dynamicLevelGoals, Keep::Local);
    // A pooled icon can come back shrunk by its last flight, so its scale is reset from the
    // template before startingScale is read.
    rect->SetLocalScale(iconTemplate.GetTransform()->LocalScale());
    rect->SetAnchoredPosition(Vector2(0));

    const Ref<Camera> view = m_cameraController->CurrentCamera();
    const Vector2 startPos = view->WorldToViewport(Vector2(startPosWorld));
    // With both anchors on one point and no offset, the icon sits at that fraction of its parent.
    // Viewport positions serve as those fractions, so m_dynamicLevelGoals has to cover the view
    // for the icon to line up with the world.
    rect->SetAnchors(startPos, startPos);
    const Vector2 endPos = view->WorldToViewport(*widget);
    // From (0.2, 0.4) to (0.8, 0.9) the halfway point is (0.5, 0.65).
    const Vector2 midPointBetweenStartEnd = (startPos + endPos) * 0.5f;
    // The second leg's completion makes the matching EndAnimateUILevelGoal call with the same type
    // and value; until then the goal has an animation open.
    m_levelGoals->StartAnimateUILevelGoal(goalType, goalValue);

    const Vector3 startingScale = rect->LocalScale();
    const Vector3 biggerScale = Vector3(Vector2(startingScale) * BiggerScale, startingScale.z);
    const Vector3 lowerScale = Vector3(Vector2(startingScale) * LowerScale, startingScale.z);

    // It swells in place while it lingers, flies to halfway and on to its widget, where it lands: the second leg
    // starts as the first ends.
    const int index = m_counter++;
    // The swell has no delay, while the legs wait for the stay. With a stay of 0.5 seconds the
    // swell runs from 0 to 0.7, the first leg from 0.5 to 1.2 and the second from 1.2 to 1.9. With
    // no stay, the swell and the first leg run together.
    const Tween swell = Tween::Value(this, 0, 1, LegSeconds, [=](float k) {
                            rect->SetLocalScale(Math::Lerp(startingScale, biggerScale, k));
                        }).Ease(EaseType::SinusoidalIn);
    Track(index, swell);
    const int t1Id = m_counter++;
    const Tween firstLeg = Tween::Value(this, 0, 1, LegSeconds,
                                        [=](float k) {
                                            const Vector2 point =
                                                Math::LerpUnclamped(startPos, midPointBetweenStartEnd, k);
                                            rect->SetAnchors(point, point);
                                        })
                               .Ease(EaseType::SinusoidalIn)
                               .Delay(stayOnScreenDuration);
    Track(t1Id, firstLeg);
    const int t2Id = m_counter++;
    const Tween secondLeg = Tween::Value(this, 0, 1, LegSeconds,
                                         [=](float k) {
                                             const Vector2 point =
                                                 Math::LerpUnclamped(midPointBetweenStartEnd, endPos, k);
                                             rect->SetAnchors(point, point);
                                             // Shrinking starts from biggerScale, where the swell
                                             // ended, so the size does not jump between the legs.
                                             rect->SetLocalScale(Math::LerpUnclamped(biggerScale, lowerScale, k));
                                         })
                                .Ease(EaseType::SinusoidalOut)
                                .Delay(stayOnScreenDuration + LegSeconds)
                                .OnComplete([=, this] {
                                    // From here the icon may serve another flight. The tweens hold
                                    // on to its rect, so none of them may run longer than this
                                    // leg.
                                    SceneObjectPool::Dispose(icon);
                                    EventManager::Send(Event_UIAudio_Custom("ui_game_goal_collect"));
                                    m_levelGoals->EndAnimateUILevelGoal(goalType, goalValue);
                                });
    Track(t2Id, secondLeg);
    return icon;
}

// Each tween is known by its key until it ends.
void LevelUI::Track(int key, const Tween& tween) {
    // Keys come from m_counter, which all flights share, so icons in the air together do not
    // overwrite each other's entries.
    m_activeTweens[key] = tween;
    tween.OnComplete([this, key] { m_activeTweens.erase(key); });
}

// The icons land at once, so no widget is left waiting.
void LevelUI::CancelTweens() {
    // Ending a tween runs its completion, which erases its entry from m_activeTweens, so the loop
    // walks a copy. The copy is ordered by key: a flight's swell and first leg are ended before
    // its second leg, which lands the icon.
    for (const auto& [key, tween] : std::map(m_activeTweens)) {
        if (tween.IsRunning()) tween.Cancel(true);
    }
    m_activeTweens.clear();
}

void LevelUI::SpawnRescuedHatchlingUI(Vector3 position, GoalType goalType, int hatchlingUIIndex, int goalValue) {
    const GameDatabaseConfig& assets = m_gameDatabase->Assets();
    const bool animated = m_gameParameters->Data().CoreAnimationConfig.HatchlingIdleAnimationsEnabled;
    // The hearts and their sound come first and do not depend on the icon, so they play even when
    // no flight is started.
    m_fxManager->SpawnOptimizedFX(assets.HatchlingLoveParticle, {position.x, position.y + LoveParticleHeight, 0});
    EventManager::Send(Event_UIAudio_Custom("ui_game_heart_receive"));

    // Animated hatchlings share one template and are told apart by skin below; the still ones have
    // a template each. The index must fit the list in use, since at() throws beyond its end.
    const Ref<SceneObject> original =
        animated ? assets.RescueHatchlingUI : m_gameDatabase->RescueHatchlings().at(hatchlingUIIndex);
    const Ref<SceneObject> icon = StartCollectLevelGoal(goalType, *original, position, goalValue, 0);
    // Still icons already show the right hatchling, so only the animated one needs a skin and a
    // looping animation.
    if (!icon || !animated) return;
    const Ref<RigRenderer> rig = icon->GetComponentInChildren<RigRenderer>();
    rig->Player().SetSkin(HatchlingSkinNames.at(hatchlingUIIndex));
    rig->Play(HatchlingsAnimationSkeletonController::SavedAnimations[Random::Range(0, 2)], true);
}

void LevelUI::OnInfoButtonClick() {
    const Ref<Bird> bird = m_gameManager->CurrentBird();
    // A tap is ignored while a touch is active in the bird's input, or when no bird is current.
    if (m_inputImplementation->IsTouchActive() || !bird) return;
    // A bird without an entry opens no popup, and the game is not paused.
    if (const auto* info = m_birdAbilityInfoConfig->GetPopupInfo(*bird))
        ShowInfoPopup(m_gameManager, info->Image, info->DescriptionKey);
}
