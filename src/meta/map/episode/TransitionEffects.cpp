/*
 * Renders a copy of the cover into a texture for one frame, shows that texture on an image among
 * the popups, and widens a circle in it through the material's radius. OnEnable builds the
 * texture, image and material that the other methods use, so activation must come first, and
 * OnDisable frees them. Init fills the texture, and Animate then drives the radius.
 */
#include "meta/map/episode/TransitionEffects.h"

#include "engine/async/Tween.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "meta/map/episode/PostRenderListener.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

#include <utility>

namespace {

// The shader's properties: how far the reveal has spread, and from where, as a share of the image across and up.
constexpr const char* RADIUS_PROP_ID = "_radius";
constexpr const char* CENTER_X_PROP_ID = "_centerX";
constexpr const char* CENTER_Y_PROP_ID = "_centerY";

} // namespace

DESCRIBE(TransitionEffects) {
    FIELDS(m_effectsCamera, m_coverObjectRoot, m_effectsImageTemplate, m_radiusCurve, m_revealParticles);
    INJECTS(m_uiCamera);
}

void TransitionEffects::SetActive(bool active) {
    GetSceneObject()->SetActive(active);
}

Routine TransitionEffects::Init(const SceneObject* cover) {
    // Init is no coroutine itself, so the copy is made before it returns and the caller may change
    // the cover while Capture still waits.
    m_coverObjectCopy = Instantiate(cover, m_coverObjectRoot);
    return Capture();
}

Routine TransitionEffects::Capture() {
    // The listener is in place before the camera is enabled, so the first frame cannot be missed.
    m_renderListener = m_effectsCamera->GetSceneObject()->AddComponent<PostRenderListener>();
    m_effectsCamera->SetEnabled(true);
    co_await m_renderListener->FramesCountObservable().First();
    // Emptying the field as well keeps OnDisable from destroying the listener a second time.
    Destroy(std::exchange(m_renderListener, {}));
    m_effectsCamera->SetEnabled(false);
    m_material->SetFloat(RADIUS_PROP_ID, 0);
    m_foregroundImage->GetSceneObject()->SetActive(true);
}

Routine TransitionEffects::Animate() {
    Instantiate(m_revealParticles, m_particlesPosition, 0, m_foregroundImage->GetTransform());
    const float seconds = m_radiusCurve.Duration();
    // The value runs from 0 to the curve's length in that same time, so it equals the seconds
    // elapsed: a curve of 2 seconds is read at 0.5 after half a second.
    co_await Tween::Value(WhileEnabled(), 0, seconds, seconds, [this](float elapsed) {
        m_material->SetFloat(RADIUS_PROP_ID, m_radiusCurve.Evaluate(elapsed));
    }).RealTime();
}

void TransitionEffects::SetCoverAsBackground() {
    m_foregroundImage->GetTransform()->SetAsFirstSibling();
}

void TransitionEffects::SetCoverAsForeground() {
    // Going last first takes the image out of the count below the reward container. From image 0,
    // popup 1, container 2, the container drops to 1, and the image inserted there lands between
    // popup and container.
    m_foregroundImage->GetTransform()->SetAsLastSibling();
    m_foregroundImage->GetTransform()->SetSiblingIndex(
        PopupHost::FloatingRewardContainer()->GetTransform()->SiblingIndex());
}

void TransitionEffects::SetScreenStartPosition(Vector2 screenPoint) {
    const Vector2 onScreen = Rect::FromMinMax(Vector2(0), Vector2(Screen::Size())).ClosestPoint(screenPoint);
    const RectTransform& image = *m_foregroundImage->GetRect();
    // With a local rectangle from (-500, -1000) and a size of (1000, 2000), the local point (250,
    // 0) gives (0.75, 0.5).
    const Vector2 center = (image.ScreenToLocal(onScreen) - image.LocalRect().Min()) / image.Size();
    m_material->SetFloat(CENTER_X_PROP_ID, center.x);
    m_material->SetFloat(CENTER_Y_PROP_ID, center.y);
    m_particlesPosition = Vector3(m_uiCamera->ScreenToWorld(screenPoint), 0);
}

void TransitionEffects::SetWorldStartPosition(Vector3 worldPoint) {
    SetScreenStartPosition(m_uiCamera->WorldToScreen(Vector2(worldPoint)));
}

void TransitionEffects::OnEnable() {
    m_tex = std::make_unique<RenderTarget>(Screen::Size());
    m_effectsCamera->SetTarget(m_tex.get());
    m_foregroundImage = Instantiate(m_effectsImageTemplate, PopupHost::Instance()->GetTransform());
    // Radius and centre are written to this copy, which leaves the template's own material
    // unchanged.
    m_material = m_foregroundImage->GetMaterial()->Copy();
    m_foregroundImage->SetMaterial(m_material.get());
    m_foregroundImage->SetTexture(m_tex.get());
    // This needs the image and the material made above, and it replaces a start position set
    // before activation.
    SetScreenStartPosition(Vector2(Screen::Size()) / 2.f);
}

void TransitionEffects::OnDisable() {
    m_effectsCamera->SetEnabled(false);
    // The camera lets go of the texture, and the image that draws it is destroyed, before texture
    // and material are freed below.
    m_effectsCamera->SetTarget(nullptr);
    if (m_foregroundImage) DestroyNow(m_foregroundImage->GetSceneObject());
    if (m_coverObjectCopy) Destroy(m_coverObjectCopy);
    if (m_renderListener) Destroy(std::exchange(m_renderListener, {}));
    m_tex.reset();
    m_material.reset();
}
