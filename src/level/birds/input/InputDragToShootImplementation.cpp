/*
 * Turns touches into slingshot pulls and shots. OnPointerDown accepts a touch and sets up the
 * pull, OnStartDrag makes the drag live, OnDrag moves a target by the finger's motion, bends it
 * through AimShape and simulates the aim line, and OnEndDrag cancels or simulates the flight again
 * and hands its frames to the sling. Screen pixels come in, the target is kept in normalized
 * units, and the bird, sling and simulation use world units. Aiming and drawing read the clamped
 * world-space target, so ClampTarget has to run before them.
 */
#include "level/birds/input/InputDragToShootImplementation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/util/geometry/MathUtils.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/MiscUtils.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/device/IDevice.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "level/birds/Bird.h"
#include "level/birds/flight/TrajectoryCalculator.h"
#include "level/birds/input/AimShape.h"
#include "level/birds/sling/AimLineVisualizer.h"
#include "level/birds/sling/Sling.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "services/settings/HapticManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(InputDragToShootImplementation) {
    STATE(m_dragging, m_validMove, m_inputLock, m_lastHitWorldSpacePosition);
    INJECTS(m_gameManager, m_camera, m_gameDatabase, m_sling, m_hapticManager, m_aimLineVisualizer,
            m_coreGameParameters);
}

namespace {

// In normalized units.
constexpr float CloseAimDistance = 0.1f;
// A finger this far from where it went down already gives the full value of the pull length sound
// parameter.
constexpr float LoudestPull = 0.15f;
// Nearer to the sling's start than this, a target is left unbent and the last known direction is
// kept.
constexpr float LeastClampedPull = 0.001f;
// In world units: a shorter pull has no direction.
constexpr float LeastAim = 0.01f;

constexpr std::size_t MaxDragSamples = 100;
constexpr double DragSampleLifetime = 1;

} // namespace

const CoreLevelConfig& InputDragToShootImplementation::Config() const {
    return m_gameDatabase->Config();
}

Ref<Bird> InputDragToShootImplementation::CurrentBird() const {
    return m_sling->CurrentBird();
}

float InputDragToShootImplementation::NormalizationFactor() const {
    return MiscUtils::GetInputNormalizationFactor(*m_camera);
}

Vector2 InputDragToShootImplementation::ConvertWorldPointToNormalized(Vector2 point) const {
    return m_camera->WorldToScreen(point) / NormalizationFactor();
}

Vector2 InputDragToShootImplementation::ConvertNormalizedToWorldPoint(Vector2 point) const {
    // A NaN in either coordinate gives the world's zero point and does not reach the camera.
    if (std::isnan(point.x) || std::isnan(point.y)) return Vector2(0);
    return m_camera->ScreenToWorld(point * NormalizationFactor());
}

// A length is converted as the difference between two converted points, which cancels the camera's
// own offset. It is measured along x.
float InputDragToShootImplementation::ConvertWorldLengthToNormalizedLength(float length) const {
    return ConvertWorldPointToNormalized({length, 0}).x - ConvertWorldPointToNormalized({0, 0}).x;
}

float InputDragToShootImplementation::ConvertNormalizedLengthToWorldLength(float length) const {
    return ConvertNormalizedToWorldPoint({length, 0}).x - ConvertNormalizedToWorldPoint({0, 0}).x;
}

// Points from the target to the sling's start, which is the way the bird will fly and the opposite
// of the pull.
Vector2 InputDragToShootImplementation::DirectionBetweenSlingAndTargetPosition() const {
    return Vector2(m_sling->SlingStartWorldPos()) - m_targetPositionNormalizedClampedWorldSpace;
}

bool InputDragToShootImplementation::IsDistanceBetweenTargetAndSlingValid() const {
    return Math::Length(DirectionBetweenSlingAndTargetPosition()) >= Config().AimMinDistance;
}

// Only x counts: the finger may stray right of its start by the padding, and further right the
// shot is off. With a start at 0.4 and a padding of 0.05, the limit is 0.45.
bool InputDragToShootImplementation::IsPositionValidBeforeCancelPadding() const {
    return m_lastTouchPositionNormalized.x <= m_startDragPositionNormalizedClamped.x + Config().AimCancelPadding;
}

bool InputDragToShootImplementation::IsValidMove() const {
    return IsDistanceBetweenTargetAndSlingValid() && IsPositionValidBeforeCancelPadding();
}

bool InputDragToShootImplementation::IsOnValidDragArea(Vector2 point) const {
    const Vector2 spot = m_camera->ScreenToViewport(point);
    return spot.x >= SAFE_AREA_WIDTH && spot.x <= 1 - SAFE_AREA_WIDTH && spot.y >= SAFE_AREA_HEIGHT &&
           spot.y <= 1 - SAFE_AREA_HEIGHT;
}

bool InputDragToShootImplementation::HasAim() const {
    return CurrentBird() && Math::Length(DirectionBetweenSlingAndTargetPosition()) >= LeastAim;
}

void InputDragToShootImplementation::Update() {
    // The time runs from the last drag move, not from the last frame, and each result is the start
    // of the next blend. The fall therefore gathers pace while the finger rests.
    const float elapsed = static_cast<float>(Time::RealNow() - m_pullSpeedUpdateTime);
    const float speed = Math::Lerp(m_latestPullSpeed, MIN_PULL_SPEED, elapsed * PULL_SPEED_DECLINE_FACTOR);
    if (Math::Approximately(speed, m_latestPullSpeed)) return;
    m_latestPullSpeed = speed;
    AudioWrapper::Instance().SetParameter("sling_pull_speed", speed);
}

void InputDragToShootImplementation::ReleaseInput() {
    if (--m_inputLock < 0) Debug::LogError("Input release lock is out of sync, too many release vs lock calls");
}

void InputDragToShootImplementation::OnPointerDown(Vector2 point) {
    if (m_sling->IsAnimating() || IsLocked() || !IsOnValidDragArea(point)) return;
    // A touch refused above leaves this flag unset, and the other pointer and drag handlers then
    // ignore the rest of that gesture.
    m_pointerDown = true;
    OnDragStart(point);
}

void InputDragToShootImplementation::OnStartDrag(Vector2) {
    if (!m_pointerDown || m_sling->IsAnimating()) return;
    // Starting as invalid keeps the cancel haptic quiet until this drag has been a valid shot at
    // least once.
    m_validMove = false;
    m_dragging = true;
    m_onTouchActive(true);
}

void InputDragToShootImplementation::OnDrag(Vector2 point) {
    if (m_pointerDown && m_dragging) OnDragging(point);
}

void InputDragToShootImplementation::OnPointerUp(Vector2) {
    if (!m_pointerDown) return;
    ResetBirdPos();
    m_sling->HideRubberBandAndAimHelper();
    // A live drag keeps the flag, so that an OnEndDrag that comes after the pointer's release can
    // still shoot. A plain tap clears it here.
    m_pointerDown = m_dragging;
}

void InputDragToShootImplementation::OnEndDrag(Vector2) {
    if (!m_pointerDown) return;
    OnEndDragging();
    m_pointerDown = false;
}

void InputDragToShootImplementation::ResetBird() {
    if (!CurrentBird() || CurrentBird()->IsFlying()) return;
    StopDragging();
    ResetBirdPos();
}

void InputDragToShootImplementation::OnDragStart(Vector2 point) {
    const Rect screen{0, 0, static_cast<float>(m_camera->PixelWidth()), static_cast<float>(m_camera->PixelHeight())};
    // Expanding by a negative amount shrinks the rectangle. The padding is a share of the height
    // on both axes: 0.05 of a screen 1000 pixels high takes 50 pixels off each side.
    const Rect padded = screen.Expanded(Vector2(-Config().AimScreenSafetyPadding * screen.height));
    m_startDragPositionNormalized = point / NormalizationFactor();
    m_startDragPositionNormalizedClamped = padded.ClosestPoint(point) / NormalizationFactor();
    m_lastTouchPositionNormalized = m_startDragPositionNormalizedClamped;

    const Vector2 origin = ConvertWorldPointToNormalized(m_sling->SlingStartWorldPos());
    // The target starts at a fixed offset left of the sling, wherever the finger is. Only the
    // finger's movement counts from here on, so a pull can be made anywhere in the valid area.
    m_targetPositionNormalized = origin + VectorLeft * Config().AimDragStartOffset;
    m_joystickPositionNormalized = m_targetPositionNormalized;
    ClampTarget();
    m_lastTouchTime = m_startedDraggingTime = Time::Now();
    m_accurateAimingEnabled = false;

    const bool closeAim = Math::Distance(m_startDragPositionNormalizedClamped, origin) < CloseAimDistance;
    EventManager::SendDelayed(Event_DragStarted(m_startDragPositionNormalizedClamped, closeAim));
    AudioWrapper::Instance().PostEvent("game_sling_pull_loop");
    m_gameManager->StartSlingshotPull(CurrentBird());
}

void InputDragToShootImplementation::OnDragging(Vector2 point) {
    const Vector2 finger = point / NormalizationFactor();
    const Vector2 move = finger - m_lastTouchPositionNormalized;
    const float seconds = static_cast<float>(Time::Now() - m_lastTouchTime);
    // Returning before the last touch is updated loses nothing: movement that arrives with no time
    // elapsed is counted in the next call. It also keeps the speeds below from dividing by zero.
    if (!CurrentBird() || move == Vector2(0) || seconds <= 0) return;

    MoveTarget(move, seconds);
    m_lastTouchPositionNormalized = finger;
    m_lastTouchTime = Time::Now();
    // The clamped target stored here dates from before this move, because ClampTarget runs further
    // down. A sample thus pairs the finger's speed with the place that the move set out from.
    m_dragInputPositions.push_back(
        {m_targetPositionNormalized, move / seconds, Time::Now(), m_targetPositionNormalizedClamped});
    if (m_dragInputPositions.size() > MaxDragSamples) m_dragInputPositions.pop_front();
    // Once set, this holds for the rest of the drag, even if the finger comes back. MoveTarget has
    // already run, so the easing begins with the next move.
    m_accurateAimingEnabled |=
        Math::Distance(m_startDragPositionNormalizedClamped, finger) > Config().AimAccurateAimingThreshold;

    // ShowAim reads the world-space target that ClampTarget writes, so this order matters.
    ClampTarget();
    ShowAim();

    m_latestPullSpeed = std::min(Math::Length(move) / seconds, MAX_PULL_SPEED);
    m_pullSpeedUpdateTime = Time::RealNow();
    // Full at 0.15 normalized units: a finger 0.06 from its start gives 0.4.
    AudioWrapper::Instance().SetParameter(
        "sling_pull_length", Math::Clamp01(Math::Distance(finger, m_startDragPositionNormalized) / LoudestPull));
}

void InputDragToShootImplementation::MoveTarget(Vector2 fingerMove, float seconds) {
    // The curve maps finger speed to target speed, so the distance is divided by the time and
    // multiplied back afterwards. A move of -0.02 in 0.02 seconds has speed 1, and if the curve
    // gives 0.5 there, the target moves by -0.01. Both axes share the X curve.
    const auto eased = [&](float distance) {
        return Math::Sign(distance) * seconds *
               SampleVelocityCurve(m_gameDatabase->Assets().AimVelocityCurveX, CurveKeys(),
                                   std::abs(distance) / seconds);
    };
    m_targetPositionNormalized +=
        m_accurateAimingEnabled ? Vector2(eased(fingerMove.x), eased(fingerMove.y)) : fingerMove;
    m_joystickPositionNormalized += fingerMove;
    // The joystick point follows the finger without easing, and the target may trail it by at most
    // this size. With a size of 0.1, a gap of 0.15 is cut to 0.1. Zero or less turns the limit
    // off.
    if (const float size = Config().AimVirtualJoystickSize; size > 0) {
        m_targetPositionNormalized = m_joystickPositionNormalized +
                                     Math::ClampLength(m_targetPositionNormalized - m_joystickPositionNormalized, size);
    }
}

float InputDragToShootImplementation::SampleVelocityCurve(const Curve& curve, const std::vector<Keyframe>& keys,
                                                          float speed) {
    // From the last key onward the speed passes through unchanged, so fast moves follow the finger
    // one to one. A curve without keys does the same at every speed.
    return !keys.empty() && speed < keys.back().time ? curve.Evaluate(speed) : speed;
}

const std::vector<Keyframe>& InputDragToShootImplementation::CurveKeys() {
    // The keys are fetched on first use and kept, since every eased move asks for them twice.
    if (!m_curveKeys) {
        m_curveKeys = m_gameDatabase->Assets().AimVelocityCurveX.Keys();
    }
    return *m_curveKeys;
}

Vector2 InputDragToShootImplementation::BirdResetWorldPosition() const {
    return m_sling->BirdResetPos();
}

Vector2 InputDragToShootImplementation::ClampAimPosition(Vector2 target) const {
    const Vector2 origin = ConvertWorldPointToNormalized(m_sling->SlingStartWorldPos());
    if (Math::Distance(origin, target) < LeastClampedPull) return target;
    const float maxLength = ConvertWorldLengthToNormalizedLength(Config().AimMaxDistance);
    // AimShape works on the vector from the target to the start, so the target is subtracted going
    // in and the result is subtracted from the start coming out.
    return origin - AimShape::Clamp(origin - target, maxLength, Config(), m_gameDatabase->Assets().AimLengthCurve);
}

void InputDragToShootImplementation::ClampTarget() {
    const Vector2 origin = ConvertWorldPointToNormalized(m_sling->SlingStartWorldPos());
    m_targetPositionNormalizedClamped = ClampAimPosition(m_targetPositionNormalized);
    // A target almost on the start has no usable direction, so these fields keep their earlier
    // values. The world-space target below is refreshed either way.
    if (Math::Distance(origin, m_targetPositionNormalized) >= LeastClampedPull) {
        // A target right of the start counts as straight below or above it.
        const Vector2 direction = origin - m_targetPositionNormalized;
        m_directionNormalized = {std::max(direction.x, 0.f), direction.y};
        m_directionNormalizedModified = origin - m_targetPositionNormalizedClamped;
        m_targetPositionNormalizedModified = m_targetPositionNormalizedClamped;
    }
    m_targetPositionNormalizedClampedWorldSpace = ConvertNormalizedToWorldPoint(m_targetPositionNormalizedClamped);
}

void InputDragToShootImplementation::ShowAim() {
    // Here m_validMove still holds the previous move's answer. The first move past the cancel
    // padding can therefore still draw the bird, and after that it stays put until the finger
    // returns.
    if (m_validMove || IsPositionValidBeforeCancelPadding()) {
        SetBirdAndSlingshotView(m_targetPositionNormalizedClampedWorldSpace, DirectionBetweenSlingAndTargetPosition(),
                                false);
    }
    if (IsPositionValidBeforeCancelPadding()) {
        SimulateAimLine();
        UpdateAimHelperVisualization();
    }

    // Swapping the new answer in while keeping the old one limits the haptic to the change from
    // valid to invalid. The faded colour is set again on each invalid move.
    const bool wasValid = std::exchange(m_validMove, IsValidMove());
    if (m_validMove) return;
    if (wasValid) m_hapticManager->Haptic(HapticPattern::MediumImpact, "AimCancel");
    SetAimHelperGradientColor(CurrentBird()->AimLineMaterial());
}

void InputDragToShootImplementation::StopDragging() {
    // Cleared first, so that the update below refreshes the line without calling StopSimulation on
    // the bird.
    m_dragging = false;
    m_onTouchActive(false);
    UpdateAimHelperVisualization();
    m_sling->HideRubberBandAndAimHelper();
}

void InputDragToShootImplementation::OnEndDragging() {
    StopDragging();
    AudioWrapper::Instance().SetParameter("sling_pull_length", 0);
    if (!IsValidMove() || !m_sling->IsValidSlingOverride() ||
        m_gameManager->GameState() == GameState::RollToNextCheckpoint) {
        return CancelShot();
    }

    const Vector2 releasePoint = ChooseReleasePoint();
    if (!CurrentBird()) return;
    // The release point may come from an older sample than the target just checked, so it can lie
    // too close to the start to give a direction.
    if (Math::Distance(releasePoint, Vector2(m_sling->SlingStartWorldPos())) < LeastAim) return CancelShot();

    CurrentBird()->GetTransform()->SetPosition({releasePoint, 0});
    AudioWrapper::Instance().PostEvent("game_sling_pull_loop_stop");
    AudioWrapper::Instance().PostEvent("game_sling_release");
    m_lastHitWorldSpacePosition = SimulateRelease(releasePoint, m_flightPathSimulationFrames);
    // The duration is taken from the last simulated aim line, not from the release path above, and
    // is zero when that line has no frames.
    const float duration = m_aimLineSimulationFrames.empty() ? 0 : m_aimLineSimulationFrames.back().SimulationTime;
    m_sling->ReleaseBird(m_flightPathSimulationFrames, duration);
}

void InputDragToShootImplementation::CancelShot() {
    ResetBirdPos();
    AudioWrapper::Instance().PostEvent("game_sling_pull_loop_stop");
    AudioWrapper::Instance().PostEvent("game_sling_cancel");
}

// A finger jerks as it lifts, so the shot goes from where it last moved slowly.
Vector2 InputDragToShootImplementation::ChooseReleasePoint() {
    const double now = Time::Now();
    std::erase_if(m_dragInputPositions,
                  [now](const DragPosition& sample) { return now - sample.Time >= DragSampleLifetime; });

    // Three choices in order: the latest slow sample, else the latest sample that passes the age
    // limits, else the current target. With a speed limit of 1 and samples at 0.2, 0.3 and 4, the
    // second one wins.
    std::optional<Vector2> lastSteady;
    Vector2 last = m_targetPositionNormalizedClamped;
    for (const DragPosition& sample : m_dragInputPositions) {
        if (now - sample.Time >= Config().AimAntiSlipMaxAge ||
            sample.Time - m_startedDraggingTime <= Config().AimAntiSlipMinTimeFromStart)
            continue;
        last = sample.TargetClampedPosition;
        if (Math::Length(sample.Velocity) < Config().AimAntiSlipMaxVelocity) lastSteady = last;
    }
    return ConvertNormalizedToWorldPoint(lastSteady.value_or(last));
}

Vector2 InputDragToShootImplementation::SimulateRelease(Vector2 releasePoint, FlightPath& frames) const {
    const Bird& bird = *CurrentBird();
    const Vector2 force =
        m_gameDatabase->GetBirdReleaseForce({Vector2(m_sling->SlingStartWorldPos()) - releasePoint, 0});
    Vector2 lastHit{0};
    // CalculateTrajectory appends, so an earlier flight would otherwise stay in front of the new
    // one.
    frames.clear();
    TrajectoryCalculator::CalculateTrajectory(releasePoint, force, *bird.rb, bird.BirdHitTestRadius(), m_aimMask,
                                              frames, lastHit, m_coreGameParameters->Data().BackwallAimline);
    return lastHit;
}

void InputDragToShootImplementation::SimulateAimLine() {
    // Without an aim, the direction, the hit position and the frames all keep the values of the
    // last simulation.
    if (!HasAim()) return;
    m_dragDirection = Math::Normalized(DirectionBetweenSlingAndTargetPosition());
    m_lastHitWorldSpacePosition =
        SimulateRelease(m_targetPositionNormalizedClampedWorldSpace, m_aimLineSimulationFrames);
}

void InputDragToShootImplementation::UpdateAimHelperVisualization() {
    if (!HasAim()) return;
    m_aimLineVisualizer->Update(*m_sling, *CurrentBird(), m_aimLineSimulationFrames);
    if (m_dragging) CurrentBird()->StopSimulation(m_targetPositionNormalizedClampedWorldSpace);
}

void InputDragToShootImplementation::Initialize() {
    // The set-up runs once, on the first colour change. Later calls reuse the stops and alpha keys
    // prepared here.
    if (std::exchange(m_initialize, true)) {
        return;
    }
    const float alpha = m_sling->NotValidMoveAlpha();
    m_alphaKeys = {{{0, Color::White.WithAlpha(alpha)},
                    {0.5f, Color::White.WithAlpha(alpha)},
                    {1, Color::White.WithAlpha(0)},
                    {1, Color::White.WithAlpha(0)}}};
    m_gradient = m_sling->AimHelperLineRenderer()->GetGradient();
    m_gradientColorKeys = m_gradient.Stops();
    // A gradient without stops gets a white one at each end, so that there is something for the
    // material's colour to be written into.
    if (m_gradientColorKeys.empty()) {
        m_gradientColorKeys = {{0, Color::White}, {1, Color::White}};
    }
}

// Each colour stop takes the material's colour and keeps its time; the alpha fades as the alpha keys say.
void InputDragToShootImplementation::SetAimHelperGradientColor(const Ref<Material>& material) {
    Initialize();
    for (GradientStop& key : m_gradientColorKeys) {
        key.color = material->GetColor();
    }
    // Colours and alphas have stops at different times, so each is evaluated over the union of
    // both. Colour times 0 and 1 with alpha times 0, 0.5, 1 and 1 give stops at 0, 0.5 and 1.
    const Gradient colours(m_gradientColorKeys);
    const Gradient alphas(std::vector<GradientStop>(m_alphaKeys.begin(), m_alphaKeys.end()));
    std::vector<float> times;
    for (const GradientStop& key : m_gradientColorKeys)
        times.push_back(key.time);
    for (const GradientStop& key : m_alphaKeys)
        times.push_back(key.time);
    // Sorting comes first because std::unique only drops neighbouring duplicates.
    std::ranges::sort(times);
    times.erase(std::unique(times.begin(), times.end()), times.end());
    std::vector<GradientStop> stops;
    for (const float time : times) {
        stops.push_back({time, colours.Evaluate(time).WithAlpha(alphas.Evaluate(time).a)});
    }
    m_gradient = Gradient(std::move(stops));
    m_sling->AimHelperLineRenderer()->SetGradient(m_gradient);
    m_sling->AimHelperLineRenderer()->SetMaterial(material);
    m_sling->BackwardAimHelperLineRenderer()->SetMaterial(material);
    // A pull that shoots nothing has no ability to show.
    m_sling->AbilityReachRenderer()->SetEnabled(false);
}

void InputDragToShootImplementation::SetBirdAndSlingshotView(Vector2 target, Vector2 direction, bool hide) {
    if (!CurrentBird()) return;
    // Set before the parts are placed, since `place` reads the rotation back from the sling.
    // `hide` affects the bands and slots, while the bird is moved in either case.
    m_sling->SetBirdRotation(Math::AngleOf(direction));
    StretchBand(*m_sling->RubberbandBack(), target, hide);
    StretchBand(*m_sling->RubberbandFront(), target, hide);

    const auto place = [&](Transform& part) {
        part.SetPosition({target, 0});
        part.SetRotation(m_sling->BirdRotation());
    };
    for (const Ref<Transform>& slot : {m_sling->SlotFront(), m_sling->SlotBack()}) {
        place(*slot);
        slot->GetSceneObject()->SetActive(!hide);
    }
    place(*CurrentBird()->GetTransform());
}

// A band is drawn one unit long, pointing left.
void InputDragToShootImplementation::StretchBand(Transform& band, Vector2 target, bool hide) const {
    // The span gives both turn and length. From a band at (1, 0) to a target at (-2, 0) it is (-3,
    // 0): no turn, and an x scale of 3 plus the offset.
    const Vector2 span = target - band.Position2D();
    band.SetRotation(Math::SignedAngle(VectorLeft, span));
    band.SetLocalScale(
        VectorExtensions::WithX(band.LocalScale(), Math::Length(span) + m_sling->RubberbandLenghtOffset()));
    band.GetSceneObject()->SetActive(!hide);
}

void InputDragToShootImplementation::ResetBirdPos() {
    // With the sling empty a bird may be in the air, and that one must still land.
    if (CurrentBird()) Physics::IgnoreLayerCollision("Bird", "Ground");
    // With an empty sling this call does nothing, but the event and the game manager's cancel
    // still go out. OnPointerUp comes here for taps and drags alike, so both can also happen when
    // a shot may still follow.
    SetBirdAndSlingshotView(m_sling->BirdResetPos(), VectorRight, true);
    EventManager::SendDelayed(SimpleEvent::DragCancelled);
    m_gameManager->CancelSlingshotPull();
}
