#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Rect.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Camera;
class CameraArea;
class CameraShake;
class GameDatabase;
class GameManager;
class ICheatManager;
struct Event_OnBeforeLevelLoaded;

// Moves the level's camera, on whose object it sits: it frames the current checkpoint's area, blends to the next one's
// while the cart rolls, and pans over all of them at the start. It also keeps the kill zones at the edges of the view.
class CameraController : public Behaviour {
    DESCRIBED(CameraController, Behaviour)

public:
    Ref<Camera> CurrentCamera() const { return cam; }
    Ref<Camera> IngameUICamera() const { return ingameUIcam; }
    Vector3 SkyPosition() const;

    Ref<CameraArea> CurrentCameraArea() const { return m_currentCameraArea; }
    void SetCurrentCameraArea(Ref<CameraArea> area) { m_currentCameraArea = std::move(area); }
    Ref<CameraArea> NextCameraArea() const { return m_nextCameraArea; }
    void SetNextCameraArea(Ref<CameraArea> area) { m_nextCameraArea = std::move(area); }
    // The blend from the current area to the next.
    float Alpha() const { return alpha; }
    void SetAlpha(float blend) { alpha = std::min(blend, 1.f); }

    // The opening pan, from the last area to the first. Evaluate it every frame until it says that it has arrived.
    void StartCameraMove();
    bool EvaluateCamera(float deltaTime);
    void SetupKillZones();

    // The arrow shows where the aim line leaves the top of the area.
    Rect ArrowZoneRect() const;
    bool ArrowZoneContains(Vector2 point) const;
    bool IsAboveCameraTop(Vector2 point) const;
    void UpdateAimLineArrow(float x);
    void HideAimLineArrow();

private:
    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnBeforeLevelLoaded(const Event_OnBeforeLevelLoaded& loaded);
    void Frame(const CameraArea& area);
    static Vector2 EvaluateCameraPos(const CameraArea& from, const CameraArea& to, float blend);
    float EvaluateCameraSize(const CameraArea& from, const CameraArea& to, float blend) const;
    void SetCameraSizes(float size);

    Ref<Camera> cam;
    Ref<Camera> ingameUIcam;
    // Paints the bars of a letterboxed screen.
    Ref<Camera> m_emptyCamera;
    Ref<Transform> leftKillZone;
    Ref<Transform> rightKillZone;
    Ref<Transform> bottomKillZone;
    Ref<Transform> sky;
    Ref<Transform> m_builderZoneTop;
    Ref<Transform> m_builderZoneRight;
    Ref<Transform> m_skyBlocker;
    // Seconds that the pan would take if it had a leg for every area.
    float duration = 5;
    Curve cameraCurve = Curve::Linear(0, 0, 1, 1);
    Ref<SceneObject> m_aimLineArrow;
    float m_aimLineArrowOffsetY = 0;
    float m_aimLineZone = 0;
    float m_aimLineZoneBuffer = 0;

    std::vector<Ref<CameraArea>> cameraAreas;
    Ref<CameraArea> m_currentCameraArea;
    Ref<CameraArea> m_nextCameraArea;
    float alpha = 0;
    int m_currentCameraMoveIndex = 0;
    float m_currentCameraMoveTime = 0;

    Inject<GameManager> m_gameManager;
    Inject<CameraShake> m_cameraShake;
    Inject<GameDatabase> m_gameDatabase;
    Inject<ICheatManager> m_cheatManager;
};
