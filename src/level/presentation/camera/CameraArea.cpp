/*
 * Turns the level's stored zoom and position into a rectangle, and works out from it where a
 * camera stands and how much it shows. The rectangle is computed when the level data has loaded,
 * so the corner and centre positions are meaningful only after that. The mode decides whether the
 * camera centres on the area and widens for narrow screens.
 */
#include "level/presentation/camera/CameraArea.h"

#include "config/cheats/ICheatManager.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

DESCRIBE(CameraArea) {
    FIELDS(mode, targetZoomLevel, cameraViewPosition, targetAspectRatio);
    OPTIONAL_FIELDS(debugVisualizationMode, cam);
    STATE(cameraRect);
    INJECTS(m_cheatManager);
}

void CameraArea::ApplyData(const CameraAreaData& data) {
    targetZoomLevel = data.targetZoomLevel;
    cameraViewPosition = data.cameraViewPosition;
}

void CameraArea::FillData(CameraAreaData& data) {
    data.targetZoomLevel = targetZoomLevel;
    data.cameraViewPosition = cameraViewPosition;
}

void CameraArea::OnLevelDataLoaded(CoreLevel&) {
    // The zoom level is half the height: 13 gives a height of 26 and, at an aspect of 1.77, a
    // width of 46.02.
    const float height = 2 * targetZoomLevel;
    cameraRect = {cameraViewPosition.x, cameraViewPosition.y, height * targetAspectRatio, height};
}

Vector3 CameraArea::WorldPointAt(Vector2 fraction) const {
    return GetTransform()->TransformPoint({cameraRect.PointAt(fraction), 0});
}

Vector2 CameraArea::GetCameraPos() const {
    return mode == Mode::MatchCenter ? Vector2(CenterWorldPos()) : Vector2(0);
}

float CameraArea::GetCameraOrthographicSize(float screenAspect) const {
    if (m_cheatManager && m_cheatManager->DisableLetterBoxCamera()) {
        return static_cast<float>(m_cheatManager->TargetCameraSize());
    }
    // Keeps the full width in view. A zoom of 13 at 1.77 on a 1.33 screen gives 13 * 1.77 / 1.33,
    // about 17.3.
    const bool isTooNarrow = mode == Mode::MatchCenter && screenAspect < targetAspectRatio;
    return isTooNarrow ? targetZoomLevel * targetAspectRatio / screenAspect : targetZoomLevel;
}

CameraArea::CameraParams CameraArea::GetCameraParams(float screenAspect) const {
    return {Vector3(GetCameraPos(), 0), GetCameraOrthographicSize(screenAspect)};
}

void CameraArea::UpdateCameraPosition() {
    const Ref<Camera> camera = cam ? cam : Camera::Main();
    if (!camera) return;
    const CameraParams params = GetCameraParams(camera->Aspect());
    camera->GetTransform()->SetPosition2D(Vector2(params.position));
    camera->SetSize(params.orthographicSize);
}
