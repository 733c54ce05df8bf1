#pragma once

#include "engine/base/Ref.h"
#include "engine/render/MaterialProperties.h"

#include <memory>
#include <string>
#include <vector>

class Material;
class Mesh;
class RenderTarget;

// Mesh draws that are noted now and carried out later, as Graphics::DrawMesh would. Each keeps the values that its
// material had when it was noted, so one material can serve several passes.
class DrawRecording {
public:
    struct Step {
        Ref<RenderTarget> target;
        Ref<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        MaterialProperties overrides;
    };

    explicit DrawRecording(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<Step>& Steps() const { return m_steps; }

    void Clear();
    // Where the next draws go; null is the screen.
    void SetTarget(Ref<RenderTarget> target) { m_target = std::move(target); }
    void DrawMesh(const Mesh& mesh, const Material& material, const MaterialProperties& overrides = {});
    // Steps whose mesh or target is gone by now are skipped.
    void Execute() const;

private:
    std::string m_name;
    Ref<RenderTarget> m_target;
    std::vector<Step> m_steps;
};
