/*
 * Shrinks and centres a camera's viewport when the screen's aspect is below the minimum.
 */
#include "level/presentation/camera/CameraLetterBox.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

DESCRIBE(CameraLetterBox) {
    FIELDS(m_camera);
}

bool CameraLetterBox::IsLetterBoxUsed() {
    return Screen::Aspect() < MINIMUM_TARGET_ASPECT;
}

void CameraLetterBox::OnAwake() {
    if (!IsLetterBoxUsed()) return;
    Rect viewport = m_camera->Viewport();
    // An aspect of 1.25 gives a height of about 0.94 and a bar of 0.03 at each end.
    viewport.height = Screen::Aspect() / TARGET_ASPECT;
    viewport.y = (1 - viewport.height) / 2;
    m_camera->SetViewport(viewport);
}
