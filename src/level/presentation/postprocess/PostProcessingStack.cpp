/*
 * Runs timed effects over the level's picture. The add and set calls clone templates, the frame
 * update ages and removes the clones, and the layer, switched on while something runs, passes the
 * camera's image to the render step. That step thins out crowded effects, records its drawing into
 * one command buffer and executes it at the end. Each positioned effect is paired with a copy
 * effect, which saves the picture beneath it when it overlaps effects drawn before it.
 */
#include "level/presentation/postprocess/PostProcessingStack.h"

#include <algorithm>

#include "core/util/logging/Debug.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedSet.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace {

using EffectSet = OrderedSet<Ref<PostProcessingEffect>>;

constexpr float DuplicateTolerance = 0.001f;

// The first match wins. An unknown type is logged and gives null, on which both callers return
// without changing anything.
template <class T>
Ref<T> FindTemplate(const std::vector<Ref<T>>& templates, const std::string& type) {
    for (const Ref<T>& original : templates) {
        if (original->EffectName() == type) return original;
    }
    Debug::LogError("Missing post-processing effect: " + type);
    return nullptr;
}

// Sizes are half heights, so reaching the sides takes the aspect ratio, 1.78 at 16:9. A screen
// narrower than it is high still needs 1 to cover its height.
float WholeScreenSize() {
    return std::max(Screen::Aspect(), 1.f);
}

// At one point and under one name, sizes 0.3 and 0.3005 are duplicates, 0.3 and 0.302 are not.
bool IsDuplicate(const PostProcessingEffect& a, const PostProcessingEffect& b) {
    return a.Name() == b.Name() && std::abs(a.CurrentSize() - b.CurrentSize()) <= DuplicateTolerance &&
           Math::Distance(a.Position(), b.Position()) <= DuplicateTolerance;
}

// `counted` holds the effects that others already lie over; there may be `budget` of them.
bool TryAccept(const PostProcessingEffect& effect, const PostProcessingStack::EffectList& accepted, EffectSet& counted,
               int budget) {
    // Works on a copy, so a rejected effect leaves the set untouched. The budget covers the whole
    // picture, not one effect: with 2, B over A counts A, C over both counts A and B, and D over C
    // would make three and is left out, while one that overlaps nothing still passes.
    EffectSet wouldCount = counted;
    for (const auto& other : accepted) {
        if (!effect.Overlaps(*other.Effect)) continue;
        wouldCount.Add(other.Effect);
        if (IsDuplicate(effect, *other.Effect) || std::ssize(wouldCount) > budget) return false;
    }
    counted = wouldCount;
    return true;
}

bool OverlapsEarlier(const PostProcessingStack::EffectList& effects, size_t index) {
    return std::any_of(effects.begin(), effects.begin() + index,
                       [&](const auto& other) { return effects[index].Effect->Overlaps(*other.Effect); });
}

} // namespace

DESCRIBE(PostProcessingStack) {
    FIELDS(m_maxEffectOverlaps, m_postProcessingLayer, m_effectTemplates, m_fullScreenEffectTemplates,
           m_copyEffectTemplate, m_prewarmShaderOnStart);
}

void PostProcessingStack::OnAwake() {
    m_initialCopyEffect = MakeCopyEffect("Initial Copy Effect");
    m_finalCopyEffect = MakeCopyEffect("Final Copy Effect");
}

// A shader is compiled when first drawn with, which would otherwise be in the middle of a blast.
void PostProcessingStack::OnStart() {
    if (!Graphics::HasDrawn()) return;
    RenderTarget source(Vector2Int(1)), target(Vector2Int(1));
    for (const Ref<Material>& material : m_prewarmShaderOnStart) {
        Graphics::Copy(source, &target, material);
    }
}

Ref<PostProcessingEffect> PostProcessingStack::MakeCopyEffect(const std::string& name) {
    const Ref<PostProcessingEffect> copy = Instantiate(m_copyEffectTemplate, GetTransform());
    copy->GetSceneObject()->SetName(name);
    return copy;
}

void PostProcessingStack::AddEffect(const std::string& type, Vector2 position, float sizeMultiplier) {
    AddEffect(type, position, nullptr, sizeMultiplier);
}

void PostProcessingStack::AddEffect(const std::string& type, Vector2 position, Ref<const Mesh> customMesh,
                                    float sizeMultiplier) {
    const Ref<PostProcessingEffect> original = FindTemplate(m_effectTemplates, type);
    if (!original) return;
    const Ref<PostProcessingEffect> effect = Instantiate(original, GetTransform());
    const Ref<PostProcessingEffect> copy = MakeCopyEffect("Copy Effect");
    effect->SetMesh(std::move(customMesh));
    // Both parts take place, size and lifetime from the effect's own values, so they cover the
    // same spot and end together. A template size of 0.3 and a multiplier of 2 give both a maximum
    // of 0.6; at relative size 1 the copy is drawn at 0.605.
    for (const Ref<PostProcessingEffect>& part : {effect, copy}) {
        part->SetPosition(position);
        part->SetMaxSize(original->MaxSize() * sizeMultiplier);
        part->SetLifeTime(original->LifeTime());
    }
    m_effects.push_back({effect, copy});
}

void PostProcessingStack::SetFullScreenEffect(const std::string& type, float lifeTime) {
    const Ref<PostProcessingEffectFullScreen> original = FindTemplate(m_fullScreenEffectTemplates, type);
    if (!original) return;
    if (m_fullScreenEffect) m_fullScreenEffect->Dispose();
    m_fullScreenEffect = Instantiate(original, GetTransform());
    m_fullScreenEffect->SetMaxSize(WholeScreenSize());
    m_fullScreenEffect->SetLifeTime(lifeTime);
}

void PostProcessingStack::OnFrame() {
    // Decided before the effects age, so the layer goes off one frame after the last of them ends.
    m_postProcessingLayer->SetEnabled(!m_effects.empty() || m_fullScreenEffect);
    std::erase_if(m_effects, [](const PostProcessingEffectContainer& running) {
        // The test itself ages the pair and the lines after it dispose of it, so this must run
        // just once for each pair in a frame.
        if (running.Effect->UpdateEffect(Time::Delta()) && running.CopyEffect->UpdateEffect(Time::Delta()))
            return false;
        running.Effect->Dispose();
        running.CopyEffect->Dispose();
        return true;
    });
    if (m_fullScreenEffect && !m_fullScreenEffect->UpdateEffect(Time::Delta())) {
        std::exchange(m_fullScreenEffect, nullptr)->Dispose();
    }
}

PostProcessingStack::EffectList PostProcessingStack::FilteredEffects() const {
    EffectList largestFirst = m_effects;
    // Largest first, so the budget is spent on the larger effects; equal sizes keep the order they
    // were added in. The reversal below then draws the larger over the smaller.
    std::ranges::stable_sort(largestFirst, std::greater(), [](const auto& each) { return each.Effect->CurrentSize(); });
    EffectList accepted;
    EffectSet counted;
    for (const PostProcessingEffectContainer& each : largestFirst) {
        if (TryAccept(*each.Effect, accepted, counted, m_maxEffectOverlaps)) accepted.push_back(each);
    }
    std::ranges::reverse(accepted);
    return accepted;
}

void PostProcessingStack::RenderImage(RenderTarget& source, RenderTarget* destination) {
    for (const auto& [effect, copy] : m_effects) {
        effect->IsRendering = copy->IsRendering = false;
    }
    const EffectList effects = FilteredEffects();
    // Effects go straight to the destination unless their result must be read again, by the
    // full-screen effect or by one that overlaps an earlier one. A null destination is the screen,
    // which cannot serve as the texture to read.
    bool needsIntermediate = m_fullScreenEffect && !effects.empty();
    for (size_t index = 1; index < effects.size(); ++index) {
        needsIntermediate |= OverlapsEarlier(effects, index);
    }
    // Held until the function returns, so both targets outlast the execution of the commands that
    // use them.
    const std::shared_ptr<RenderTarget> intermediate = RenderTarget::Temporary(source.Size());
    const std::shared_ptr<RenderTarget> scratch = RenderTarget::Temporary(source.Size());

    m_commandBuffer.Clear();
    if (!effects.empty()) {
        RenderTarget* target = needsIntermediate ? intermediate.get() : destination;
        CopyPicture(source, target, *m_initialCopyEffect);
        DrawEffects(effects, source, target, *scratch);
    }
    // With no effects this is the only pass and reads the source; otherwise it brings the
    // intermediate picture to the destination.
    if (needsIntermediate || effects.empty()) {
        CopyPicture(needsIntermediate ? *intermediate : source, destination,
                    m_fullScreenEffect ? *m_fullScreenEffect : *m_finalCopyEffect);
    }
    m_commandBuffer.Execute();
}

void PostProcessingStack::CopyPicture(RenderTarget& source, RenderTarget* target, PostProcessingEffect& through) {
    through.SetPosition({0, 0});
    through.SetMaxSize(WholeScreenSize());
    m_commandBuffer.SetTarget(target);
    through.Render(m_commandBuffer, &source);
}

void PostProcessingStack::DrawEffects(const EffectList& effects, RenderTarget& source, RenderTarget* target,
                                      RenderTarget& scratch) {
    for (size_t index = 0; index < effects.size(); ++index) {
        const auto& [effect, copy] = effects[index];
        effect->IsRendering = copy->IsRendering = true;
        const bool readsEarlierEffects = OverlapsEarlier(effects, index);
        // A target should not be read while it is drawn to, so the part beneath goes to scratch
        // first. The relative size is matched here because AddEffect sets only the maximum.
        if (readsEarlierEffects) {
            copy->SetRelativeSize(effect->RelativeSize());
            m_commandBuffer.SetTarget(&scratch);
            copy->Render(m_commandBuffer, target);
        }
        m_commandBuffer.SetTarget(target);
        // Where no earlier effect lies beneath, the source still shows the right picture and no
        // copy is needed.
        effect->Render(m_commandBuffer, readsEarlierEffects ? &scratch : &source);
    }
}

DESCRIBE(PostProcessingLayer) {
    FIELDS(m_postProcessingStack);
}

void PostProcessingLayer::OnEnable() {
    GetComponent<Camera>()->SetImageFilter({m_postProcessingStack, &PostProcessingStack::RenderImage});
}

void PostProcessingLayer::OnDisable() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->SetImageFilter(nullptr);
}
