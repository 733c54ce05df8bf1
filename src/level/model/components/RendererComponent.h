#pragma once

#include "level/model/LevelObjectComponent.h"

class MeshRenderer;
class Renderer;
class SpriteRenderer;

// Tells a level object's other components where its picture is.
class RendererComponent : public LevelObjectComponent {
    DESCRIBED(RendererComponent, LevelObjectComponent)

public:
    Ref<Renderer> GetRenderer() const { return m_renderer; }
    void SetRenderer(Ref<Renderer> renderer) { m_renderer = std::move(renderer); }
    // Empty when the renderer is of another kind.
    Ref<::SpriteRenderer> SpriteRenderer() const { return RefAs<::SpriteRenderer>(m_renderer.GetObject()); }
    Ref<::MeshRenderer> MeshRenderer() const { return RefAs<::MeshRenderer>(m_renderer.GetObject()); }
    Ref<SceneObject> RootView() const { return m_rootView; }

private:
    Ref<Renderer> m_renderer;
    Ref<SceneObject> m_rootView;
};
