#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/birds/flight/AimLineSimulationFrame.h"

class BezierCurve;
class Bird;
class Camera;
class CameraController;
class CoreLevel;
class Feature;
class GameManager;
class IInputTypeImplementation;
class LineRenderer;
class Material;
struct Event_GameStateChanged;

// The slingshot on the cart. It holds the bird that is ready and the one behind it, hops them in and out, and is the
// one place where a shot happens. The shooting input moves its bands and draws on its lines.
class Sling : public Behaviour {
    DESCRIBED(Sling, Behaviour)

public:
    Sling();
    ~Sling() override;

    // With `switchBirds` the next bird hops back to the cart.
    void SetBird(Ref<Bird> bird, Ref<Bird> nextBird, bool switchBirds = false);
    void JumpOffBirds();
    // Does nothing outside the player's turn.
    void ReleaseBird(const FlightPath& flightPath, float simulatedDuration);
    void HideRubberBandAndAimHelper();
    // A tutorial holds the shot back until the aim matches its preview line.
    void SetMatchPreviewLine(bool matching, bool allowInvalid);
    // The two fractions of the line's length say where it starts to fade and where it is gone, in either order.
    void SetAimHelperGradientColors(LineRenderer& line, const Ref<Material>& material, float endAlpha,
                                    float startAlpha) const;
    void SetAimHelperGradientColors(const Ref<Material>& material, float endAlpha, float startAlpha) const;
    void PlayBirdVOSound(const std::string& eventId) const;

    Ref<Bird> CurrentBird() const { return m_currentBird; }
    Ref<Bird> NextBird() const { return m_nextBird; }
    // Where the current bird rests between pulls.
    Vector2 BirdResetPos() const { return m_birdResetPos; }
    float BirdRotation() const { return m_birdRotation; }
    void SetBirdRotation(float degrees) { m_birdRotation = degrees; }
    bool BirdHitCollider() const { return m_birdHitCollider; }
    void SetBirdHitCollider(bool hit) { m_birdHitCollider = hit; }
    // The point that a pull is measured from.
    Vector3 SlingStartWorldPos() const;
    bool IsAnimating() const;
    bool IsValidSlingOverride() const { return m_allowInvalidSling || m_isMatchingPreviewAimline; }
    // It pictures the current bird, for an image to show.
    Ref<Camera> CurrentBirdCamera() const;

    Ref<Transform> RubberbandFront() const { return m_rubberbandFront; }
    Ref<Transform> RubberbandBack() const { return m_rubberbandBack; }
    Ref<Transform> SlotFront() const { return m_slotFront; }
    Ref<Transform> SlotBack() const { return m_slotBack; }
    Ref<LineRenderer> AimHelperLineRenderer() const { return m_aimHelperLineRenderer; }
    Ref<LineRenderer> BackwardAimHelperLineRenderer() const { return m_backwardsAimHelperRenderer; }
    Ref<LineRenderer> AimHelperLinePreviewRenderer() const { return m_aimHelperLinePreviewRenderer; }
    // Where the bird's ability goes on from the end of the aim line.
    Ref<LineRenderer> AbilityReachRenderer() const { return m_abilityReachRenderer; }
    float NotValidMoveAlpha() const { return m_notValidMoveAlpha; }
    float RubberbandLenghtOffset() const { return m_rubberbandLenghtOffset; }
    Ref<IInputTypeImplementation> InputImplementation() const { return m_inputImplementation; }

private:
    static constexpr float TIME_TO_IGNORE_GROUND_COLLISIONS = 0.1f;

    enum class Hop { Load, Leave, Return };

    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void PlayReleaseVoice() const;
    Routine CartToSlingRoutine(Ref<Bird> bird, Ref<BezierCurve> spline, Hop hop);

    Ref<Camera> m_currentBirdCamera;
    float m_currentBirdZoomLevel = 1;
    float m_currentBirdAngeredZoomLevel = 2;
    Ref<Transform> m_slingStartPos;
    Ref<Transform> m_rubberbandFront;
    Ref<Transform> m_rubberbandBack;
    Ref<Transform> m_slotFront;
    Ref<Transform> m_slotBack;
    Ref<LineRenderer> m_aimHelperLineRenderer;
    Ref<LineRenderer> m_backwardsAimHelperRenderer;
    Ref<LineRenderer> m_aimHelperLinePreviewRenderer;
    Ref<LineRenderer> m_abilityReachRenderer;
    Ref<Transform> m_radiusHelper;
    Ref<BezierCurve> m_splineIntoSling;
    Ref<BezierCurve> m_splineOutOfSling;
    float m_cartToSlingDuration = 0.5f;
    float m_notValidMoveAlpha = 0.3f;
    float m_rubberbandLenghtOffset = 1;
    Ref<Material> m_defaultAimLine;

    Inject<GameManager> m_gameManager;
    Inject<IInputTypeImplementation> m_inputImplementation;
    Inject<CoreLevel> m_coreLevel;
    Inject<Feature> m_feature;
    Inject<CameraController> m_cameraContoller;

    Ref<Bird> m_currentBird;
    Ref<Bird> m_nextBird;
    Vector2 m_birdResetPos{0};
    float m_birdRotation = 0;
    bool m_birdHitCollider = false;
    bool m_isMatchingPreviewAimline = true;
    bool m_allowInvalidSling = false;
    bool m_isAnimating = false;
    std::string m_birdAudioID;
};
