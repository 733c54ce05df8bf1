/*
 * Copies a camera's position, plus an offset, to its object on each late frame.
 */
#include "level/presentation/camera/CameraTracker.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

DESCRIBE(CameraTracker) {
    FIELDS(followX, followY, offsetX, offsetY, cameraTag);
    OPTIONAL_FIELDS(m_camera);
}

void CameraTracker::OnEnable() {
    // A camera once found is kept; the search is repeated on enabling only while there is none.
    if (!m_camera) m_camera = cameraTag.empty() ? Camera::Main() : Camera::WithTag(cameraTag);
}

void CameraTracker::OnLateFrame() {
    if (!m_camera) return;
    const Vector2 camera = m_camera->GetTransform()->Position2D();
    const Vector2 own = GetTransform()->Position2D();
    // An axis that is not followed keeps its own value, without the offset.
    GetTransform()->SetPosition2D({followX ? camera.x + offsetX : own.x, followY ? camera.y + offsetY : own.y});
}
