/*
 * Places and sizes the level's camera from the areas of its checkpoints. Loading a level collects
 * the areas in checkpoint order and frames the first. During the opening pan the caller drives the
 * camera through StartCameraMove and EvaluateCamera, while OnFrame stands aside. In the other
 * running states OnFrame blends from the current area to the next by `alpha`, both of which are
 * set from outside. The kill zones and the aim line's arrow are placed from the resulting view or
 * the current area.
 */
#include "level/presentation/camera/CameraController.h"

#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"
#include "level/model/database/GameDatabase.h"
#include "level/presentation/camera/CameraArea.h"
#include "level/presentation/camera/CameraLetterBox.h"
#include "level/presentation/camera/CameraShake.h"

DESCRIBE(CameraController) {
    FIELDS(cam, ingameUIcam, m_emptyCamera, duration, cameraCurve);
    OPTIONAL_FIELDS(leftKillZone, rightKillZone, bottomKillZone, sky, m_builderZoneTop, m_builderZoneRight,
                    m_skyBlocker);
    FIELDS(m_aimLineArrow, m_aimLineArrowOffsetY, m_aimLineZone, m_aimLineZoneBuffer);
    STATE(alpha);
    INJECTS(m_gameManager, m_cameraShake, m_gameDatabase, m_cheatManager);
}

void CameraController::OnAwake() {
    m_emptyCamera->SetEnabled(CameraLetterBox::IsLetterBoxUsed());
    EventManager::Connect(this, &CameraController::OnBeforeLevelLoaded);
    // The markers are fixed points of the view, so they are placed anew for each checkpoint.
    EventManager::AsObservable<Event_OnCheckpointStarted>().Subscribe(this, [this] { SetupKillZones(); });
}

void CameraController::OnStart() {
    if (m_cheatManager->HideDecorationsBackground()) cam->SetClearMode(Camera::ClearMode::Color);
}

void CameraController::OnBeforeLevelLoaded(const Event_OnBeforeLevelLoaded& loaded) {
    const Ref<CoreLevel> level = loaded.CoreLevel();
    cameraAreas.clear();
    for (int index = 0; index < std::ssize(level->CheckpointInstances()); ++index) {
        cameraAreas.push_back(level->GetCheckpoint(index)->CameraArea());
    }
    if (!cameraAreas.empty()) Frame(*cameraAreas.front());
    EventManager::Send(SimpleEvent::CameraStartPositionSet);
}

void CameraController::OnFrame() {
    const GameState state = m_gameManager->GameState();
    // In CameraMove the pan sets the camera itself, and a blend here would overwrite it.
    if (state == GameState::None || state == GameState::CameraMove || !m_currentCameraArea) return;

    // With no next area both ends are the same, so `alpha` has no effect.
    const CameraArea& next = m_nextCameraArea ? *m_nextCameraArea : *m_currentCameraArea;
    const float blend = Math::Clamp01(m_gameDatabase->Assets().TransitionCameraCurve.Evaluate(alpha));
    // A shake moves the same object around the position it remembered, so the position is left to
    // it. The size still follows the blend.
    if (!m_cameraShake->IsShaking()) {
        GetTransform()->SetPosition2D(EvaluateCameraPos(*m_currentCameraArea, next, blend));
    }
    SetCameraSizes(EvaluateCameraSize(*m_currentCameraArea, next, blend));
}

void CameraController::Frame(const CameraArea& area) {
    GetTransform()->SetPosition2D(area.GetCameraPos());
    SetCameraSizes(area.GetCameraOrthographicSize(cam->Aspect()));
}

Vector2 CameraController::EvaluateCameraPos(const CameraArea& from, const CameraArea& to, float blend) {
    return Math::Lerp(from.GetCameraPos(), to.GetCameraPos(), blend);
}

float CameraController::EvaluateCameraSize(const CameraArea& from, const CameraArea& to, float blend) const {
    return Math::Lerp(from.GetCameraOrthographicSize(cam->Aspect()), to.GetCameraOrthographicSize(cam->Aspect()),
                      blend);
}

void CameraController::SetCameraSizes(float size) {
    cam->SetSize(size);
    ingameUIcam->SetSize(size);
}

void CameraController::StartCameraMove() {
    // The pan runs backwards through the list, from the last checkpoint to the first. There must
    // be at least one area, or `at` throws.
    m_currentCameraMoveIndex = static_cast<int>(cameraAreas.size()) - 1;
    m_currentCameraMoveTime = 0;
    Frame(*cameraAreas.at(m_currentCameraMoveIndex));
}

// Moves one step along the leg from the area at the index to the one before it, and returns true
// once the index is below 1. With a single area both ends are that area, and the first call
// already returns true.
bool CameraController::EvaluateCamera(float deltaTime) {
    const CameraArea& from = *cameraAreas.at(std::max(m_currentCameraMoveIndex, 0));
    const CameraArea& to = *cameraAreas.at(std::max(m_currentCameraMoveIndex - 1, 0));
    m_currentCameraMoveTime += m_gameDatabase->Config().IntroTransitionSpeed * deltaTime;
    // Each leg gets an equal share of `duration`. With 5 seconds and four areas a leg takes 1.25
    // at a speed of 1, and the three legs take 3.75 together.
    const float progress = m_currentCameraMoveTime / (duration / static_cast<float>(cameraAreas.size()));

    const float blend = Math::Clamp01(cameraCurve.Evaluate(progress));
    GetTransform()->SetPosition2D(EvaluateCameraPos(from, to, blend));
    cam->SetSize(EvaluateCameraSize(from, to, blend));
    // The next leg starts from zero, and any time beyond the end of this one is dropped.
    if (progress >= 1) {
        --m_currentCameraMoveIndex;
        m_currentCameraMoveTime = 0;
    }
    return m_currentCameraMoveIndex < 1;
}

void CameraController::SetupKillZones() {
    // Reads the camera as it stands now, so the view must be framed first. Markers that were not
    // assigned are skipped.
    const auto place = [this](const Ref<Transform>& marker, Vector2 viewportPoint) {
        if (marker) marker->SetPosition({cam->ViewportToWorld(viewportPoint), 0});
    };
    place(leftKillZone, {0, 0.5f});
    place(rightKillZone, {1, 0.5f});
    // The view runs from 0 to 1, so this lies a twentieth of its height below the bottom edge, and
    // 1.05 as far above the top.
    place(bottomKillZone, {0.5f, -0.05f});
    place(sky, {0.5f, 1.05f});
    place(m_builderZoneTop, {0.5f, 0.95f});
    place(m_builderZoneRight, {0.95f, 0.5f});
    place(m_skyBlocker, {0.5f, 1.05f});
}

Vector3 CameraController::SkyPosition() const {
    return sky->Position();
}

// Needs a current area, which ArrowZoneContains checks before it calls this.
Rect CameraController::ArrowZoneRect() const {
    const Vector3 corner = m_currentCameraArea->LeftTopWorldPos();
    // The band ends at the buffer's height above the area's top. With the top at 10, a zone of 3
    // and a buffer of 1, it runs from 8 to 11.
    return {corner.x, corner.y + m_aimLineZoneBuffer - m_aimLineZone, m_currentCameraArea->CameraRect().width,
            m_aimLineZone};
}

bool CameraController::ArrowZoneContains(Vector2 point) const {
    return m_currentCameraArea && ArrowZoneRect().Contains(point);
}

bool CameraController::IsAboveCameraTop(Vector2 point) const {
    return m_currentCameraArea && point.y > m_currentCameraArea->RightTopWorldPos().y;
}

void CameraController::UpdateAimLineArrow(float x) {
    if (!m_currentCameraArea) return;
    m_aimLineArrow->SetActive(true);
    m_aimLineArrow->GetTransform()->SetPosition2D(
        {x, m_currentCameraArea->RightTopWorldPos().y + m_aimLineArrowOffsetY});
}

void CameraController::HideAimLineArrow() {
    m_aimLineArrow->SetActive(false);
}
