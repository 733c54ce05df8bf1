/*
 * Runs the slingshot from the moment a bird hops in until it is shot or jumps off. SetBird stores
 * the birds and starts the hop routine, which records the rest position that later pulls return
 * to. OnFrame drives the shooting input, and ReleaseBird carries out the shot and gives up the
 * current bird. m_currentBird ties these steps together: the voices, the portrait camera and the
 * end of a hop all depend on whether it is set, so the order in which it is assigned and cleared
 * matters.
 */
#include "level/birds/sling/Sling.h"

#include <algorithm>
#include <string>

#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/geometry/BezierCurve.h"
#include "engine/base/Math.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/birds/animation/BirdAnimationController.h"
#include "level/birds/animation/BirdAnimatorController.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/model/CoreLevel.h"
#include "level/model/Feature.h"
#include "level/presentation/camera/CameraController.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(Sling) {
    FIELDS(m_currentBirdCamera, m_currentBirdZoomLevel, m_currentBirdAngeredZoomLevel, m_slingStartPos,
           m_rubberbandFront, m_rubberbandBack, m_slotFront, m_slotBack, m_aimHelperLineRenderer,
           m_backwardsAimHelperRenderer, m_aimHelperLinePreviewRenderer, m_abilityReachRenderer, m_radiusHelper,
           m_splineIntoSling, m_splineOutOfSling, m_cartToSlingDuration, m_notValidMoveAlpha, m_rubberbandLenghtOffset,
           m_defaultAimLine);
    STATE(m_isAnimating, m_birdAudioID);
    INJECTS(m_gameManager, m_inputImplementation, m_coreLevel, m_feature, m_cameraContoller);
}

Sling::Sling() = default;
Sling::~Sling() = default;

void Sling::OnStart() {
    HideRubberBandAndAimHelper();
    EventManager::Connect(this, &Sling::OnGameStateChanged);
}

void Sling::OnFrame() {
    m_inputImplementation->Update();
    if (m_aimHelperLinePreviewRenderer->IsEnabled()) {
        m_defaultAimLine->SetColor(Material::MainColor, m_isMatchingPreviewAimline ? Color::Green : Color::Red);
        // Equal fractions make the preview solid for its first half and fade it out over the
        // second.
        SetAimHelperGradientColors(*m_aimHelperLinePreviewRenderer, m_defaultAimLine, 0.5f, 0.5f);
    }
}

// After all that moves the bird, so that its portrait holds still.
void Sling::OnLateFrame() {
    // Without a bird in the sling, the portrait camera keeps its last size and position.
    if (!m_currentBird) return;
    m_currentBirdCamera->SetSize(m_currentBird->IsAngered() ? m_currentBirdAngeredZoomLevel : m_currentBirdZoomLevel);
    m_currentBirdCamera->GetTransform()->SetPosition({m_currentBird->CurrentBirdCameraPosition(), -1});
}

void Sling::OnGameStateChanged(const Event_GameStateChanged& change) {
    const bool endsAiming =
        change.newState == GameState::GameOver || change.newState == GameState::RollToNextCheckpoint;
    // Returning from a pause to one of these states is not a fresh end of aiming, so nothing is
    // reset then.
    if (!endsAiming || change.oldState == GameState::Paused) return;
    m_isAnimating = false;
    m_inputImplementation->Reset();
    HideRubberBandAndAimHelper();
}

Vector3 Sling::SlingStartWorldPos() const {
    return m_slingStartPos->Position();
}

Ref<Camera> Sling::CurrentBirdCamera() const {
    return m_currentBirdCamera;
}

bool Sling::IsAnimating() const {
    return m_isAnimating || m_gameManager->GameState() == GameState::RollToNextCheckpoint;
}

void Sling::SetBird(Ref<Bird> bird, Ref<Bird> nextBird, bool switchBirds) {
    // Set before the events and the hop, since the hop's voice and its rest position both go by
    // m_currentBird. The bird must not be null, while the next bird may be.
    m_currentBird = bird;
    bird->GetRenderer()->SetEnabled(true);
    bird->PrepareBird();
    if (nextBird) {
        m_nextBird = nextBird;
        nextBird->GetRenderer()->SetEnabled(false);
        EventManager::Send(Event_NextBirdChanged(bird->color, nextBird->color));
    }
    EventManager::Send(Event_OnBirdSet(bird, nextBird));
    EventManager::Send(SimpleEvent::BirdSet);

    // A bird without an audio ID leaves the previous one in use.
    if (std::string id = bird->GetBirdAudioID(); !id.empty()) m_birdAudioID = std::move(id);
    StartRoutine(CartToSlingRoutine(bird, m_splineIntoSling, Hop::Load));
    if (switchBirds) StartRoutine(CartToSlingRoutine(m_nextBird, m_splineIntoSling, Hop::Return));
}

void Sling::JumpOffBirds() {
    StartRoutine(CartToSlingRoutine(m_currentBird, m_splineOutOfSling, Hop::Leave));
    // The routine holds its own reference to the bird. Clearing the member lets the end of the hop
    // see that the bird has left and hide it; a bird that has been set again by then stays
    // visible.
    m_currentBird = nullptr;
    m_nextBird = nullptr;
}

Routine Sling::CartToSlingRoutine(Ref<Bird> bird, Ref<BezierCurve> spline, Hop hop) {
    if (!bird) co_return;
    m_isAnimating = true;
    AudioWrapper::Instance().PostEvent("game_cart_hop", GetSceneObject());
    PlayBirdVOSound("hop");

    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // The clamp makes progress reach exactly 1, so the bird is put on the very end of the
        // spline before the loop stops. With a duration of 0.5, an elapsed 0.25 gives 0.5 and an
        // elapsed 0.52 gives 1.
        const float progress = Math::Clamp01(elapsed / m_cartToSlingDuration);
        // A returning bird follows the loading spline backwards.
        const Vector3 point = spline->Curve().GetPoint(hop == Hop::Return ? 1 - progress : progress, false);
        bird->GetTransform()->SetPosition({Vector2(spline->GetTransform()->TransformPoint(point)), 0});
        if (progress == 1) break;
        co_await NextFrame();
        if (!bird) co_return;
    }

    // Only the bird in the sling may set the rest position; one that hops back to the cart ends at
    // the spline's other end.
    if (bird == m_currentBird) m_birdResetPos = bird->GetTransform()->Position2D();
    if (hop == Hop::Load)
        EventManager::Send(Event_AnimationTrigger(bird, BirdAnimationController::SlingshotLoad, "SlingshotLoad"));
    // It has dived into the cart, which is about to drive off with it.
    if (hop == Hop::Leave && bird != m_currentBird) bird->GetRenderer()->SetEnabled(false);
    m_isAnimating = false;
}

void Sling::ReleaseBird(const FlightPath& flightPath, float simulatedDuration) {
    if (m_gameManager->GameState() != GameState::PlayerTurn) return;
    const Ref<Bird> bird = m_currentBird;
    bird->PrepareBirdBeforeRelease();
    bird->Release(flightPath, simulatedDuration);
    PlayReleaseVoice();
    bird->SetCheckpoint(m_gameManager->CurrentCheckpoint());
    if (m_feature->IsEnabled(Feature::MovesConsume)) m_coreLevel->ConsumeMoveCount();

    EventManager::Send(Event_AnimationTrigger(bird, BirdAnimatorController::FlyTrigger, "FlyTrigger"));
    EventManager::Send(Event_AnimationTrigger(bird, BirdAnimationController::SlingshotFire, "SlingshotFire"));
    EventManager::Send(SimpleEvent::BirdReleased);
    EventManager::Send(Event_BirdReleased(bird));
    // Must come after PlayReleaseVoice, which reads the current bird's anger and scene object
    // through this member.
    m_currentBird = nullptr;

    // This switches off collisions between the two whole layers for a moment, so that a bird let
    // go close to the ground is not stopped by it at once.
    Physics::IgnoreLayerCollision("Bird", "Ground");
    After(this, Seconds(TIME_TO_IGNORE_GROUND_COLLISIONS),
          [] { Physics::IgnoreLayerCollision("Bird", "Ground", false); });
}

void Sling::PlayReleaseVoice() const {
    if (m_birdAudioID.empty()) return;
    const bool isAngered = m_currentBird->IsAngered();
    PlayBirdVOSound(isAngered ? "launch_anger_vo" : "launch_vo");
    AudioWrapper::Instance().PostEvent("util_cha_suspend_anger_activate_vo", m_currentBird->GetSceneObject());
    if (isAngered) AudioWrapper::Instance().PostEvent("game_sling_launch_anger", m_currentBird->GetSceneObject());
}

void Sling::PlayBirdVOSound(const std::string& eventId) const {
    if (m_birdAudioID.empty() || !m_currentBird) return;
    // The ID is the prefix of the event name: "red" and "hop" give "red_hop". The sound comes from
    // the current bird even when another one is hopping.
    AudioWrapper::Instance().PostEvent(m_birdAudioID + "_" + eventId, m_currentBird->GetSceneObject());
}

// The preview line is left alone here, as it does not belong to the player's own aim.
void Sling::HideRubberBandAndAimHelper() {
    for (const Ref<Transform>& part : {m_rubberbandFront, m_rubberbandBack, m_slotFront, m_slotBack, m_radiusHelper}) {
        part->GetSceneObject()->SetActive(false);
    }
    m_aimHelperLineRenderer->SetEnabled(false);
    m_backwardsAimHelperRenderer->SetEnabled(false);
    m_abilityReachRenderer->SetEnabled(false);
    m_cameraContoller->HideAimLineArrow();
}

void Sling::SetMatchPreviewLine(bool matching, bool allowInvalid) {
    // Either flag is enough for IsValidSlingOverride, but this one alone decides between green and
    // red in OnFrame.
    m_isMatchingPreviewAimline = matching;
    m_allowInvalidSling = allowInvalid;
}

void Sling::SetAimHelperGradientColors(LineRenderer& line, const Ref<Material>& material, float endAlpha,
                                       float startAlpha) const {
    const Color color = material->GetColor();
    // The smaller fraction is where the fade starts, so 0.7 and 0.6 give a line that is solid up
    // to 0.6 and gone at 0.7. Equal fractions would leave the fade no length, so it then runs to
    // the end of the line. Clamping turns a negative fraction into a fade from the very start.
    const float fadeFrom = Math::Clamp01(std::min(startAlpha, endAlpha));
    const float goneAt = startAlpha == endAlpha ? 1 : Math::Clamp01(std::max(startAlpha, endAlpha));
    // Both stops replace the alpha of the material's colour, so only its hue carries over to the
    // line.
    line.SetGradient({{fadeFrom, color.WithAlpha(1)}, {goneAt, color.WithAlpha(0)}});
    line.SetMaterial(material);
}

void Sling::SetAimHelperGradientColors(const Ref<Material>& material, float endAlpha, float startAlpha) const {
    SetAimHelperGradientColors(*m_aimHelperLineRenderer, material, endAlpha, startAlpha);
}
