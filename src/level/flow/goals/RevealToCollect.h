#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include "engine/async/Tween.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Physics.h"

class AnimationSkeletonController;
class AudioComponent;
class DestroyComponent;
class FXManager;
class Material;
class SceneObject;

// An object that hides in smoke. Once uncovered it takes a bow, fades and is destroyed, which a sibling collects.
class RevealToCollect : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(RevealToCollect, LevelObjectComponent)

public:
    void Tick() override;
    void OnKilled() override;
    void Dispose() override { m_fade.Cancel(true); }

private:
    void Collect();
    void OnRevealAnimationFinished();
    void UpdateMat(float fadeOut);

    Ref<AnimationSkeletonController> m_animationController;
    Ref<Material> m_material;
    float m_fadeDuration = 0;
    Ref<SceneObject> m_particles;
    Inject<FXManager> m_fxManager;
    InjectSibling<DestroyComponent> m_destroyComponent;
    InjectSibling<AudioComponent> m_audioComponent;

    bool m_collected = false;
    // The smoke over it, asked every frame.
    Physics::ColliderList m_results;
    Tween m_fade;
};
