/*
 * Queues mesh draws with their target and a copy of the material, and replays them in order
 * without using them up.
 */
#include "engine/render/DrawRecording.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"

void DrawRecording::Clear() {
    m_target = nullptr;
    m_steps.clear();
}

void DrawRecording::DrawMesh(const Mesh& mesh, const Material& material, const MaterialProperties& overrides) {
    m_steps.push_back({m_target, &mesh, material.Copy(), overrides});
}

void DrawRecording::Execute() const {
    for (const Step& step : m_steps) {
        // Without this test a lost target would pass for null, and its draws would land on the
        // screen.
        const bool lostTarget = step.target.IsSet() && !step.target;
        if (step.mesh && !lostTarget) Graphics::DrawMesh(*step.mesh, step.target, step.material.get(), &step.overrides);
    }
}
