#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Described.h"
#include "level/birds/flight/AimLineSimulationFrame.h"
#include "level/birds/input/IInputTypeImplementation.h"

class AimLineVisualizer;
class Bird;
class Camera;
class CoreGameParameters;
class GameDatabase;
class GameManager;
class HapticManager;
class Material;
class Sling;
class Transform;
struct CoreLevelConfig;

// Turns a drag that starts anywhere in the middle of the screen into a shot. The finger steers a target behind the
// sling, and the bird, the bands and the aim line follow it. Aiming is done in normalized units, of which the screen is
// one wide, so that a drag feels the same at any resolution.
class InputDragToShootImplementation : public Object, public IInputTypeImplementation {
    DESCRIBED(InputDragToShootImplementation, Object)

public:
    // No drag starts within these fractions of the screen from its edges.
    static constexpr float SAFE_AREA_WIDTH = 0.07f;
    static constexpr float SAFE_AREA_HEIGHT = 0.08f;

    ::InputType InputType() const override { return ::InputType::DragToShoot; }
    void Update() override;

    void OnPointerDown(Vector2 point) override;
    void OnPointerUp(Vector2 point) override;
    void OnEndDrag(Vector2 point) override;
    void OnStartDrag(Vector2 point) override;
    void OnDrag(Vector2 point) override;

    bool ValidMove() const override { return m_validMove; }
    bool IsTouchActive() const override { return m_dragging; }
    Vector2 DragDirection() const override { return m_dragDirection; }
    Vector2 LastHitPosition() const override { return m_lastHitWorldSpacePosition; }

    void Reset() override { OnEndDragging(); }
    void ResetBird() override;

    void LockInput() override { ++m_inputLock; }
    void ReleaseInput() override;
    bool IsLocked() const { return m_inputLock > 0; }

    Signal<bool>& OnTouchActive() override { return m_onTouchActive; }

    // Pixels to a normalized unit.
    float NormalizationFactor() const;
    Vector2 ConvertWorldPointToNormalized(Vector2 point) const;
    Vector2 ConvertNormalizedToWorldPoint(Vector2 point) const;
    float ConvertWorldLengthToNormalizedLength(float length) const;
    float ConvertNormalizedLengthToWorldLength(float length) const;

    // Where the sling puts the bird back.
    Vector2 BirdResetWorldPosition() const;
    // The keys of the curve that eases the finger's speed, read once.
    const std::vector<Keyframe>& CurveKeys();

    // Bends a point that the finger has steered to into the aim shape. Both are normalized.
    Vector2 ClampAimPosition(Vector2 target) const;
    // The flight of the bird in the sling if it were let go at that point of the world. Gives where it ends.
    Vector2 SimulateRelease(Vector2 releasePoint, FlightPath& frames) const;

private:
    static constexpr float MIN_PULL_SPEED = 0;
    static constexpr float MAX_PULL_SPEED = 1;
    static constexpr float PULL_SPEED_DECLINE_FACTOR = 1;

    // One drag event. The clamped target is the one from before the event's movement.
    struct DragPosition {
        Vector2 TargetPositionNormalized;
        Vector2 Velocity;
        double Time;
        Vector2 TargetClampedPosition;
    };

    const CoreLevelConfig& Config() const;
    Ref<Bird> CurrentBird() const;
    Vector2 DirectionBetweenSlingAndTargetPosition() const;
    bool IsDistanceBetweenTargetAndSlingValid() const;
    bool IsPositionValidBeforeCancelPadding() const;
    bool IsValidMove() const;
    bool IsOnValidDragArea(Vector2 point) const;
    bool HasAim() const;

    void OnDragStart(Vector2 point);
    void OnDragging(Vector2 point);
    void MoveTarget(Vector2 fingerMove, float seconds);
    static float SampleVelocityCurve(const Curve& curve, const std::vector<Keyframe>& keys, float speed);
    void ClampTarget();
    void ShowAim();

    void StopDragging();
    void OnEndDragging();
    void CancelShot();
    Vector2 ChooseReleasePoint();

    void SimulateAimLine();
    void UpdateAimHelperVisualization();
    // Takes the sling's aim line colours and the faint alpha of an aim that would not shoot; once.
    void Initialize();
    void SetAimHelperGradientColor(const Ref<Material>& material);
    void SetBirdAndSlingshotView(Vector2 target, Vector2 direction, bool hide);
    void StretchBand(Transform& band, Vector2 target, bool hide) const;
    void ResetBirdPos();

    Inject<GameManager> m_gameManager;
    Inject<Camera> m_camera;
    Inject<GameDatabase> m_gameDatabase;
    Inject<Sling> m_sling;
    Inject<HapticManager> m_hapticManager;
    Inject<AimLineVisualizer> m_aimLineVisualizer;
    Inject<CoreGameParameters> m_coreGameParameters;

    FlightPath m_aimLineSimulationFrames;
    FlightPath m_flightPathSimulationFrames;
    std::deque<DragPosition> m_dragInputPositions;

    Vector2 m_targetPositionNormalized{0};
    // The last clamp's result and the directions that it went from and to.
    Vector2 m_targetPositionNormalizedModified{0};
    Vector2 m_targetPositionNormalizedClamped{0};
    Vector2 m_targetPositionNormalizedClampedWorldSpace{0};
    // Follows the finger exactly, while the target may lag or lead.
    Vector2 m_joystickPositionNormalized{0};
    Vector2 m_lastTouchPositionNormalized{0};
    Vector2 m_startDragPositionNormalized{0};
    Vector2 m_startDragPositionNormalizedClamped{0};
    Vector2 m_lastHitWorldSpacePosition{0};
    Vector2 m_directionNormalized{0};
    Vector2 m_directionNormalizedModified{0};
    Vector2 m_dragDirection{0};

    double m_lastTouchTime = 0;
    double m_startedDraggingTime = 0;
    float m_latestPullSpeed = 0;
    double m_pullSpeedUpdateTime = 0;

    bool m_dragging = false;
    bool m_pointerDown = false;
    bool m_accurateAimingEnabled = false;
    bool m_validMove = false;
    int m_inputLock = 0;

    // An invalid aim line: the times and alphas of its fade, and the colour stops of the sling's line.
    std::array<GradientStop, 4> m_alphaKeys;
    std::vector<GradientStop> m_gradientColorKeys;
    Gradient m_gradient;
    std::optional<std::vector<Keyframe>> m_curveKeys;
    LayerMask m_aimMask{"Ground", "Block", "AdditionalBlock", "Chain", "KillZone"};
    Signal<bool> m_onTouchActive;
    bool m_initialize = false;
};
