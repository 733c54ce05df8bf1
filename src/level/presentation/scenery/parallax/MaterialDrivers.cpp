/*
 * Feeds materials values that change by the frame: the main camera's position for the sky, and a
 * growing texture offset for a line.
 */
#include "level/presentation/scenery/parallax/MaterialDrivers.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/Time.h"

DESCRIBE(SkyBackgroundMaterialController) {
    FIELDS(m_mat);
}

DESCRIBE(ImpeccableMovingTexture) {
    FIELDS(m_scrollSpeed);
}

void SkyBackgroundMaterialController::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    m_mat->SetFloat("_CamPosX", camera->GetTransform()->Position().x);
    m_mat->SetFloat("_CamPosY", camera->GetTransform()->Position().y);
}

void ImpeccableMovingTexture::OnFrame() {
    m_time += Time::Delta();
    // The offset comes from the total time, not from the last offset: at speed 3, two seconds give
    // -6. Destruction sets the shared material back to 0.
    SetOffset(-m_time * m_scrollSpeed);
}

void ImpeccableMovingTexture::SetOffset(float offset) const {
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    if (line && line->SharedMaterial()) line->SharedMaterial()->SetTextureOffset({offset, 0});
}
