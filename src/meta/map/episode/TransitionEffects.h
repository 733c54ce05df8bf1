#pragma once

#include "engine/async/Task.h"
#include "engine/base/Curve.h"
#include "engine/inject/Inject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Behaviour.h"

#include <memory>

class Camera;
class PostRenderListener;
class RawImage;
class SceneObject;
class Transform;

// Covers the screen with a picture of something, so that it can be replaced unseen, and then opens a growing circle in
// that picture. Activate it, Init it, Animate it and deactivate it.
class ITransitionEffects {
public:
    virtual ~ITransitionEffects() = default;

    virtual void SetActive(bool active) = 0;
    // Copies `cover` within the call, and ends when its picture shows.
    virtual Routine Init(const SceneObject* cover) = 0;
    virtual Routine Animate() = 0;
    // Under the popups, or over them and under the flying rewards.
    virtual void SetCoverAsBackground() = 0;
    virtual void SetCoverAsForeground() = 0;
    // Where the circle opens; after each activation, in the middle.
    virtual void SetScreenStartPosition(Vector2 screenPoint) = 0;
    virtual void SetWorldStartPosition(Vector3 worldPoint) = 0;
};

class TransitionEffects : public Behaviour, public ITransitionEffects {
    DESCRIBED(TransitionEffects, Behaviour)

public:
    void SetActive(bool active) override;
    Routine Init(const SceneObject* cover) override;
    Routine Animate() override;
    void SetCoverAsBackground() override;
    void SetCoverAsForeground() override;
    void SetScreenStartPosition(Vector2 screenPoint) override;
    void SetWorldStartPosition(Vector3 worldPoint) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Capture();

    Ref<Camera> m_effectsCamera;
    Ref<Transform> m_coverObjectRoot;
    Ref<RawImage> m_effectsImageTemplate;
    // By real seconds.
    Curve m_radiusCurve;
    Ref<SceneObject> m_revealParticles;
    Inject<Camera> m_uiCamera;

    std::unique_ptr<RenderTarget> m_tex;
    std::unique_ptr<Material> m_material;
    Ref<RawImage> m_foregroundImage;
    Ref<SceneObject> m_coverObjectCopy;
    // Tells of the first picture that the effects camera has drawn.
    Ref<PostRenderListener> m_renderListener;
    Vector3 m_particlesPosition{0};
};
