#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawRecording.h"
#include "level/presentation/postprocess/PostProcessingEffect.h"

class PostProcessingLayer;

// Keeps the running screen effects, and draws the camera's picture through them.
class PostProcessingStack : public Behaviour {
    DESCRIBED(PostProcessingStack, Behaviour)

public:
    struct PostProcessingEffectContainer {
        Ref<PostProcessingEffect> Effect;
        Ref<PostProcessingEffect> CopyEffect;
    };
    using EffectList = std::vector<PostProcessingEffectContainer>;

    // The position runs from -1 to 1 across the screen.
    void AddEffect(const std::string& type, Vector2 position, float sizeMultiplier = 1);
    void AddEffect(const std::string& type, Vector2 position, Ref<const Mesh> customMesh, float sizeMultiplier = 1);
    void SetFullScreenEffect(const std::string& type, float lifeTime);

    // Those that are drawn, the smallest first: heaps of overlapping effects are thinned out.
    EffectList FilteredEffects() const;
    // No destination is the screen.
    void RenderImage(RenderTarget& source, RenderTarget* destination);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    Ref<PostProcessingEffect> MakeCopyEffect(const std::string& name);
    void CopyPicture(RenderTarget& source, RenderTarget* target, PostProcessingEffect& through);
    void DrawEffects(const EffectList& effects, RenderTarget& source, RenderTarget* target, RenderTarget& scratch);

    int m_maxEffectOverlaps = 2;
    Ref<PostProcessingLayer> m_postProcessingLayer;
    std::vector<Ref<PostProcessingEffect>> m_effectTemplates;
    std::vector<Ref<PostProcessingEffectFullScreen>> m_fullScreenEffectTemplates;
    Ref<PostProcessingEffectCopy> m_copyEffectTemplate;
    std::vector<Ref<Material>> m_prewarmShaderOnStart;

    DrawRecording m_commandBuffer{"PostProcessing Command Buffer"};
    EffectList m_effects;
    Ref<PostProcessingEffect> m_fullScreenEffect;
    Ref<PostProcessingEffect> m_initialCopyEffect;
    Ref<PostProcessingEffect> m_finalCopyEffect;
};

// While it is enabled, the picture of the camera beside it passes through the stack.
class PostProcessingLayer : public Behaviour {
    DESCRIBED(PostProcessingLayer, Behaviour)

    void OnEnable() override;
    void OnDisable() override;

    Ref<PostProcessingStack> m_postProcessingStack;
};
